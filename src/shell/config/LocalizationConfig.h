#pragma once

#include "engine/core/Object.h"
#include "shell/config/BaseConfig.h"

class Node;

/// A Chinese text and its English. In both, a backslash and "n" stand for a line break.
struct LocalizationConfigData {
    std::string src_string;
    std::string text;

    void MapJson(JsonMapper& json) {
        json.RequireAll();
        JSON_FIELDS(json, src_string, text);
    }
};

/// Every text of the game is written in Chinese, which is the key to its English. See also `Tr`.
class LocalizationConfig : public BaseConfig<LocalizationConfig, LocalizationConfigData> {
public:
    LocalizationConfig() : BaseConfig("localization") {}

    /// The text in the current language, or itself when it has no translation.
    std::string GetStringWithSelf(std::string_view text) const;
    /// The text in the current language, or nothing.
    std::string GetString(std::string_view text) const;
    bool HasString(std::string_view text) const;
    /// The English whatever the current language, or the text itself when it has none.
    std::string GetEnglish(std::string_view text) const;

    /// Translates the labels of a new view, inactive ones included.
    void ReplaceUIString(Ref<Node> panelRoot) const;
    /// Turns the labels of an open view into the language just chosen.
    void ReplaceForSwitchLanguage(Ref<Node> panelRoot) const;

private:
    void InitConfig() override;

    Index<std::string, std::string> _stringMap;
    /// English to Chinese. Of two keys with the same English, the later one counts.
    Index<std::string, std::string> _reverseMap;
};
