#pragma once

#include <string>

#include "engine/scene/Node.h"

class Animation;
class Button;
class Image;
class Text;

/// The HUD's fever gauge. It fills with the scene's fever points, offers the start once there are enough, and runs
/// down during the fever, for which it also speeds up the music.
class UIHUDFever : public Component {
public:
    void SetScene(std::string sceneName);

    Ref<Text> textProgress;
    Ref<Image> imageProgress;
    /// The stretch of the gauge beyond the points needed to start: its ground and its fill.
    Ref<Image> imageProgressBgFever;
    Ref<Image> imageProgressFever;
    Ref<Button> btnFever;
    Ref<Animation> animFever;
    Color colorNoFever;
    Color colorFever;
    /// Shown while a fever can be started.
    Ref<Node> objFever;
    /// Shown while one runs.
    Ref<Node> objRunning;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// Seconds.
    static constexpr float _CHECK_INTERVAL = 0.5f;
    static constexpr int kNotShown = -1;

    void CheckMode();
    void RefreshPoints();
    void SetReady(bool isReady);
    /// Marks the stretch beyond the start for the park's present level.
    void ShowThreshold();
    /// The share of the gauge from which a fever can start.
    float GetThreshold() const;
    void RequestFever();
    void StartFever();

    /// Collecting points, rather than in a fever.
    bool _isNormalShow = true;
    std::string _sceneName;
    int _lastCurValue = kNotShown;
    float _lastTime = -2;
};
