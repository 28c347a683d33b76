#pragma once

#include "shell/config/BaseConfig.h"

/// One line that a visitor may say.
struct ChatConfigData {
    int index = 0;
    /// The situation.
    int style = 0;
    /// 0 for a line about no attraction in particular.
    int buildingID = 0;
    std::string chatContent;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, style, buildingID, chatContent); }
};

class ChatConfig : public BaseConfig<ChatConfig, ChatConfigData> {
public:
    static constexpr int PASS_TYPE = 1;
    static constexpr int QUEUE_TYPE = 2;
    static constexpr int END_TYPE = 3;
    static constexpr int RADIO_TYPE = 4;

    ChatConfig() : BaseConfig("chat") {}

    /// A random line, not yet translated. Empty when there is none.
    std::string GetChatContent(int type, int buildingID) const;
    /// Drops the lines that have no text in the current language.
    void RemoveNoTranslateContent();
    void SwitchLanguage();

private:
    void InitConfig() override;

    /// By style and attraction.
    Index<std::pair<int, int>, std::vector<std::string>> _lines;
};
