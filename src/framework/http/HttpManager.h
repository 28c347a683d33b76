#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "framework/http/RequestInfo.h"
#include "framework/singleton/Singleton.h"

class Sprite;

inline namespace ZellHttp {

/// Sends requests one after another on a thread of its own. Its operations, and the callbacks, run on the main thread.
class HttpManager : public Singleton<HttpManager> {
public:
    static constexpr int DEFAULT_TIME_OUT = 3000;

    /// Queues a request, with the header that identifies the device. A `time_out` of 0 is the default, in milliseconds.
    bool SendRequest(std::string url, OnHttpReqCallBack callBack, OnUrlErrorCallBack failCallBack, int time_out,
                     std::string method, std::string data = "", HttpHeaders headers = {});
    /// Calls back only when the picture has arrived whole.
    void GetTextureByUrl(const std::string& url, Callback<const Sprite&> callback);
    /// Starts the worker, in place of any that runs.
    void Start();
    /// Gives a transfer under way a second to finish, and then cancels it.
    void Stop();
    /// Calls back for the requests that are over.
    void Update();

private:
    void Enqueue(std::string url, OnHttpReqCallBack callBack, OnUrlErrorCallBack failCallBack, int time_out,
                 std::string method, std::string data = "", HttpHeaders headers = {});
    void Work(const std::stop_token& cancel);

    /// Guards the list and the two flags.
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::list<RequestInfo> _requestInfoList;
    bool _isRunning = false;
    bool _isSending = false;
    /// Last, so that it has ended before the rest goes.
    std::jthread _thread;
};

}  // namespace ZellHttp
