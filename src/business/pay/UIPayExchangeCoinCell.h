#pragma once

#include "business/pay/UIPayOfferCell.h"

struct PayExchangeConfigData;

/// An offer of park money for diamonds.
class UIPayExchangeCoinCell : public UIPayOfferCell {
public:
    void SetData(const PayExchangeConfigData& data);

protected:
    void OnClickExchange() override;

private:
    const PayExchangeConfigData* _data = nullptr;
};
