/*
 * Sends requests through the game's HTTP classes to a real server that listens on a thread of its
 * own. The test thread steps the engine until a callback has filled the shared outcome, then
 * compares that text. The server's routes misbehave on purpose, and a hit counter shows how often
 * the client really asked. Replies and failures end up in the same place, failures with their
 * status in front.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <future>

#include "engine/ui/Sprite.h"
#include "framework/file/Base64.h"
#include "framework/http/HttpManager.h"
#include "framework/http/HttpProxy.h"
#include "support/EngineTest.h"

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::StartsWith;
using namespace std::chrono_literals;

namespace {

class HttpThread : public EngineTest, public Object {
protected:
    HttpThread() {
        // Keeps a proxy set in the environment from catching requests meant for the local server.
        setenv("no_proxy", "127.0.0.1", 1);
        // Runs ahead of the routes, so followed redirects and retries count too; Unhandled passes
        // the request on to its route. The counter is atomic because server threads raise it while
        // the test reads it.
        server.set_pre_routing_handler([this](const Request&, Response&) {
            ++hits;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.Post("/echo", [](const Request& in, Response& out) { out.body = in.body; });
        // Sends the request's own header back as the body, so a test can see what the client put
        // in it.
        server.Get("/who", [](const Request& in, Response& out) { out.body = in.get_header_value("CSUM"); });
        server.Get("/broken", [](const Request&, Response& out) { out.status = 500; });
        server.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server.Get("/escape", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        server.Get("/wordy", [](const Request&, Response& out) { out.set_header("X", std::string(5000, 'x')); });
        // Holds the request until the destructor releases it.
        server.Get("/stuck", [this](const Request&, Response&) { _released.wait(); });
        // Promises 100 bytes and then gives none, so the client has a status but the body breaks
        // off.
        server.Get("/cut", [](const Request&, Response& out) {
            out.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        // Sends one byte every 100 ms without end: the connection is never silent for long, yet
        // the reply never completes.
        server.Get("/drip", [](const Request&, Response& out) {
            out.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(100ms);
                return sink.write("x", 1);
            });
        });
        server.Get("/flag.svg", [](const Request&, Response& out) { out.body = "<svg width='30' height='20'/>"; });
        // Binding before the thread starts lets the system choose a free port and makes it known
        // to the tests.
        host = fmt::format("127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        _listening = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpThread() override {
        // Has to come before the stop: a handler still waiting in /stuck would keep the listening
        // thread from ending, and joining it would hang.
        _release.set_value();
        server.stop();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://{}{}", host, path); }

    // Sleeps 1 ms between steps to give the server's threads time. After 20 seconds the assertion
    // leaves just this method, so Await goes on and returns an empty text.
    void RunUntil(const std::function<bool()>& done) {
        for (const auto limit = std::chrono::steady_clock::now() + 20s; !done();) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(1ms);
            Step();
        }
    }

    /// The reply, or the status and description of the failure.
    std::string Await() {
        RunUntil([this] { return outcome.has_value(); });
        // Emptying the outcome makes the next call wait for a new reply instead of seeing this one
        // again.
        return std::exchange(outcome, std::nullopt).value_or("");
    }

    httplib::Server server;
    std::string host;
    std::atomic<int> hits = 0;
    HttpProxy& proxy = HttpProxy::Instance();
    // Has no lock, so both callbacks must run on the thread that calls Step.
    std::optional<std::string> outcome;
    const OnHttpReqCallBack onReply{this, [this](const std::string& text) { outcome = text; }};
    const OnUrlErrorCallBack onFailure{
        this, [this](int status, const std::string& text) { outcome = fmt::format("{} {}", status, text); }};

private:
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    // Declared last so that it is destroyed, and thereby joined, before the server and the promise
    // it uses.
    std::jthread _listening;
};

TEST_F(HttpThread, EveryRequestNamesTheDevice) {
    device.facts = {"42", "马戏", "Model T"};
    proxy.SendGet(Url("/who"), onReply, onFailure, false);
    // The header carries the device's facts as JSON in Base64, which keeps the Chinese name within
    // plain ASCII on the wire.
    EXPECT_EQ(FromBase64(Await()),
              R"({"device_id":"42","device_name":"马戏","device_model":"Model T","bundle_id":"org.example.park"})");
}

TEST_F(HttpThread, PostsInTheClearOrEnciphered) {
    for (const std::string body : {"", "提现"}) {
        for (const bool enciphered : {false, true}) {
            proxy.SendPost(Url("/echo"), body, onReply, onFailure, enciphered);
            // The server echoes the bytes it got, so with the flag set the client must decipher
            // the reply just as it enciphered the body.
            EXPECT_EQ(Await(), body);
        }
    }
}

TEST_F(HttpThread, RetriesOnceOnlyWhenThereWasNoResponse) {
    const struct {
        std::string url;
        std::string failure;
        int expectedHits;
    } cases[] = {
        {Url("/broken"), "502 catch response:", 2},
        {Url("/loop"), "502 catch response:", 10},
        {Url("/escape"), "502 catch response:", 2},
        {Url("/wordy"), "502 catch response:", 2},
        {"http://127.0.0.1:1/", "502 catch response:", 0},
        {Url("/cut"), "200 catch responseStreamReader:", 1},
        {"file:///etc/passwd", "200 catch request:", 0},
        {"http://user:secret@" + host + "/who", "200 catch request:", 0},
        {"", "200 catch request:", 0},
    };
    // Two hits are the first attempt and its retry; the ten on /loop are two attempts of five
    // requests. Nothing reaches this server through port 1. A body that breaks off is not asked
    // for again, as a response had begun, and the last three addresses are refused before anything
    // is sent.
    for (const auto& [url, failure, expectedHits] : cases) {
        hits = 0;
        proxy.SendGet(url, onReply, onFailure, false);
        EXPECT_THAT(Await(), StartsWith(failure)) << url;
        EXPECT_EQ(hits, expectedHits) << url;
    }
}

TEST_F(HttpThread, GivesUpOnASilentServer) {
    // The 50 bounds the wait, so the failure comes long before the limit in RunUntil.
    HttpManager::Instance().SendRequest(Url("/stuck"), onReply, onFailure, 50, "GET");
    EXPECT_THAT(Await(), StartsWith("502 catch response:"));
}

TEST_F(HttpThread, ReadsAnEndlessReplyForSixSecondsAndOnlyOnce) {
    const auto start = std::chrono::steady_clock::now();
    proxy.SendGet(Url("/drip"), onReply, onFailure, false);
    EXPECT_EQ(Await(), "200 catch responseStreamReader:read bytes timeout");
    // Bytes keep arriving, so a limit on silence would not end this; the six seconds apply to the
    // reading as a whole.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 6s);
    EXPECT_EQ(hits, 1);
}

TEST_F(HttpThread, RefusesACertificateThatNobodyVouchesFor) {
    const std::string pem = data.GetPath() / "self-signed.pem";
    // The certificate names the very address that is contacted but is signed by itself, so no
    // known authority stands behind it.
    const std::string sign = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null", pem);
    ASSERT_EQ(std::system(sign.c_str()), 0);
    httplib::SSLServer impostor(pem.c_str(), pem.c_str());
    ASSERT_TRUE(impostor.is_valid());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running()) std::this_thread::yield();

    proxy.SendHttpMessage(fmt::format("https://127.0.0.1:{}/", port), "GET", onReply, onFailure);
    EXPECT_THAT(Await(), testing::AllOf(StartsWith("502 catch response:"), testing::HasSubstr("peer certificate")));
    // The listening thread is joined at the end of the scope and would wait forever without this
    // stop. The check above is therefore an EXPECT, which does not leave early.
    impostor.stop();
}

TEST_F(HttpThread, AReplyThatCannotBeHandledBecomesAFailure) {
    proxy.SendGet(Url("/who"), onReply, onFailure, true);
    // The route answers in the clear while the flag asks for deciphering. The status stays 200,
    // the description is empty and the cause goes to the log.
    EXPECT_EQ(Await(), "200 ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Http Callback Err")));
}

TEST_F(HttpThread, ACallbackMaySendTheNextRequest) {
    // Runs inside the first reply's callback and leaves the outcome empty, so Await keeps stepping
    // until the second reply.
    const auto sendNext = [this](const std::string& text) {
        proxy.SendPost(Url("/echo"), text + " again", onReply, onFailure, false);
    };
    proxy.SendPost(Url("/echo"), "once", {this, sendNext}, onFailure, false);
    EXPECT_EQ(Await(), "once again");
}

TEST_F(HttpThread, DownloadsAPicture) {
    const auto measure = [this](const Sprite& sprite) { outcome = fmt::format("{}", int(sprite.GetSize().x)); };
    HttpManager::Instance().GetTextureByUrl(Url("/flag.svg"), {this, measure});
    EXPECT_EQ(Await(), "30");
}

TEST_F(HttpThread, QuittingCancelsATransferAfterASecond) {
    proxy.SendHttpMessage(Url("/stuck"), "GET", onReply, onFailure);
    // The transfer must have reached the server before Quit, or there would be nothing to cancel.
    RunUntil([this] { return hits > 0; });
    const auto start = std::chrono::steady_clock::now();
    app->Quit();
    EXPECT_THAT(std::chrono::steady_clock::now() - start, testing::AllOf(testing::Ge(1s), testing::Lt(5s)));
}

}  // namespace
