#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/Callback.h"

inline namespace ZellHttp {

enum class RequestLoadingState { None, Loading, Successed, Failed };

/// Takes the body of the reply.
using OnHttpReqCallBack = Callback<const std::string&>;
/// Takes a status code and a description.
using OnUrlErrorCallBack = Callback<int, const std::string&>;
using HttpHeaders = std::map<std::string, std::string>;

/// One request and its retry rule. While it is `Loading` it belongs to the worker, which never touches the callbacks.
struct RequestInfo {
    static constexpr int kOk = 200;
    static constexpr int kBadGateway = 502;

    /// Makes one attempt. True when the request is over, with a body or out of attempts.
    bool SendCore(const std::stop_token& cancel);
    /// Grants one more attempt after a first failure to get a response.
    void CheckNetError();
    /// Failures are reported to no server, so this has nothing to do.
    void UploadError() const {}
    void Dispose() { memoryStream.reset(); }

    std::string curUrl;
    /// Anything but "POST" is sent as a GET.
    std::string curMethod;
    std::string postData;
    HttpHeaders headers;
    /// Milliseconds to wait for the response to begin.
    int timeOut = 10000;
    OnHttpReqCallBack callBack;
    OnUrlErrorCallBack failCallBack;

    std::optional<std::string> memoryStream;
    int errCode = kOk;
    std::string errorDesc;
    /// The attempts that failed.
    int tryTimes = 0;
    int tryLimit = 0;
    std::atomic<RequestLoadingState> loadingState = RequestLoadingState::None;
};

}  // namespace ZellHttp
