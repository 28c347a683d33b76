/*
 * Sends HTTP requests on a worker thread and runs their callbacks on the thread that calls Update.
 * Enqueue adds a request as Loading and wakes the worker, Work tries the loading requests once per
 * pass, and Update takes out those that have left that state. The mutex guards the list but is not
 * held while sending or in callbacks. Stop ends the worker and leaves unfinished requests queued
 * for the next Start.
 */
#include "framework/http/HttpManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Sprite.h"
#include "framework/file/Base64.h"

namespace {

constexpr std::chrono::milliseconds kPauseBetweenPasses{3};
constexpr std::chrono::milliseconds kStopGrace{1000};

bool IsLoading(const RequestInfo& request) {
    return request.loadingState == RequestLoadingState::Loading;
}

std::string DescribeDevice() {
    const DeviceFacts& device = Device::Current().GetFacts();
    const nlohmann::ordered_json description{{"device_id", device.id},
                                             {"device_name", device.name},
                                             {"device_model", device.model},
                                             {"bundle_id", Application::Current().GetOptions().build.appId}};
    // The replace handler substitutes invalid UTF-8, in a device name for instance, where dump
    // would otherwise throw.
    return ToBase64(description.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

/// One attempt at each request. Leaving `Loading` hands a request back to the main thread, which may then destroy it.
void TraceForReq(const std::vector<RequestInfo*>& requests, const std::stop_token& cancel) {
    for (RequestInfo* request : requests) {
        // On false the request stays Loading and is tried again in the next pass.
        if (!request->SendCore(cancel)) continue;
        request->loadingState = request->memoryStream ? RequestLoadingState::Successed : RequestLoadingState::Failed;
    }
}

void Deliver(const RequestInfo& request) {
    if (request.loadingState == RequestLoadingState::Successed) {
        try {
            request.callBack(*request.memoryStream);
            return;
        } catch (const std::exception& failure) {
            Log::Error("Http Callback Err, url :{0}, Exception :{1}", request.curUrl, failure.what());
        }
    }
    // Also reached when the success callback throws a std::exception, so both callbacks can run
    // for one request.
    request.failCallBack(request.errCode, request.errorDesc);
}

}  // namespace

bool HttpManager::SendRequest(std::string url, OnHttpReqCallBack callBack, OnUrlErrorCallBack failCallBack,
                              int time_out, std::string method, std::string data, HttpHeaders headers) {
    // Overwrites a CSUM header given by the caller. Texture requests go straight to Enqueue and do
    // not get one.
    headers["CSUM"] = DescribeDevice();
    Enqueue(std::move(url), std::move(callBack), std::move(failCallBack), time_out, std::move(method), std::move(data),
            std::move(headers));
    return true;
}

void HttpManager::GetTextureByUrl(const std::string& url, Callback<const Sprite&> callback) {
    // Like any other sprite, the picture lives as long as the application, so an image may go on showing it.
    const auto decode = [url, callback = std::move(callback)](const std::string& bytes) {
        callback(AppLocal<std::list<Sprite>>().emplace_back(url, bytes));
    };
    Enqueue(url, OnHttpReqCallBack::Unowned(decode), nullptr, DEFAULT_TIME_OUT, "GET");
}

void HttpManager::Enqueue(std::string url, OnHttpReqCallBack callBack, OnUrlErrorCallBack failCallBack, int time_out,
                          std::string method, std::string data, HttpHeaders headers) {
    const std::scoped_lock lock(_mutex);
    RequestInfo& request = _requestInfoList.emplace_back();
    request.curUrl = std::move(url);
    request.curMethod = std::move(method);
    request.postData = std::move(data);
    request.headers = std::move(headers);
    request.timeOut = time_out != 0 ? time_out : DEFAULT_TIME_OUT;
    request.callBack = std::move(callBack);
    request.failCallBack = std::move(failCallBack);
    request.loadingState = RequestLoadingState::Loading;
    // Wakes all waiters, because Stop waits on the same condition as the worker.
    _changed.notify_all();
}

void HttpManager::Start() {
    _thread = {};
    _isRunning = true;
    _thread = std::jthread([this](const std::stop_token& cancel) { Work(cancel); });
}

void HttpManager::Stop() {
    {
        std::unique_lock lock(_mutex);
        // Makes hasWork false, so no new pass begins, while the current one gets up to kStopGrace
        // to end by itself.
        _isRunning = false;
        _changed.wait_for(lock, kStopGrace, [this] { return !_isSending; });
    }
    // Assigning an empty jthread requests a stop, which reaches SendCore through its token, and
    // then joins. The lock must be free by now, because the worker takes it again after a pass.
    _thread = {};
}

void HttpManager::Update() {
    std::list<RequestInfo> finished;
    {
        const std::scoped_lock lock(_mutex);
        for (auto next = _requestInfoList.begin(); next != _requestInfoList.end();) {
            // Steps on first, because splice takes the node and its iterator into the other list.
            const auto request = next++;
            if (!IsLoading(*request)) finished.splice(finished.end(), _requestInfoList, request);
        }
    }
    // Outside the lock, because a callback may send another request.
    for (const RequestInfo& request : finished) Log::Guard(typeid(HttpManager), [&] { Deliver(request); });
}

void HttpManager::Work(const std::stop_token& cancel) {
    const auto hasWork = [this] { return _isRunning && std::ranges::any_of(_requestInfoList, IsLoading); };
    std::unique_lock lock(_mutex);
    // A stop request also ends the wait, which then returns whether there is work, so the stop
    // needs its own check.
    while (_changed.wait(lock, cancel, hasWork) && !cancel.stop_requested()) {
        std::vector<RequestInfo*> loading;
        for (RequestInfo& request : _requestInfoList) {
            // The pointers stay valid without the lock: list nodes do not move, and Update takes
            // out only requests that are no longer Loading.
            if (IsLoading(request)) loading.push_back(&request);
        }
        _isSending = true;
        lock.unlock();

        TraceForReq(loading, cancel);
        // Sleeps with the lock free, so others can add or collect requests, and keeps retries from
        // spinning.
        std::this_thread::sleep_for(kPauseBetweenPasses);

        lock.lock();
        _isSending = false;
        _changed.notify_all();
    }
}
