#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

enum class PurchaseResult { Purchased, Unavailable };

/// Sells products for real money.
class StoreService {
public:
    /// The running application's.
    static StoreService& Current();

    virtual ~StoreService() = default;

    /// The answer comes in a later frame.
    virtual void Purchase(const std::string& productId, Callback<PurchaseResult> onAnswer) = 0;
    /// The application calls this once a frame.
    virtual void Update() = 0;
};

/// The store of a platform that has none.
class UnavailableStore : public StoreService {
public:
    void Purchase(const std::string& productId, Callback<PurchaseResult> onAnswer) override;
    void Update() override;

private:
    std::vector<Callback<PurchaseResult>> _waiting;
};
