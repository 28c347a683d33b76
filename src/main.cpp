#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/Desktop.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ScreenShape.h"
#include "shell/ads/PosterVideoService.h"
#include "shell/boot/FirstScene.h"
#include "shell/save/SaveFile.h"

int main(int argc, char** argv) {
    try {
        DesktopOptions options{BuildSettings::Configured()};
        CLI::App parser("Big Top Park: grow an amusement park around a circus.", "bigtop");
        parser.set_version_flag("--version", "Big Top Park " + options.build.version);
        parser.add_option("--data-dir", options.dataFolder, "Keep the save and the settings in this folder")
            ->type_name("DIR");
        const auto setSize = [&](const std::string& text) { options.windowSize = ParseScreenSize(text); };
        parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
        CLI11_PARSE(parser, argc, argv);
        // A save that the game may not open is refused here, so that the game neither starts afresh over it nor takes
        // it for a damaged one.
        options.checkDataFolder = &SaveFile::RequireOpenable;

        PosterVideoService video;
        return RunOnDesktop(options, kFirstScene, video);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        // A player who starts the game from the desktop's menu has no terminal to read it in.
        ShowMessageBox("Big Top Park cannot start", failure.what());
        return 1;
    }
}
