#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

/// The root of a UI. It covers the screen, and is scaled so that the design size just fits.
class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{720, 1280};

    /// Pixels per canvas unit.
    static float GetScaleFactor();
    /// The whole screen.
    static Rect GetPixelRect();
    /// Makes every canvas follow the screen's size.
    static void FitAll();

    /// `WalkUi` over every running canvas. One enabled later lies over the others.
    template <typename Visit>
    static void WalkAll(Visit&& visit) {
        for (const Canvas* canvas : GetRunning()) WalkUi(canvas->GetNode(), {GetPixelRect()}, visit);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Canvas*>& GetRunning();
    void Fit();
};
