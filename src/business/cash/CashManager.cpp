#include "business/cash/CashManager.h"

#include <fmt/core.h>

#include "engine/Application.h"

CashManager& CashManager::Instance() {
    return AppLocal<CashManager>();
}

bool CashManager::GetCashEnable() {
    return Application::Current().GetOptions().build.cashEnabled;
}

std::string CashManager::FormatCash(int hundredths) {
    return fmt::format("{}", ToDisplayAmount(hundredths));
}
