/*
 * Checks that texts meant for players can be drawn by the fonts and, where they hold Chinese, have
 * an entry in the localization table. The texts come from columns of the tables, Text elements of
 * the expanded templates, and string literals of the C++ sources, and these three paths end in
 * `CheckShownText`. The localization entries themselves are checked for glyphs, repeats and
 * matching marks. The tables are loaded before the rest, since the translation lookups need them.
 */
#include <set>

#include "dev/checks/StringLiterals.h"
#include "dev/checks/TableRow.h"
#include "engine/assets/Markup.h"
#include "engine/platform/AssetFolder.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Utf8.h"
#include "shell/config/AchievementConditionConfig.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GuideConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/StoryConfig.h"
#include "shell/config/UnlockConfig.h"

namespace {

/// A sheet of samples that no player sees.
constexpr std::string_view kKitSampler = "UI/KitSampler";

bool HasChinese(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = Utf8::Take(text);
        // Chinese punctuation such as U+3002 lies outside this range, so a text of punctuation
        // alone does not count.
        if (character >= U'\u4E00' && character <= U'\u9FFF') return true;
    }
    return false;
}

/// The "{0}" marks of a text.
std::set<std::string_view> FindMarks(std::string_view text) {
    std::set<std::string_view> marks;
    // Three characters from the brace on are enough for a mark with one digit. A set ignores order
    // and repeats, so "{0} of {1}" matches "{1}: {0}".
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) marks.insert(text.substr(at, 3));
    return marks;
}

void CheckGlyphs(Findings& findings, std::string_view place, std::string_view text) {
    const std::string missing = AppLocal<Fonts>().FindMissing(text);
    if (!missing.empty()) findings.faults.push_back(fmt::format("{}: no font has {}", place, missing));
}

void CheckShownText(Findings& findings, std::string_view place, std::string_view text) {
    CheckGlyphs(findings, place, text);
    // The Chinese text is itself the key of its translation. Text without Chinese needs just the
    // glyphs.
    if (HasChinese(text) && !LocalizationConfig::Instance().HasString(text)) {
        findings.faults.push_back(fmt::format("{}: \"{}\" has no translation", place, text));
    }
}

void CheckTranslations(Findings& findings) {
    // Holds views and not copies, so the records must stay in place until the walk ends.
    std::set<std::string_view> keys;
    InspectRows<LocalizationConfig>(findings, [&](const LocalizationConfigData& entry, const TableRow& row) {
        CheckGlyphs(findings, row.GetPlace(), entry.src_string + entry.text);
        // `insert` tells whether the key was new, so the second of two equal keys is the one
        // reported.
        row.Expect(keys.insert(entry.src_string).second, "repeats \"{}\"", entry.src_string);
        row.Expect(FindMarks(entry.src_string) == FindMarks(entry.text), "the two texts take different arguments");
    });
}

template <typename Table, typename... Field>
void CheckColumns(Findings& findings, Field... fields) {
    // The member pointers are applied to the record in the order given, so a further column is
    // covered by adding it to the call.
    InspectRows<Table>(findings, [&](const auto& record, const TableRow& row) {
        (CheckShownText(findings, row.GetPlace(), record.*fields), ...);
    });
}

void CheckTableTexts(Findings& findings) {
    CheckColumns<AchievementConditionConfig>(findings, &AchievementConditionConfigData::desc);
    CheckColumns<BuildingConfig>(findings, &BuildingConfigData::buildingName, &BuildingConfigData::describe);
    CheckColumns<ChatConfig>(findings, &ChatConfigData::chatContent);
    CheckColumns<DevConfig>(findings, &DevConfigData::devType, &DevConfigData::desc);
    CheckColumns<DevPublicConfig>(findings, &DevPublicConfigData::publicName, &DevPublicConfigData::desc);
    CheckColumns<GuideConfig>(findings, &GuideConfigData::dialog);
    CheckColumns<MatchConfig>(findings, &MatchConfigData::grade, &MatchConfigData::desc);
    CheckColumns<StoryConfig>(findings, &StoryConfigData::dialog);
    CheckColumns<UnlockConfig>(findings, &UnlockConfigData::name);
}

void CheckLabels(Findings& findings, const std::string& file, const Element& element) {
    if (element.tag == "Text") {
        // A label that comes from a definition has that one's place, which alone would not tell who wrote the text.
        const std::string place = element.place.starts_with(file) ? element.place : file + ": " + element.place;
        CheckShownText(findings, place, element.Get<std::string>("text", ""));
    }
    for (const Element& child : element.children) CheckLabels(findings, file, child);
}

void CheckTemplateTexts(Findings& findings) {
    for (const std::string& path : Resources::List(".xml")) {
        if (path == kKitSampler) continue;
        const std::string file = path + ".xml";
        findings.Inspect(file, [&] {
            const Markup& markup = Resources::Require<Markup>(path);
            const std::string& kind = markup.GetRoot().tag;
            if (kind != "material" && kind != "library" && kind != "palette") {
                // The markup is expanded first, so that labels brought in from definitions are
                // checked where they are used.
                CheckLabels(findings, file, markup.Expand());
            }
        });
    }
}

/// The sources lie beside the assets in a checkout. An installed game has none.
void CheckSourceTexts(Findings& findings) {
    // Links are resolved first, so the parent is that of the real folder.
    const auto root = std::filesystem::canonical(FindAssetFolder()).parent_path();
    if (!std::filesystem::is_directory(root / "src")) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        // The name is relative to the checkout, so a fault reads like src/a.cpp:12 wherever the
        // checkout lies.
        const ResourceFile file{entry.path().lexically_relative(root).string(), entry.path()};
        findings.Inspect(file.name, [&] {
            for (const auto& [line, text] : FindStringLiterals(file.ReadAll())) {
                // Literals without Chinese may be paths or keys, so they are passed over, glyphs
                // included.
                if (HasChinese(text)) CheckShownText(findings, fmt::format("{}:{}", file.name, line), text);
            }
        });
    }
}

}  // namespace

void CheckTexts(HeadlessApp& /*app*/, Findings& findings) {
    // Without a loaded localization table, Chinese texts would be reported as untranslated one by
    // one, so a single fault stands for them.
    if (!LoadTablesQuietly().empty()) {
        findings.faults.emplace_back("config: the texts cannot be checked until the tables load");
        return;
    }
    CheckTranslations(findings);
    CheckTableTexts(findings);
    CheckTemplateTexts(findings);
    CheckSourceTexts(findings);
}
