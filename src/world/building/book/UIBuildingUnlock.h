#pragma once

#include "shell/ui/UIWindow.h"

class Image;
class Text;
struct BuildingConfigData;

/// Presents an attraction type that has just been bought.
class UIBuildingUnlock : public UIWindow {
public:
    void InitData(const BuildingConfigData* cfg);

    Ref<Image> imageBuilding;
    Ref<Text> textDesc;

protected:
    void Bind(Fields& fields) override;
    void OnClosed() override;

private:
    const BuildingConfigData* _cfg = nullptr;
};
