#include "engine/ui/Painter.h"

#include "UiTest.h"

namespace {

using Painting = UiTest;

TEST_F(Painting, AWindowTakesFewDrawCallsAndIsRasterisedOnceAsItPopsIn) {
    Show("<include src='UI/KitSampler'/>");
    DrawList list;
    Atlas atlas;
    Painter painter(list, atlas);
    Run(0.05);
    painter.PaintCanvases();
    EXPECT_FALSE(atlas.TakeUploads().empty());

    Run(0.5);
    painter.PaintCanvases();
    EXPECT_LE(list.batches.size(), 12);
    // Snapping to pixels at rest may change the size of a few corners.
    EXPECT_LE(atlas.TakeUploads().size(), 8);
}

}  // namespace
