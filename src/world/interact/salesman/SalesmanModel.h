/*
 * Plays animations by name on the character, and does nothing without an Animation component.
 */
#pragma once

#include <string_view>

#include "engine/anim/Animation.h"

/// The salesman's character.
class SalesmanModel : public Component {
public:
    void PlayAnim(std::string_view animConst) {
        if (anim) anim->Play(animConst);
    }

    Ref<Animation> anim;
};
