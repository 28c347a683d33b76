#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "dev/Driver.h"
#include "dev/TemporaryFolder.h"
#include "engine/assets/Resources.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveFile.h"
#include "shell/save/SaveProcessor.h"
#include "support/DiskFaults.h"
#include "support/FolderContents.h"
#include "support/GameData.h"

namespace {

namespace fs = std::filesystem;

using testing::EndsWith;

struct Outcome {
    int exitCode = 0;
    std::string errors;
};

/// Runs the game as a menu entry would on a machine without a display, and stops it if it lingers. `runner` is a
/// command that runs it in turn.
Outcome RunWithoutDisplay(const TemporaryFolder& folder, const std::string& arguments,
                          const std::string& environment = "", const std::string& runner = "") {
    const fs::path errors = folder.GetPath() / "stderr";
    // Under the sanitizers, the leak check would add its report of the graphics driver's memory, which a refused start
    // leaves to the system, to what the game says.
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=\"${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0\" {} {} "
        "timeout 20 '{}' {} 2>'{}' >/dev/null",
        environment, runner, BIGTOP_GAME, arguments, errors.string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ResourceFile{.location = errors}.ReadAll()};
}

/// Where the machine's own fontconfig finds the Latin typeface.
std::string FindQuicksandBold() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Quicksand:style=Bold"));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(config.get(), wanted, properties);
    FcChar8* file = nullptr;
    std::string path;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(wanted);
    return path;
}

TEST(StartRefusal, IsPrintedAloneAndAtOnceWhereNoBoxCanShowIt) {
    const TemporaryFolder folder;
    folder.Write("taken", "");
    const fs::path data = folder.GetPath() / "taken" / "data";
    const Outcome outcome = RunWithoutDisplay(folder, fmt::format("--data-dir '{}'", data.string()));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, fmt::format("The data folder {} cannot be used: Not a directory.\n", data.string()));
}

TEST(StartRefusal, KeepsASaveThatCannotBeOpenedAsItIsUntilItCan) {
    const TemporaryFolder folder;
    const TemporaryFolder assets;
    UseFixtureTables(assets);
    const RunOptions options{.dataFolder = folder.GetPath() / "data", .assetFolders = {assets.GetPath()}};
    const fs::path save = options.dataFolder / SaveFile::SAVE_PATH;
    const auto enter = [](Driver& game) {
        game.Start();
        game.Tap("UIStartPage");
        game.Until("the save is read", SaveProcessor::IsInited);
    };
    {
        Driver game(options);
        enter(game);
        PlayerData::Instance().gold = 56;
        game.Quit();
    }
    const std::string saved = ResourceFile{.location = save}.ReadAll();
    const std::set<std::string> files = ListFiles(options.dataFolder);

    fs::permissions(save, fs::perms::none);
    // Root passes over a file's permissions; without those rights it is kept out as a player is.
    const std::string asPlayer = geteuid() == 0 ? "setpriv --inh-caps=-dac_override,-dac_read_search "
                                                  "--bounding-set=-dac_override,-dac_read_search"
                                                : "";
    const Outcome outcome =
        RunWithoutDisplay(folder, fmt::format("--data-dir '{}'", options.dataFolder.string()), "", asPlayer);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, fmt::format("The save {} cannot be opened: Permission denied.\n", save.string()));
    EXPECT_EQ(ListFiles(options.dataFolder), files);
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ((ResourceFile{.location = save}.ReadAll()), saved);
    WithStrictPermissions([&] {
        Driver game(options);
        enter(game);
        EXPECT_EQ(PlayerData::Instance().gold, 56);
    });
}

TEST(StartRefusal, TellsAFontThatIsNotInstalledFromOneThatCannotBeRead) {
    const std::string original = FindQuicksandBold();
    ASSERT_FALSE(original.empty());
    const TemporaryFolder folder;
    /// Starts the game on the fonts of that folder only, and with a display that nobody sees.
    const auto start = [&](const fs::path& fonts) {
        const fs::path config = fonts.parent_path() / "fonts.conf";
        folder.Write(config.lexically_relative(folder.GetPath()).string(),
                     fmt::format("<fontconfig><dir>{}</dir><cachedir>{}</cachedir></fontconfig>", fonts.string(),
                                 (fonts.parent_path() / "cache").string()));
        const std::string environment = fmt::format("FONTCONFIG_FILE='{}' SDL_VIDEODRIVER=offscreen", config.string());
        return RunWithoutDisplay(folder, fmt::format("--data-dir '{}'", (folder.GetPath() / "data").string()),
                                 environment);
    };

    const fs::path none = folder.GetPath() / "absent" / "fonts";
    fs::create_directories(none);
    Outcome outcome = start(none);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, EndsWith("The font Quicksand Bold is not installed.\n"));

    // Damaged after fontconfig has listed it, as by a disk fault or an upgrade that broke off.
    const fs::path fonts = folder.GetPath() / "damaged" / "fonts";
    const fs::path copy = fonts / "Quicksand-Bold.ttf";
    fs::create_directories(fonts);
    fs::copy_file(original, copy);
    start(fonts);
    fs::resize_file(copy, fs::file_size(copy) / 10);
    outcome = start(fonts);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, EndsWith(fmt::format("The font Quicksand Bold, installed as {}, cannot be read: "
                                                     "unknown file format.\n",
                                                     copy.string())));
}

}  // namespace
