#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Graphic;
class Text;

/// Keeps one rectangle a little larger than another.
class RectResizeRect : public Component {
public:
    Ref<Node> myRect;
    Ref<Node> sourceRect;
    int expandWidth = 0;
    int expandHeight = 0;
    bool skipWidth = false;
    bool skipHeight = false;

protected:
    void Bind(Fields& fields) override;
    void Update() override;
};

/// Keeps a background a little larger than its label.
class ImageResizeText : public Component {
public:
    Ref<Graphic> image;
    Ref<Text> text;
    int expandWidth = 0;
    int expandHeight = 0;

protected:
    void Bind(Fields& fields) override;
    void Update() override;
};

/// Keeps a background a little larger than a row or a column of labels.
class ImageResizeTextList : public Component {
public:
    Ref<Graphic> image;
    std::vector<Ref<Text>> textList;
    bool isHorizon = true;
    /// Otherwise the background is sized only once.
    bool needUpdate = true;
    int expandWidth = 0;
    int expandHeight = 0;

protected:
    void Bind(Fields& fields) override;
    void Start() override { Resize(); }
    void Update() override;

private:
    void Resize();
};
