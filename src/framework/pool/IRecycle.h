#pragma once

inline namespace ZellLib {

/// For a pooled object that wants to know when it enters and leaves the pool.
class IRecycle {
public:
    virtual ~IRecycle() = default;

    virtual void OnRecycle() = 0;
    virtual void OnReUse() = 0;
};

}  // namespace ZellLib
