#include <filesystem>
#include <random>

#include "support/ParkTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Long enough for the welcome back to offer what the park earned meanwhile.
constexpr double kAnHourAway = 3600;

struct DamagedAsset {
    const char* file;
    /// Bytes kept of the game's own file; none for bytes at random.
    size_t cutAt = 0;
};

void PrintTo(const DamagedAsset& damage, std::ostream* out) {
    *out << damage.file;
}

/// A sound or a picture among the assets that cannot be read.
class BrokenFile : public ParkTest, public testing::WithParamInterface<DamagedAsset> {
protected:
    void Break() const {
        std::string content;
        if (GetParam().cutAt == 0) {
            std::minstd_rand random;
            content.resize(4096);
            for (char& byte : content) byte = static_cast<char>(random());
        } else {
            content = Resources::LoadText(GetParam().file)->substr(0, GetParam().cutAt);
        }
        assets.Write(GetParam().file, content);
    }

    /// Opens the window behind an option of the attraction's tap menu, and closes it.
    void OpenFromTapMenu(std::string_view option, std::string_view window) {
        Press("slot:0");
        Press(fmt::format("UIBuildingClick.{}", option));
        EXPECT_TRUE(game.IsVisible(window));
        Press(fmt::format("{}.btnClose", window));
    }
};

TEST_P(BrokenFile, CostsOnlyItselfAndIsReportedOnce) {
    StartInPark({.attractions = {{0, kCarousel}}, .level = 2});
    Break();
    RestartInPark(kAnHourAway);

    Press("UICircusIdle.btnClose");
    EXPECT_TRUE(game.IsVisible("UIHUD"));
    OpenFromTapMenu("btnLevelUp", "UIBuildingLevelUp");
    OpenFromTapMenu("btnStarUp", "UIBuildingStarUp");
    OpenFromTapMenu("btnPlace", "UIBuildingSelect");
    Press("UIHUD.btnBook");
    EXPECT_TRUE(game.IsVisible("UIBuildingBookCell[0].textName"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(, BrokenFile,
                         testing::Values(DamagedAsset{"sfx/sfx_openui.ogg"},
                                         DamagedAsset{"sfx/building/carousel.ogg", 2000},
                                         DamagedAsset{"UI/RawRes/atlas_building/building_100001.png", 3000},
                                         DamagedAsset{"UI/RawRes/atlas_common/icon_ticket.svg"}),
                         [](const testing::TestParamInfo<DamagedAsset>& info) {
                             std::string name = std::filesystem::path(info.param.file).filename().string();
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
