/*
 * Exercises the shared screens of the shell: masks, boxes, toasts, the loading cover and pop-up
 * windows. Views load over several frames, so a test asks for one, lets Settle or Run pass the
 * time, and then looks it up with Find. Callbacks made by Note write their names into one list,
 * which shows both which of them ran and in what order.
 */
#include "shell/ui/CommonUI.h"

#include "engine/input/InputFeed.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/PopUpWindow.h"
#include "shell/ui/UIWindow.h"
#include "shell/ui/common/AlertBox.h"
#include "shell/ui/common/Confirm.h"
#include "shell/ui/common/LoadingMask.h"
#include "shell/ui/common/LoadingUI.h"
#include "shell/ui/common/Toast.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

using testing::ElementsAre;
using testing::EndsWith;

// A window without behaviour of its own. The instantiation below makes the type known by name, so
// that the view written in the last test can use it as a tag.
class PlainWindow : public UIWindow {};
template class ComponentType<PlainWindow>;

namespace {

class CommonScreens : public ShellTest {
protected:
    // The text is copied into the callback, which may run long after this call has returned.
    Callback<> Note(const std::string& what) {
        return {&owner, [this, what] { calls.push_back(what); }};
    }

    Object owner;
    std::vector<std::string> calls;
};

TEST_F(CommonScreens, TheMaskShowsItsOldestRequestAndSaysSoAfterASecond) {
    const int first = CommonUI::ShowUIMask("A");
    const auto mask = Find<LoadingUI>();
    // The second request comes after 0.6 seconds and does not restart the clock: after 1.2 seconds
    // in all the sign is shown, though B has waited only 0.6.
    Run(0.6);
    const int second = CommonUI::ShowUIMask("B");
    EXPECT_EQ(mask->textContent->GetText(), "A");
    EXPECT_FALSE(mask->objLast->IsActive());
    Run(0.6);
    EXPECT_TRUE(mask->objLast->IsActive());

    CommonUI::CloseUIMask(first);
    // Closing the same request twice must not take away B, which is still waiting.
    CommonUI::CloseUIMask(first);
    EXPECT_EQ(mask->textContent->GetText(), "B");
    CommonUI::CloseUIMask(second);
    EXPECT_FALSE(mask->IsRunning());

    // Numbers are not used again after the mask has closed, so a late close of 1 or 2 can't hit
    // this request. The clock does start afresh.
    EXPECT_EQ(CommonUI::ShowUIMask("C"), 3);
    Step();
    EXPECT_FALSE(mask->objLast->IsActive());
}

TEST_F(CommonScreens, EachButtonOfABoxClosesItAndRunsItsOwnCallback) {
    LoadTables();
    // The label of the button is given as a key in Chinese and shown as the tables translate it,
    // which is why they are loaded first.
    CommonUI::ShowConfirm("", "Sure?", true, Note("yes"), Note("no"), "重试");
    Settle();
    EXPECT_EQ(Find<Confirm>()->textConfirm->GetText(), "Retry");
    EXPECT_EQ(Find<Confirm>()->textCancel->GetText(), "Cancel");
    Tap(Find<Confirm>()->btnCancel);

    CommonUI::ShowADConfirm("", "Watch?", false, Note("watch"));
    Settle();
    EXPECT_FALSE(Find<ADConfirm>()->imageMask->IsRunning());
    Tap(Find<ADConfirm>()->btnEnter);

    CommonUI::ShowAlert("", "Done", Note("seen"));
    Settle();
    // While the mask is up, the tap on the button doesn't get through and the box stays. The same
    // tap works once the mask is closed.
    const int mask = CommonUI::ShowUIMask("");
    Tap(Find<AlertBox>()->btnEnter);
    EXPECT_TRUE(CommonUI::HasUIInPopUp());
    CommonUI::CloseUIMask(mask);
    Tap(Find<AlertBox>()->btnEnter);

    EXPECT_THAT(calls, ElementsAre("no", "watch", "seen"));
    EXPECT_FALSE(CommonUI::HasUIInPopUp());
}

TEST_F(CommonScreens, AMissingOrBrokenViewIsLoggedAndLeavesNoMask) {
    assets.Write("UI/Broken.xml", "<template><node><AlertBox/></node></template>");
    for (const char* path : {"UI/Missing", "UI/Broken"}) {
        // The callback fails the test if it is run at all: a view that can't be made must not be
        // handed over.
        CommonUI::LoadUI(path, {&owner, [](Node&) { ADD_FAILURE(); }}, true, true);
        EXPECT_TRUE(CommonUI::HasUILoading());
        Settle();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr(path)));
        EXPECT_FALSE(Find<LoadingUI>());
    }
}

TEST_F(CommonScreens, AToastStaysThenFadesAndGoes) {
    CommonUI::ShowToast("Hello", 1.2f, 1);
    Run(1.2);
    const auto toast = Find<Toast>();
    EXPECT_FLOAT_EQ(toast->imageBg->color.a * 255, 180);
    Run(0.5 + 2 * kFrame);
    // Halfway through the fade of one second, the text is at about half of 255.
    EXPECT_NEAR(toast->textContent->color.a * 255, 127, 4);
    Run(0.55);
    EXPECT_FALSE(toast);
}

TEST_F(CommonScreens, AToastStandsClearOfTheFingerThatRaisedIt) {
    const Ref<Button> button =
        Make(R"(<node anchor="fill"><Button/></node>)", &LayerManager::uiContainer().GetMenuLayer())
            ->GetComponent<Button>();
    button->onClick.Add(&owner, [] { CommonUI::ShowToast("Locked", 1.2f, 1); });
    const Rect screen = Canvas::GetPixelRect();
    // Fractions of the screen's height, from near one edge to near the other, where the toast has
    // less room to move away from the finger.
    for (const float height : {0.1f, 0.3f, 0.5f, 0.8f}) {
        const Vec2 finger(screen.Center().x, screen.min.y + screen.Size().y * height);
        InputFeed::Instance().Press(0, finger);
        InputFeed::Instance().Release(0, finger);
        Settle();
        const Rect toast = Find<Toast>()->imageBg->GetNode().GetWorldRect();
        EXPECT_FALSE(toast.Contains(finger)) << height;
        EXPECT_TRUE(screen.Contains(toast.min) && screen.Contains(toast.max - 1.0f)) << height;
        // Outlasts the toast's 1.2 seconds and its fade of one, so that the next Find can't return
        // this one.
        Run(3);
    }
}

TEST_F(CommonScreens, AToastThatNoTapRaisedStandsAtItsOwnPlace) {
    CommonUI::ShowToast("Press again to quit", 1.2f, 1);
    Settle();
    const Rect place = Find<Toast>()->imageBg->GetNode().GetWorldRect();
    Run(3);
    // A tap on that place, and a while later the toast of the back key or of a timer.
    InputFeed::Instance().Press(0, place.Center());
    InputFeed::Instance().Release(0, place.Center());
    // By now the tap is too long ago to have raised the toast, so the toast need not avoid that
    // place.
    Run(0.5);
    CommonUI::ShowToast("Press again to quit", 1.2f, 1);
    Settle();
    EXPECT_EQ(Find<Toast>()->imageBg->GetNode().GetWorldRect().Center().y, place.Center().y);
}

TEST_F(CommonScreens, ACoverClosedBeforeItArrivesStillFadesInAndOut) {
    CommonUI::ShowLoadingScene("A", Note("covered"));
    CommonUI::ShowLoadingScene("B", Note("covered twice"));
    CommonUI::CloseLoading(Note("closed"));
    Run(2);
    // The second cover and the close are asked for while the first is still loading. Only the
    // first callback runs; the other two are dropped.
    EXPECT_THAT(calls, ElementsAre("covered"));
    EXPECT_FALSE(Find<LoadingMask>());
}

TEST_F(CommonScreens, RatingOpensTheStorePageOrSaysThatThereIsNone) {
    CommonUI::ShowRate();
    Settle();
    EXPECT_TRUE(Find<Toast>());

    build.storeUrl = "https://store.example/details";
    // The changed address takes effect with a new start. The app's id is then added to it as a
    // query.
    Restart();
    CommonUI::ShowRate();
    EXPECT_THAT(device.openedUrls, ElementsAre("https://store.example/details?id=org.example.park"));
}

TEST_F(CommonScreens, AWindowOpensOnceAndCanOpenAgainAfterItsCloseButton) {
    assets.Write("UI/Plain.xml",
                 R"(<template><import src="UI/kit"/><node anchor="fill"><PlainWindow/><window/></node></template>)");
    PopUpWindow<PlainWindow> window("UI/Plain");
    EXPECT_TRUE(window.Open([this](PlainWindow&) { calls.emplace_back("opened"); }));
    // Refused while the view is still loading, and again below once it is open, so the callback
    // runs once.
    EXPECT_FALSE(window.Open());
    Settle();
    EXPECT_FALSE(window.Open());
    EXPECT_THAT(calls, ElementsAre("opened"));
    EXPECT_THAT(audio.played, ElementsAre(EndsWith("sfx_openui")));

    Tap(window->btnClose);
    Tap(window->btnClose);
    // Two taps on the close button still close it once, and the window exists until its closing is
    // over. Only then can it be opened again.
    EXPECT_TRUE(window);
    Settle();
    EXPECT_TRUE(window.Open());
    Settle();
    window.Close();
    Step();
    EXPECT_FALSE(CommonUI::HasUIInPopUp());
}

}  // namespace
