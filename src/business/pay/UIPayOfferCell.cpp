/*
 * Gives the shop's cards their common parts: the button calls the derived class's click handler,
 * and `Show` fills in amount, price and picture.
 */
#include "business/pay/UIPayOfferCell.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"

void UIPayOfferCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, textBuyCount, textCost, btnExchange, _imageGoods, _pictures);
}

void UIPayOfferCell::OnCreate() {
    btnExchange->onClick.Add(this, &UIPayOfferCell::OnClickExchange);
}

void UIPayOfferCell::Show(double buyCount, std::string_view cost) {
    textBuyCount->SetText("+" + DisplayUtils::ToSIPrefix(buyCount));
    textCost->SetText(cost);
    // The card's place among its siblings picks the picture. With four pictures, the sixth card
    // has index 5 and takes the last, index 3.
    _imageGoods->sprite = _pictures.at(std::min(GetNode().GetSiblingIndex(), _pictures.size() - 1));
}
