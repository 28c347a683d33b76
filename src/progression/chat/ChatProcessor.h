#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "framework/module/Processor.h"

class SlotAbstractData;
class UIChatBubble;
struct MEvent_CircusEnd;

/// Now and then gives a line to a visitor or to the loudspeaker. Each kind of line has one bubble, which is reused.
class ChatProcessor : public Processor {
public:
    bool CheckIsTalking(const Node& speaker) const;

protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;

private:
    struct Kind {
        /// One of `ChatConfig`'s constants.
        int style;
        const char* key;
        /// From the speaker to the bubble, in canvas units.
        Vec2 offset;
    };

    struct Line {
        Kind kind;
        std::string text;
        Ref<Node> speaker;
        float startTime;
        Callback<> onHide;
    };

    static const Kind kPass, kQueue, kEnd, kRadio;

    void RememberShowEnd(const MEvent_CircusEnd& event);
    void ChatInPassing();
    void ChatInQueue();
    void ChatAfterShow();
    void Announce();

    /// False when the speaker is already talking, or has nothing to say about that attraction (0 for none).
    bool Say(const Kind& kind, Node& speaker, int buildingID, Callback<> onHide = nullptr);
    void LoadBubble(Line line);
    static void ShowLine(UIChatBubble& bubble, const Line& line);
    void HideFinished();
    void HideAll();

    std::vector<Ref<UIChatBubble>> _uiList;
    std::map<std::string, Ref<UIChatBubble>> _charUIMap;
    /// Where the last show ended, if one has since the last tick.
    const SlotAbstractData* _circusEndSlot = nullptr;
    /// All in real seconds since start-up.
    float _lastTime = -2;
    float _passCDStart = -1;
    float _queueCDStart = -1;
    float _radioCDStart = -1;
};
