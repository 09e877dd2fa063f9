/*
 * Sends real requests to a server on the loopback address and checks what WebGet makes of the
 * answers, good and bad. Finish runs a request to its end, while the tests of owners and polling
 * step the frames themselves and count the requests that the server has seen. The certificate test
 * needs the openssl command.
 */
#include "platform/services/web.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/services/remote_document.h"
#include "support/loopback_server.h"
#include "support/storage_fixture.h"

using testing::HasSubstr;

namespace {

class WebTest : public StorageFixture {
protected:
    LoopbackServer server;
};

TEST_F(WebTest, FetchesABodyThroughARedirect) {
    server.Serve("/here", "meow");
    server.Redirect("/there", "/here");

    const WebResponse response = Finish(WebGet({server.Url("/there")}));

    EXPECT_TRUE(response.success);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, "meow");
}

TEST_F(WebTest, EveryFailureIsAResponse) {
    const std::string localFile = "file://" + (AssetFolder::Path() / "settings.json").string();
    server.ServeCutOff("/cut", "me");
    // One byte more than the bound of 100 set below.
    server.Serve("/large", std::string(101, 'x'));
    server.Redirect("/escape", localFile);
    server.Hold("/slow");

    // The code is the last status that arrived: 0 if there was none, 200 if the body failed after
    // a good start, 302 if the redirect was answered but its target refused. The timeout of 400us
    // is under a millisecond and must not be rounded down to no timeout at all.
    const std::tuple<WebRequest, int, const char*> cases[] = {
        {{LoopbackServer::DeadUrl()}, 0, "connect"},
        {{server.Url("/missing")}, 404, "404"},
        {{server.Url("/cut")}, 200, "partial"},
        {{.url = server.Url("/large"), .maxBytes = 100}, 200, "larger than 100"},
        {{.url = server.Url("/slow"), .timeout = 50ms}, 0, "Timeout"},
        {{.url = server.Url("/slow"), .timeout = 400us}, 0, "Timeout"},
        {{localFile}, 0, "protocol"},
        {{server.Url("/escape")}, 302, "protocol"},
    };
    for (const auto& [request, code, error] : cases) {
        const WebResponse response = Finish(WebGet(request));
        EXPECT_FALSE(response.success) << request.url;
        EXPECT_EQ(response.responseCode, code) << request.url;
        EXPECT_THAT(response.error, HasSubstr(error));
    }
}

TEST_F(WebTest, RefusesACertificateThatNobodyVouchesFor) {
    // The certificate names the right address but is signed by itself, so trust is the one thing
    // it lacks.
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout key -out certificate 2>/dev/null",
        temp.Path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    LoopbackServer impostor(temp.Path() / "certificate", temp.Path() / "key");
    impostor.Serve("/", "meow");

    EXPECT_THAT(Finish(WebGet({impostor.Url("/")})).error, HasSubstr("certificate"));
    // The connection is given up before the request is sent, so the server never learns the path.
    EXPECT_EQ(impostor.RequestsFor("/"), 0);
}

// The url is taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary would dangle.
Task<> Fetch(TaskOwner&, std::string url) { co_await WebGet({url}); }

TEST_F(WebTest, FramesGoOnDuringARequestAndItEndsWithItsOwner) {
    server.Hold("/slow");
    TaskOwner owner;
    const Task<> fetch = Fetch(owner, server.Url("/slow"));
    ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/slow") == 1; }));

    owner.EndTasks();
    // The answer is released only after the owner has ended its tasks, so a fetch that still
    // resumed would finish within the next second.
    Step();
    server.Release();
    StepFor(1s);

    EXPECT_FALSE(fetch.IsFinished());
}

TEST_F(WebTest, TheRemoteDocumentIsDeliveredOncePerChange) {
    settings.remoteDocumentUrl = server.Url("/version.json");
    settings.remotePollSeconds = 0.01;
    Clock::SetTimeScale(0);
    std::vector<DocumentSnapshot::TextMap> delivered;
    PolledRemoteDocument document;
    document.Listen([&](const DocumentSnapshot& snapshot) { delivered.push_back(snapshot.maps.at("map")); });

    // Nested 100,000 deep, which a parser that recurses without a limit would not survive.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {std::string(R"({"map": {"a": "x"}})"), std::string("<html>"), std::string(R"({ "map": { "a": "x" } })"),
          R"({"map": {"a": 7, "b": )" + deep + "}}"}) {
        server.Serve("/version.json", text);
        const int polls = server.RequestsFor("/version.json");
        // The count is taken after the new text is in place, so both further requests get that
        // text, and the second leaves time for the first answer to be handled.
        ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/version.json") >= polls + 2; }));
    }

    // Four texts give two deliveries: the page is no document, the third differs from the first
    // only in its spaces, and the last gives the number 7 as text and leaves out the nested value.
    EXPECT_EQ(delivered, (std::vector<DocumentSnapshot::TextMap>{{{"a", "x"}}, {{"a", "7"}}}));
}

}  // namespace
