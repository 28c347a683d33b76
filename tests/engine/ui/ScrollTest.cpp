/*
 * Scrolls a list of a thousand cells and checks which cell nodes are present and where they end
 * up. Each cell is renamed to its index when the list fills it, so the names of the active nodes
 * tell which part is in view. Offsets grow as the list moves towards later cells.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"

namespace {

struct NumberedCells : ListDataSource {
    void ProvideData(Node& cell, int index) override { cell.SetName(std::to_string(index)); }
};

class Scrolling : public UiTest {
protected:
    /// A view 300 high in the middle of the screen, onto a thousand cells 100 apart.
    RecyclingList& ShowList() {
        // Written before the list is shown, since the markup refers to it by name.
        assets.Write("Cell.xml", R"(<template><node size="200 90"><Button/></node></template>)");
        Show(R"(<node size="200 300"><list cell="Cell" spacing="10"><RecyclingList padding="0"/></list></node>)");
        RecyclingList& list = Get<RecyclingList>("scrollRect");
        list.dataSource = std::make_shared<NumberedCells>();
        list.totalCount = 1000;
        // Comes after the source and the count are set, because it fills the view from both.
        list.RefillCells();
        return list;
    }

    std::string ShownCells() {
        std::string names;
        for (const auto& cell : canvas->Find("content")->GetChildren()) {
            // Cells that are not in use may stay behind as inactive children.
            if (cell->IsActive()) names += cell->GetName() + " ";
        }
        return names;
    }
};

TEST_F(Scrolling, OnlyTheCellsInViewExist) {
    RecyclingList& list = ShowList();
    EXPECT_EQ(ShownCells(), "0 1 2 ");
    list.ScrollToCell(20, 3000);
    Run(1);
    EXPECT_EQ(ShownCells(), "20 21 22 ");
    // The view's top edge is at 640 + 150 = 790, and a cell is 90 high.
    EXPECT_NEAR(CenterOf("20").y, 790 - 45, 0.01);
    list.ScrollTo({0, 1950});
    Step();
    // The view covers 1950 to 2250, so it cuts through cells 19 and 22 and shows four.
    EXPECT_EQ(ShownCells(), "19 20 21 22 ");
    list.ScrollToCell(5000);
    // An index past the end stops at the last full view, with no frame needed.
    EXPECT_EQ(ShownCells(), "997 998 999 ");
    EXPECT_LE(list.GetContent().GetChildren().size(), 4);

    list.totalCount = 2;
    list.RefreshCells();
    Run(1);
    // The list was far beyond the new end and has to find its way back.
    EXPECT_EQ(ShownCells(), "0 1 ");
}

TEST_F(Scrolling, AFlickCoastsWithoutClickingAndAPullSpringsBack) {
    RecyclingList& list = ShowList();
    int clicks = 0;
    Get<Button>("1").onClick.Add(&list, [&] { ++clicks; });
    // Begins on the button of cell 1, but the movement turns the press into a scroll.
    Drag({360, 640}, {360, 760});
    const float released = list.GetOffset().y;
    Run(3);
    EXPECT_GT(list.GetOffset().y, released + 100);
    EXPECT_EQ(clicks, 0);

    list.RefillCells();
    Drag({360, 700}, {360, 500});
    // Pulled down at the very top, the list goes past its start and then returns to exactly 0.
    EXPECT_LT(list.GetOffset().y, 0);
    Run(1);
    EXPECT_EQ(list.GetOffset().y, 0);
}

TEST_F(Scrolling, TheWheelScrollsUnlessTheListIsLocked) {
    RecyclingList& list = ShowList();
    const auto turnWheel = [&] {
        // The wheel acts on what lies under the pointer, so the pointer goes over the list first.
        InputFeed::Instance().Move(0, {360, 640});
        InputFeed::Instance().TurnWheel(-1);
        Run(0.5);
        return list.GetOffset().y;
    };
    const float scrolled = turnWheel();
    EXPECT_GT(scrolled, 0);
    list.vertical = false;
    Drag({360, 640}, {360, 760});
    EXPECT_EQ(turnWheel(), scrolled);
}

}  // namespace
