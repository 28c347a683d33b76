/*
 * Sizes one rectangle from others plus a fixed margin. `RectResizeRect` and `ImageResizeText` do
 * so in `Update`, so they follow a source whose size changes. `ImageResizeTextList` does so in
 * `Start` and, with `needUpdate`, in `Update` as well.
 */
#include "shell/ui/widgets/Resizers.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

template class ComponentType<RectResizeRect>;
template class ComponentType<ImageResizeText>;
template class ComponentType<ImageResizeTextList>;

void RectResizeRect::Bind(Fields& fields) {
    BIND_FIELDS(fields, myRect, sourceRect, expandWidth, expandHeight, skipWidth, skipHeight);
}

void RectResizeRect::Update() {
    if (!myRect || !sourceRect) return;
    const Vec2 own = myRect->GetSize();
    const Vec2 wanted = sourceRect->GetSize() + Vec2(expandWidth, expandHeight);
    // A skipped axis keeps its own size: with a source of 100 x 40, margins of 10 and
    // `skipHeight`, the width becomes 110 and the height stays.
    myRect->SetSize({skipWidth ? own.x : wanted.x, skipHeight ? own.y : wanted.y});
}

void ImageResizeText::Bind(Fields& fields) {
    BIND_FIELDS(fields, image, text, expandWidth, expandHeight);
}

void ImageResizeText::Update() {
    if (image && text) image->GetNode().SetSize(text->GetNode().GetSize() + Vec2(expandWidth, expandHeight));
}

void ImageResizeTextList::Bind(Fields& fields) {
    BIND_FIELDS(fields, image, textList, isHorizon, needUpdate, expandWidth, expandHeight);
}

void ImageResizeTextList::Update() {
    if (needUpdate) Resize();
}

// Labels of 60 x 20 and 40 x 30 give 100 x 30 as a row and 60 x 50 as a column, before the margins
// are added.
void ImageResizeTextList::Resize() {
    if (!image) return;
    Vec2 sum{0};
    Vec2 largest{0};
    for (const Ref<Text>& label : textList) {
        sum += label->GetNode().GetSize();
        largest = glm::max(largest, label->GetNode().GetSize());
    }
    const Vec2 content = isHorizon ? Vec2(sum.x, largest.y) : Vec2(largest.x, sum.y);
    image->GetNode().SetSize(content + Vec2(expandWidth, expandHeight));
}
