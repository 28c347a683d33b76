#include "framework/http/HttpProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/http/HttpManager.h"

namespace {

constexpr int kLongTimeOut = 10000;

}  // namespace

void HttpProxy::SendGet(const std::string& url, OnHttpReqCallBack func, OnUrlErrorCallBack fail_func,
                        bool needEncrypt) {
    try {
        HttpManager::Instance().SendRequest(url, Translating(std::move(func), needEncrypt), std::move(fail_func),
                                            HttpManager::DEFAULT_TIME_OUT, "GET");
    } catch (const std::exception& failure) {
        Log::Info("Http Get, url :{0}, Exception :{1}", url, failure.what());
    }
}

void HttpProxy::SendPost(const std::string& url, const std::string& data, OnHttpReqCallBack func,
                         OnUrlErrorCallBack fail_func, bool needEncrypt) {
    sendTime = static_cast<float>(Time::RealtimeSinceStartup());
    _sendData = data;
    _receiveData.clear();
    const auto receive = [this, func = std::move(func)](const std::string& text) {
        _receiveData = text;
        func(text);
    };
    try {
        HttpManager::Instance().SendRequest(url, Translating({this, receive}, needEncrypt), std::move(fail_func),
                                            kLongTimeOut, "POST", needEncrypt ? _encryptCenter.Encode(data) : data);
    } catch (const std::exception& failure) {
        Log::Error("Http Post, url :{0}, Exception : {1}", url, failure.what());
    }
}

void HttpProxy::SendHttpMessage(const std::string& url, const std::string& requestType, OnHttpReqCallBack func,
                                OnUrlErrorCallBack fail_func) {
    try {
        HttpManager::Instance().SendRequest(url, std::move(func), std::move(fail_func), kLongTimeOut, requestType);
    } catch (const std::exception& failure) {
        Log::Error("Http Send, url :{0}, Exception :{1}", url, failure.what());
    }
}

std::string HttpProxy::TranslateMemoryStream(const std::string& stream, bool needDecrypt) const {
    return needDecrypt ? _encryptCenter.Decode(stream) : stream;
}

void HttpProxy::Start() {
    HttpManager::Instance().Start();
}

void HttpProxy::Update() {
    HttpManager::Instance().Update();
}

void HttpProxy::OnQuit() {
    HttpManager::Instance().Stop();
}

OnHttpReqCallBack HttpProxy::Translating(OnHttpReqCallBack func, bool needDecrypt) {
    return {this, [this, func = std::move(func), needDecrypt](const std::string& body) {
                func(TranslateMemoryStream(body, needDecrypt));
            }};
}
