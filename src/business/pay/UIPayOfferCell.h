#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Button;
class Image;
class Sprite;
class Text;

/// Base of the shop's cards: a picture, what the player gets, and a button with the price.
class UIPayOfferCell : public Component {
public:
    Ref<Text> textBuyCount;
    Ref<Text> textCost;
    Ref<Button> btnExchange;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Show(double buyCount, std::string_view cost);
    virtual void OnClickExchange() = 0;

private:
    Ref<Image> _imageGoods;
    /// Ever larger heaps, which the cards of a section take in turn.
    std::vector<const Sprite*> _pictures;
};
