/*
 * Answers what the engine asks about the computer through uname, the list of network interfaces,
 * SDL and the desktop's message box.
 */
#include "engine/platform/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/MessageBox.h"

DesktopDevice::DesktopDevice(std::string id) {
    utsname system{};
    uname(&system);
    _facts = {std::move(id), system.nodename, fmt::format("{} {}", system.sysname, system.machine)};
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the list on both ways out of the loop, the early return included.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, &freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface without an address has a null pointer here, and the family it gets instead
        // matches neither test below.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Asks for both flags and wants just one of them: an interface that runs passes, while the
        // loopback, which runs too, keeps its second bit and fails.
        const bool connected = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("{} cannot be opened: {}", url, SDL_GetError());
}

void DesktopDevice::SetScreenMaySleep(bool maySleep) {
    if (maySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void DesktopDevice::SetKeyboardShown(bool shown) {
    if (shown) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool DesktopDevice::ShowMessage(const std::string& title, const std::string& text) {
    return ShowMessageBox(title, text);
}
