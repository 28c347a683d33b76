#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Graphic;
class Text;

/// The report's heading over the attractions of one size.
class UIReportStatSizeCell : public Component {
public:
    /// Any size but the small one counts as big.
    void SetData(std::string_view size);

    Ref<Graphic> imageBg;
    Ref<Graphic> imageDot;
    Ref<Text> textContent;

protected:
    void Bind(Fields& fields) override;

private:
    Color _smallGround;
    Color _bigGround;
    /// Of the dot and the text.
    Color _smallColor;
    Color _bigColor;
};
