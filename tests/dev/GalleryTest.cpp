/*
 * Pops up two views, takes one picture through the album and reads back what it reports: labels
 * that do not fit, and views that no picture shows. The album writes into a temporary folder, and
 * its reports are read after Finish.
 */
#include "dev/gallery/Album.h"
#include "engine/assets/Template.h"
#include "shell/ui/LayerManager.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

class Gallery : public GameTest {
protected:
    // Declared before the album, which is built from its path.
    TemporaryFolder folder;
    Album album{folder.GetPath()};
};

TEST_F(Gallery, ReportsLabelsThatDoNotFitAndViewsThatAreInNoPicture) {
    // Only "tight" (size 40 text in a height of 20) and "narrow" (unwrapped text in a width of 20)
    // are faults. "hidden" is as narrow but inactive, so it must not be reported.
    assets.Write("UI/Shown.xml", R"(<template><node anchor="fill">
        <node name="roomy" size="400 40"><Text text="Roll up" fontSize="22"/></node>
        <node name="tight" size="400 20"><Text text="Roll up" fontSize="40"/></node>
        <node name="narrow" size="20 40"><Text text="Roll up" wrap="false"/></node>
        <node name="hidden" size="20 40" active="false"><Text text="Roll up" wrap="false"/></node>
    </node></template>)");
    assets.Write("UI/Unseen.xml", R"(<template><node active="false"/></template>)");
    game.Start();
    for (const char* view : {"UI/Shown", "UI/Unseen"}) LayerManager::uiContainer().AddPopUp(*Instantiate(view));

    album.AddPicture(game, "here");
    album.Finish();

    EXPECT_TRUE(std::filesystem::exists(folder.GetPath() / "here.png"));
    EXPECT_THAT(album.GetLabelFaults(), testing::ElementsAre(Pair(HasSubstr("narrow overflows"), "here"),
                                                             Pair(HasSubstr("tight is only"), "here")));
    EXPECT_THAT(album.ListMissingViews(), testing::AllOf(Contains("UI/Unseen"), Not(Contains("UI/Shown"))));
}

}  // namespace
