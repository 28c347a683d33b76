#include "framework/http/RequestInfo.h"

#include "framework/http/HttpTransfer.h"

bool RequestInfo::SendCore(const std::stop_token& cancel) {
    if (tryLimit < tryTimes) return true;

    auto [outcome, text] = HttpTransfer(*this).Run(cancel);
    switch (outcome) {
        case HttpTransfer::Outcome::Done:
            errCode = kOk;
            memoryStream = std::move(text);
            return true;
        case HttpTransfer::Outcome::Cancelled:
            return false;
        case HttpTransfer::Outcome::BadRequest:
            errorDesc = "catch request:" + text;
            break;
        case HttpTransfer::Outcome::NoResponse:
            errCode = kBadGateway;
            errorDesc = "catch response:" + text;
            break;
        case HttpTransfer::Outcome::BrokenBody:
            errCode = kOk;
            errorDesc = "catch responseStreamReader:" + text;
            break;
    }
    ++tryTimes;
    CheckNetError();
    return false;
}

void RequestInfo::CheckNetError() {
    constexpr int kFirstServerError = 500;
    constexpr int kMostAttempts = 2;
    if (errCode >= kFirstServerError) tryLimit = tryTimes < kMostAttempts ? tryTimes : -1;
}
