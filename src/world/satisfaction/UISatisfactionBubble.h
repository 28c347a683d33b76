#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

class Image;
class UIModelBlind;

/// A face that follows a visitor, the hall or a slot for a while.
class UISatisfactionBubble : public Component {
public:
    static std::string_view GetPoolKey() { return "UISatisfactionBubble"; }
    std::string_view GetObjPoolKey() const { return GetPoolKey(); }

    /// `icon` is that of a satisfaction band.
    void SetContent(float seconds, std::string_view icon);
    /// True for a shown bubble whose time is up, or whose visitor has vanished.
    bool CanHide(float curTime) const;

    Ref<Image> imageFace;
    Ref<UIModelBlind> modelBlind;
    float remainTime = 0;
    /// The real time at which it was shown.
    float startTime = 0;
    /// Free for the creator to label it with.
    std::string key;

protected:
    void Bind(Fields& fields) override;
};
