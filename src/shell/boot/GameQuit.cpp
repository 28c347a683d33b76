/*
 * Checks the back key in each frame: a first press is remembered and answered with a toast, and a
 * second one in time saves and requests the quit.
 */
#include "shell/boot/GameQuit.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/boot/GameInit.h"
#include "shell/ui/CommonUI.h"

namespace {

constexpr double kSecondPressWindow = 2;

}  // namespace

void GameQuit::ExitDetection() {
    if (Input::IsBackPressed()) {
        // The exchange tests for a first press and uses it up in one step.
        if (std::exchange(_lastDownTime, std::nullopt)) {
            Log::Info("call quit");
            GameInit::SaveNow();
            Application::Current().RequestQuit();
            return;
        }
        _lastDownTime = Time::SinceStartup();
        CommonUI::ShowToast("Click one more time to quit");
    }
    // A first press at 10.0 seconds lapses on the first frame after 12.0, and the next press
    // counts as a first one again.
    if (_lastDownTime && Time::SinceStartup() - *_lastDownTime > kSecondPressWindow) _lastDownTime.reset();
}
