#pragma once

#include <string>

struct DeviceFacts {
    /// Unique to this installation.
    std::string id;
    std::string name;
    std::string model;
};

/// The machine that the game runs on. Main thread only.
class Device {
public:
    /// The running application's.
    static Device& Current();

    virtual ~Device() = default;

    virtual const DeviceFacts& GetFacts() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// Hands a web address to the player's browser.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetScreenMaySleep(bool maySleep) = 0;
    /// On while a text field has the focus. Nothing is typed otherwise.
    virtual void SetKeyboardShown(bool shown) = 0;
    /// For what the game's own screens cannot show, such as a failure while it quits. Waits until the player has
    /// read it. False when there is nobody to show it to.
    virtual bool ShowMessage(const std::string& title, const std::string& text) = 0;
};
