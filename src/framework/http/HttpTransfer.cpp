#include "framework/http/HttpTransfer.h"

#include <fmt/core.h>

#include <functional>

#include "framework/http/RequestInfo.h"

using std::chrono::steady_clock;

namespace {

constexpr long kMostRedirections = 4;
constexpr size_t kMostHeaderBytes = 4096;
constexpr long kChunkSize = 1024;
constexpr std::chrono::seconds kReadLimit{6};
/// How late a deadline or a cancellation may be noticed.
constexpr int kPollMilliseconds = 20;
constexpr const char* kProtocols = "http,https";

bool IsSuccess(long status) {
    return status / 100 == 2;
}

}  // namespace

HttpTransfer::Result HttpTransfer::Run(const std::stop_token& cancel) {
    if (!_easy || !_multi) return {Outcome::BadRequest, curl_easy_strerror(CURLE_FAILED_INIT)};
    for (const auto& [name, value] : _request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != line.npos) return {Outcome::BadRequest, "a header holds a line break"};
        AddHeader(line);
    }
    Configure();

    _deadline = steady_clock::now() + std::chrono::milliseconds(_request.timeOut);
    curl_multi_add_handle(_multi.get(), _easy.get());
    const std::unique_ptr<CURL, std::function<void(CURL*)>> added(
        _easy.get(), [this](CURL* easy) { curl_multi_remove_handle(_multi.get(), easy); });
    while (!cancel.stop_requested()) {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        if (const CURLMsg* end = curl_multi_info_read(_multi.get(), &count)) return Conclude(end->data.result);
        if (steady_clock::now() >= _deadline) return Conclude(CURLE_OPERATION_TIMEDOUT);
        curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    return {Outcome::Cancelled, ""};
}

void HttpTransfer::Configure() {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, _request.curUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirections);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kChunkSize);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or cancelling would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    if (_request.curMethod == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.postData.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.postData.data());
        // An empty value keeps the library from calling the body a web form.
        if (!_request.headers.contains("Content-Type")) AddHeader("Content-Type:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());

    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        return static_cast<HttpTransfer*>(self)->ReceiveHeader({data, size}) ? size : 0;
    };
    const curl_write_callback onBody = [](char* data, size_t, size_t size, void* body) {
        static_cast<std::string*>(body)->append(data, size);
        return size;
    };
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
}

void HttpTransfer::AddHeader(const std::string& line) {
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
}

HttpTransfer::Result HttpTransfer::Conclude(CURLcode code) {
    if (_isReadingBody) {
        if (code == CURLE_OK) return {Outcome::Done, std::move(_body)};
        return {Outcome::BrokenBody,
                code == CURLE_OPERATION_TIMEDOUT ? "read bytes timeout" : curl_easy_strerror(code)};
    }
    if (_headerBytes > kMostHeaderBytes) return {Outcome::NoResponse, "the headers are too long"};
    if (code == CURLE_OK) return {Outcome::NoResponse, fmt::format("the server answered {}", GetStatus())};

    const bool badAddress =
        code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_LOGIN_DENIED;
    return {badAddress && _headerBytes == 0 ? Outcome::BadRequest : Outcome::NoResponse, curl_easy_strerror(code)};
}

bool HttpTransfer::ReceiveHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) _headerBytes = 0;
    _headerBytes += line.size();
    if (_headerBytes > kMostHeaderBytes) return false;

    const bool endsHeaders = line == "\r\n" || line == "\n";
    if (endsHeaders && IsSuccess(GetStatus())) {
        _isReadingBody = true;
        _deadline = steady_clock::now() + kReadLimit;
    }
    return true;
}

long HttpTransfer::GetStatus() const {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}
