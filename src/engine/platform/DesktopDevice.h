/*
 * Keeps the facts and the frame rate in memory, and passes the other requests on to the system as
 * they come.
 */
#pragma once

#include "engine/platform/Device.h"

/// The computer that the window is on.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::string id);

    const DeviceFacts& GetFacts() const override { return _facts; }
    bool IsNetworkReachable() const override;
    void OpenUrl(const std::string& url) override;
    // Only noted for GetTargetFrameRate; no call to SDL follows.
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    int GetTargetFrameRate() const { return _targetFrameRate; }
    void SetScreenMaySleep(bool maySleep) override;
    void SetKeyboardShown(bool shown) override;
    bool ShowMessage(const std::string& title, const std::string& text) override;

private:
    // Filled once, in the constructor, so the reference from GetFacts holds for the device's whole
    // life.
    DeviceFacts _facts;
    int _targetFrameRate = 60;
};
