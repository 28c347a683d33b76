/*
 * Checks labels and records visible nodes in the running game, and writes its frames to PNG files
 * in the background. Each picture first has its labels inspected, then adds the names of the nodes
 * in sight, which are later compared with the view templates to find those never pictured. Files
 * wait in a queue of limited length that Finish empties.
 */
#include "dev/gallery/Album.h"

#include <fmt/core.h>

#include <algorithm>

#include "dev/HeadlessApp.h"
#include "dev/Targets.h"
#include "engine/assets/Markup.h"
#include "engine/platform/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "progression/chat/UIChatBubble.h"

namespace {

/// Compressing a picture takes longer than playing to the next one.
constexpr size_t kFilesAtOnce = 4;

/// Templates under UI/ that the game never shows on their own.
constexpr std::string_view kNotViews[] = {"UI/KitSampler", "UI/Common/Spotlight", "UI/loading/juggling"};

template <typename Visit>
void ForEachActiveNode(HeadlessApp& game, Visit visit) {
    game.GetApp().GetScene().GetTop().Walk([&](Node& node) {
        if (node.IsActive()) visit(node);
        // An inactive node hides all that is below it, so the walk does not go into its children.
        return node.IsActive();
    });
}

/// A template's root is named after its file, unless the game has renamed it.
std::string GetTemplateName(const Node& node) {
    return node.FindComponent<UIChatBubble>() ? "ChatBubble" : node.GetName();
}

/// Empty for a label that is fine.
std::string FindLabelFault(const Text& label) {
    if (label.IsOverflowing()) return "overflows";
    const TextLayout& layout = label.GetTextLayout();
    // The smallest letter is sought next, and an empty text has none.
    if (layout.GetLetters().empty()) return {};
    const float size = std::ranges::min(layout.GetLetters(), {}, &TextLayout::Letter::size).size * layout.GetScale();
    // Judged by the rounded height, the same number as in the message: 30 at a scale of 0.7 is 21
    // and fails, while 21.6 counts as 22 and passes.
    return std::round(size) < Album::kLegibleSize ? fmt::format("is only {:.0f} high", size) : "";
}

}  // namespace

void Album::Inspect(HeadlessApp& game, const std::string& place) {
    ForEachActiveNode(game, [&](Node& node) {
        const Text* label = node.FindComponent<Text>();
        const std::string fault = label ? FindLabelFault(*label) : "";
        if (fault.empty()) return;
        // The key holds the node, the fault and the text, so a label seen in many pictures is
        // reported once, with the first place.
        _labelFaults.try_emplace(fmt::format("{} {}: {}", node.GetName(), fault, label->GetText()), place);
    });
}

void Album::AddPicture(HeadlessApp& game, const std::string& name) {
    Inspect(game, name);
    ForEachActiveNode(game, [&](Node& node) {
        const std::string nodeName = GetTemplateName(node);
        // Being active is not enough: a node outside the visible area does not count as pictured.
        if (!_picturedNodes.contains(nodeName) && GetVisibleRect(node)) _picturedNodes.insert(nodeName);
    });
    // Leaves room for one more, so that at most four files are being written.
    WaitForFiles(kFilesAtOnce - 1);
    // The frame is drawn and read here, before the task starts, so the game can play on; only the
    // writing happens on the other thread.
    _files.push_back(std::async(std::launch::async, WritePng, game.Draw().ReadPixels(), _folder / (name + ".png")));
    ++_pictureCount;
}

std::vector<std::string> Album::ListMissingViews() const {
    std::vector<std::string> paths = Resources::List(".xml");
    std::erase_if(paths, [this](const std::string& path) {
        const bool isView = path.starts_with("UI/") && std::ranges::count(kNotViews, path) == 0 &&
                            Resources::Require<Markup>(path).GetRoot().tag == "template";
        return !isView || _picturedNodes.contains(std::filesystem::path(path).filename());
    });
    return paths;
}

// Waits for the oldest first. A failed write throws from get(), so it surfaces at a later picture
// or in Finish.
void Album::WaitForFiles(size_t mostLeft) {
    while (_files.size() > mostLeft) {
        std::future<void> file = std::move(_files.front());
        _files.pop_front();
        file.get();
    }
}
