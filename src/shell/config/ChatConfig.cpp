/*
 * Groups the visitors' lines by situation and attraction, and picks one of a group at random.
 */
#include "shell/config/ChatConfig.h"

#include "engine/core/Random.h"
#include "shell/config/LocalizationConfig.h"

std::string ChatConfig::GetChatContent(int type, int buildingID) const {
    const auto& lines = ValueOrEmpty(_lines, std::pair(type, buildingID));
    // A group can exist and still be empty, once its untranslated lines have been removed.
    return lines.empty() ? "" : lines[Random::Index(lines.size())];
}

void ChatConfig::RemoveNoTranslateContent() {
    for (auto& [situation, lines] : _lines) {
        std::erase_if(lines, [](const std::string& line) { return !LocalizationConfig::Instance().HasString(line); });
    }
}

void ChatConfig::SwitchLanguage() {
    // Rebuilding from the raw records brings back lines that were dropped for the previous
    // language. The filter then checks them against the language that `LocalizationConfig` holds
    // at that moment, so that table has to switch first.
    InitConfig();
    RemoveNoTranslateContent();
}

void ChatConfig::InitConfig() {
    // Without this, each language switch would add every line again.
    _lines.clear();
    for (const auto& record : _rawConfig) _lines[{record.style, record.buildingID}].push_back(record.chatContent);
}
