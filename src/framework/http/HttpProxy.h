#pragma once

#include <string>

#include "framework/file/ZellEncryptCenter.h"
#include "framework/http/RequestInfo.h"
#include "framework/singleton/MonoSingleton.h"

inline namespace ZellHttp {

/// How the game talks to a server. Replies come in a later frame. Either callback may be null, and with `needEncrypt`
/// both directions pass through the save's cipher.
class HttpProxy : public MonoSingleton<HttpProxy> {
public:
    void SendGet(const std::string& url, OnHttpReqCallBack func, OnUrlErrorCallBack fail_func, bool needEncrypt);
    void SendPost(const std::string& url, const std::string& data, OnHttpReqCallBack func, OnUrlErrorCallBack fail_func,
                  bool needEncrypt);
    void SendHttpMessage(const std::string& url, const std::string& requestType, OnHttpReqCallBack func,
                         OnUrlErrorCallBack fail_func);
    std::string TranslateMemoryStream(const std::string& stream, bool needDecrypt) const;

    /// The real time of the last POST.
    float sendTime = 0;
    /// The last POST and its reply, both in the clear. The reply is empty until it comes.
    const std::string& sendData() const { return _sendData; }
    const std::string& receiveData() const { return _receiveData; }

protected:
    void Start() override;
    void Update() override;
    void OnQuit() override;

private:
    /// A callback that takes the body and gives `func` its text.
    OnHttpReqCallBack Translating(OnHttpReqCallBack func, bool needDecrypt);

    ZellEncryptCenter _encryptCenter;
    std::string _sendData;
    std::string _receiveData;
};

}  // namespace ZellHttp
