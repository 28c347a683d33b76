/*
 * Gives short names to callback types by their argument. FunClose stands apart: it is a
 * std::function and returns a bool to its caller.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Callback.h"

class Node;

// Inline, so CallBack can be named without either namespace.
inline namespace ZellLib {
inline namespace UI {

/// Names for the common shapes of callback.
struct CallBack {
    using FunVoid = Callback<>;
    using FunFloat = Callback<float>;
    using FunInt = Callback<int>;
    using FunLong = Callback<int64_t>;
    using FunString = Callback<const std::string&>;
    using FunObject = Callback<const std::any&>;
    using FunBool = Callback<bool>;
    using FunNode = Callback<Ref<Node>>;
    using FunClose = std::function<bool(Ref<Node>)>;
};

}  // namespace UI
}  // namespace ZellLib
