/*
 * Holds each purchase's callback until the next Update.
 */
#include "engine/platform/StoreService.h"

#include <utility>

#include "engine/Application.h"

StoreService& StoreService::Current() {
    return *Application::Current().GetServices().store;
}

void UnavailableStore::Purchase(const std::string& /*productId*/, Callback<PurchaseResult> onAnswer) {
    _waiting.push_back(std::move(onAnswer));
}

void UnavailableStore::Update() {
    // Empties the list first, so a purchase made inside an answer waits for the next Update.
    for (const auto& onAnswer : std::exchange(_waiting, {})) onAnswer(PurchaseResult::Unavailable);
}
