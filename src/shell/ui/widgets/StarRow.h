#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Sprite;

/// A row of stars, the first few of them filled. Its children are the stars.
class StarRow : public Component {
public:
    void SetStars(int filled);
    /// Also hides the stars past `total`.
    void SetStars(int filled, int total);

protected:
    void Bind(Fields& fields) override;

private:
    std::vector<Ref<Image>> _stars;
    const Sprite* _full = nullptr;
    const Sprite* _empty = nullptr;
};
