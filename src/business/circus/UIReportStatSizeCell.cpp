/*
 * Fills a heading with the label and colours of its size. The dot and the text share one colour
 * and the background takes another, all four coming from the bound fields.
 */
#include "business/circus/UIReportStatSizeCell.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/Translate.h"

template class ComponentType<UIReportStatSizeCell>;

void UIReportStatSizeCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, imageBg, imageDot, textContent, _smallGround, _bigGround, _smallColor, _bigColor);
}

void UIReportStatSizeCell::SetData(std::string_view size) {
    const bool isSmall = size == SlotConfig::SIZE_SMALL;
    textContent->SetText(isSmall ? Tr("一般建筑") : Tr("大型建筑"));
    textContent->color = imageDot->color = isSmall ? _smallColor : _bigColor;
    imageBg->color = isSmall ? _smallGround : _bigGround;
}
