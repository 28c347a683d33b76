/*
 * Translates texts by using the text itself as the key. InitConfig fills one map from Chinese to
 * English and one back, with the line breaks already resolved; the getters read the first, and
 * Relabel rewrites the labels below a node from either. A label's present text is its key, so the
 * map must start from the language the label still shows.
 */
#include "shell/config/LocalizationConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "shell/GlobalData.h"

namespace {

std::string WithLineBreaks(std::string text) {
    // Two characters become one, and the search resumes at the new line break, which cannot match
    // again.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
    return text;
}

bool IsChinese() {
    return GlobalData::Instance().IsChinese();
}

void Relabel(Node& root, const std::map<std::string, std::string, std::less<>>& texts) {
    for (const auto& label : root.GetComponentsInChildren<Text>()) {
        const std::string& replacement = ValueOrEmpty(texts, label->GetText());
        // An empty replacement means no translation, and the label keeps its text. The second test
        // matters for the reverse map: a record without English files its Chinese under the empty
        // key, which would otherwise fill blank labels.
        if (!replacement.empty() && !label->GetText().empty()) label->SetText(replacement);
    }
}

}  // namespace

std::string LocalizationConfig::GetStringWithSelf(std::string_view text) const {
    const std::string translation = GetString(text);
    return translation.empty() ? std::string(text) : translation;
}

std::string LocalizationConfig::GetString(std::string_view text) const {
    // In Chinese a text is its own translation, so it comes back even when the table lacks it.
    return IsChinese() || text.empty() ? std::string(text) : ValueOrEmpty(_stringMap, text);
}

std::string LocalizationConfig::GetEnglish(std::string_view text) const {
    const std::string& english = ValueOrEmpty(_stringMap, text);
    return english.empty() ? std::string(text) : english;
}

bool LocalizationConfig::HasString(std::string_view text) const {
    return IsChinese() || !ValueOrEmpty(_stringMap, text).empty();
}

void LocalizationConfig::ReplaceUIString(Ref<Node> panelRoot) const {
    if (!IsChinese()) Relabel(*panelRoot, _stringMap);
}

void LocalizationConfig::ReplaceForSwitchLanguage(Ref<Node> panelRoot) const {
    // The language has already changed here, so Chinese now means that the labels still show
    // English.
    Relabel(*panelRoot, IsChinese() ? _reverseMap : _stringMap);
}

void LocalizationConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        const std::string key = WithLineBreaks(record.src_string);
        const std::string translation = WithLineBreaks(record.text);
        // The first record of a key wins, and a repeated one leaves both maps alone.
        if (_stringMap.emplace(key, translation).second) {
            _reverseMap[translation] = key;
        } else {
            Log::Info("same key in map : {}", translation);
        }
    }
}
