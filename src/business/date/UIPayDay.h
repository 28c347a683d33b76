#pragma once

#include "engine/scene/Node.h"
#include "shell/ui/UIWindow.h"

class Image;
class Text;

/// The coming match: the days until it is decided, and the buttons that pay its fee or postpone it.
class UIPayDay : public UIWindow {
public:
    void Refresh();

    Ref<Text> textDesc;
    Ref<Image> imageWord;
    Ref<Text> textConditionPrefix;
    Ref<Text> textCondition;
    Ref<Text> textMoney;
    Ref<Text> textMoneyGot;
    Ref<Node> objMoney;
    Ref<Button> btnAD;
    Ref<Button> btnPay;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnClosed() override;

private:
    static constexpr const char* _MATCH_WORD_PATH = "UI/RawRes/atlas_match/ui_match_word{0}";
    static constexpr float _CHECK_ONLINE_INTERVAL = 20;

    void ShowPaid(bool isPaid);

    /// The match's name, which its emblem leaves to a label so that it can be translated.
    Ref<Text> _textGrade;
    float _lastOnlineTime = -30;
};
