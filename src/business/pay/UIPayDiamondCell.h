#pragma once

#include "business/pay/UIPayOfferCell.h"

struct PayConfigData;

/// A pack of diamonds, bought through the store.
class UIPayDiamondCell : public UIPayOfferCell {
public:
    void SetData(const PayConfigData& data);
    void CheckCloseMask();

protected:
    void OnClickExchange() override;

private:
    const PayConfigData* _data = nullptr;
    int _maskId = -1;
};
