#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

inline namespace ZellHttp {

struct RequestInfo;

/// One attempt at a request. It verifies certificates, speaks only http and https, and sends no credentials.
class HttpTransfer {
public:
    enum class Outcome { Done, Cancelled, BadRequest, NoResponse, BrokenBody };
    struct Result {
        Outcome outcome;
        /// The body, or what went wrong.
        std::string text;
    };

    explicit HttpTransfer(const RequestInfo& request) : _request(request) {}

    /// Blocks until the attempt is over, or `cancel` asks it to stop.
    Result Run(const std::stop_token& cancel);

private:
    void Configure();
    void AddHeader(const std::string& line);
    Result Conclude(CURLcode code);
    /// False ends the transfer.
    bool ReceiveHeader(std::string_view line);
    long GetStatus() const;

    const RequestInfo& _request;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::chrono::steady_clock::time_point _deadline;
    /// Of the latest response, when there are redirections.
    size_t _headerBytes = 0;
    bool _isReadingBody = false;
    std::string _body;
};

}  // namespace ZellHttp
