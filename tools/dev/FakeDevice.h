/*
 * Stands in for the real device by keeping its state in public members, which can be set before
 * the game reads them and looked at after it has written them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

/// A device that only notes what it is asked.
class FakeDevice : public Device {
public:
    DeviceFacts facts{"0123456789abcdef0123456789abcdef", "Test device", "Test model"};
    bool networkReachable = true;
    // Requests are added in order and not cleared here, so they pile up over several launches with
    // the same device.
    std::vector<std::string> openedUrls;
    // Keeps just the latest request, and is 0 until there is one.
    int targetFrameRate = 0;
    bool screenMaySleep = true;
    bool keyboardShown = false;
    /// Each as its title, a line break and its text.
    std::vector<std::string> messages;

    const DeviceFacts& GetFacts() const override { return facts; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetScreenMaySleep(bool maySleep) override { screenMaySleep = maySleep; }
    void SetKeyboardShown(bool shown) override { keyboardShown = shown; }
    bool ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + "\n" + text);
        return true;
    }
};
