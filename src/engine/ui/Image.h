#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

/// A sprite, tinted by `color`. Without a sprite nothing is drawn: plain colour is a `Box`.
class Image : public Graphic {
public:
    enum class Mode {
        /// As large as fits without distortion.
        Fit,
        Stretch,
        Tiled,
        /// `fillAmount` of it shows: from the left, or clockwise from the top.
        FillX,
        FillAngle,
    };

    const Sprite* sprite = nullptr;
    Mode mode = Mode::Fit;
    float fillAmount = 1;
    /// Draws only the sprite's shape, in `silhouetteColor` times `color`.
    bool silhouette = false;
    Color silhouetteColor{0, 0, 0};

    /// Throws when there is no such sprite. A broken one leaves the image empty.
    void SetSprite(std::string_view path) { sprite = Resources::Expect<Sprite>(path); }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter) const override;
    bool Animate(AnimatedProperty property, Vec4 value) override;

protected:
    void Bind(Fields& fields) override;
};
