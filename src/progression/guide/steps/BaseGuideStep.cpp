/*
 * Holds what the steps share: timed tests, listeners on GuideProcessor's event centre, and a
 * common way to end. Finish stops the poll and the listeners before the request for the next step
 * goes out.
 */
#include "progression/guide/steps/BaseGuideStep.h"

#include "framework/json/NumberText.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/GuideProcessor.h"
#include "shell/config/GuideConfig.h"

bool BaseGuideStep::SkipIfPointless() {
    // The last step stays current after its end, and without _hasEnded it could be skipped again
    // on each frame.
    if (_hasEnded || !IsPointless()) return false;
    Skip();
    return true;
}

int BaseGuideStep::GetArgument(int fallback) const {
    return cfg->arguments.empty() ? fallback : ParseNumber<int>(cfg->arguments);
}

void BaseGuideStep::Listen(const char* name, EventListener listener) {
    GuideProcessor::eventCenter().AddEventListener(name, listener, 0);
    _listeners.emplace_back(name, std::move(listener));
}

void BaseGuideStep::StopListening() {
    for (const auto& [name, listener] : std::exchange(_listeners, {})) {
        GuideProcessor::eventCenter().RemoveEventListener(name, listener);
    }
}

void BaseGuideStep::Poll(int milliseconds, Test test, Action action) {
    const auto tick = [this, test = std::move(test), action = std::move(action)] {
        if (!test()) return;
        // Stopped first, so that the action may start a poll of its own.
        StopPolling();
        action();
    };
    _tc.addListener({this, tick});
    _tc.setInterval(milliseconds);
    _tc.Repeat(-1);
}

void BaseGuideStep::When(int milliseconds, Test test, Action action) {
    if (!test()) return Poll(milliseconds, std::move(test), std::move(action));
    StopPolling();
    action();
}

void BaseGuideStep::GoNext() {
    // The dispatch may start the next step at once, and this one must not hear its events.
    Finish();
    Dispatch(MEvent_GuideStepGoNext{});
}

void BaseGuideStep::GoNextGroup() {
    Finish();
    Dispatch(MEvent_GuideStepNextGroup{});
}

void BaseGuideStep::Finish() {
    _hasEnded = true;
    StopPolling();
    StopListening();
}
