#include "engine/assets/Resources.h"

#include "engine/assets/Element.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, ABrokenSoundOrPictureIsReportedOnceAndIsThenAbsent) {
    assets.Write("sfx/broken.ogg", "not a sound");
    // A PNG's size is at its start, so only decoding it tells that the rest is lost.
    const std::string png = Resources::LoadText("UI/RawRes/atlas_building/building_100001.png").value();
    assets.Write("UI/broken.png", png.substr(0, png.size() / 2));
    // So is an SVG cut short after its size.
    assets.Write("UI/cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewB)");

    for (int load = 0; load < 2; ++load) {
        EXPECT_FALSE(Resources::Load<AudioClip>("sfx/broken"));
        EXPECT_FALSE(Resources::Expect<Sprite>("UI/broken"));
        EXPECT_FALSE(Resources::Expect<Sprite>("UI/cut"));
        const auto request = Resources::LoadAsync<AudioClip>("sfx/broken");
        Step();
        EXPECT_TRUE(request->isDone);
        EXPECT_FALSE(request->resource);
        const Ref<Node> made = Make(R"(<node><AudioSource clip="sfx/broken"/><Image sprite="UI/broken"/></node>)");
        EXPECT_FALSE(made->GetComponent<AudioSource>()->GetClip());
        EXPECT_FALSE(made->GetComponent<Image>()->sprite);
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(StartsWith("sfx/broken.ogg: "), StartsWith("UI/broken.png: "), StartsWith("UI/cut.svg: ")));

    // A file that is not there at all is still a fault of whatever names it.
    EXPECT_THAT([&] { Make(R"(<node><AudioSource clip="sfx/nothing"/></node>)"); },
                testing::ThrowsMessage<MarkupError>(HasSubstr("no resource \"sfx/nothing\"")));
    EXPECT_THAT([] { Resources::Require<AudioClip>("sfx/broken"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("sfx/broken")));
}

}  // namespace
