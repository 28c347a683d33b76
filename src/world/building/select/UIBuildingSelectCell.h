#pragma once

#include "engine/ui/Graphic.h"

class BuildingAbstractData;
class Button;
class Image;
class SlotAbstractData;
class Text;

/// An attraction type to place, or the link to the catalogue that ends the row.
class UIBuildingSelectCell : public Component {
public:
    /// Without a record or a slot, it is the link.
    void ScrollCellContent(const BuildingAbstractData* data, const SlotAbstractData* slot);
    /// Null for the link.
    const BuildingAbstractData* GetData() const { return _data; }

    Ref<Button> btnBuilding;
    Ref<Text> textName;
    Ref<Image> imageBuilding;
    Ref<Image> imageBuildingLevel;
    /// The number on that badge.
    Ref<Text> textLevel;
    Ref<Text> textMore;
    /// Both mark the type that stands on the slot.
    Ref<Node> imageSelected1;
    Ref<Node> imageSelected2;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickSelf() const;

    const BuildingAbstractData* _data = nullptr;
    Color _colorPlaced;
    Color _colorOther;
};
