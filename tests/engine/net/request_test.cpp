/*
 * Runs requests against a server on this machine and against local files. A request advances while
 * frames are stepped, so the tests step until it is done or has reached some state, and then look
 * at its status, text or error. The server's list of received requests shows the other side. The
 * address functions are tested without a server.
 */
#include "engine/net/request.h"

#include <gmock/gmock.h>

#include "engine/net/url.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/shell.h"

namespace vrillo {
namespace {

using testing::HasSubstr;

class RequestTest : public EngineTest {
protected:
    // Gives up after 2000 frames, so that a request that hangs fails the test instead of blocking
    // it. ASSERT_TRUE leaves just this function; the caller carries on after a failure.
    void stepUntil(const std::function<bool()>& reached) {
        for (int frame = 0; frame < 2000 && !reached(); ++frame) step();
        ASSERT_TRUE(reached());
    }

    Request finished(Request request) {
        stepUntil([&] { return request.done(); });
        return request;
    }

    LoopbackServer server;
};

TEST(Url, EncodesAndDecodes) {
    EXPECT_EQ(Url::encode("a b/ü?#%~"), "a%20b%2F%C3%BC%3F%23%25~");
    EXPECT_EQ(Url::encodePath("songs/Ode to Joy.mp3"), "songs/Ode%20to%20Joy.mp3");
    // Both cases of hex digits are read, while an escape that is malformed or cut short stays as
    // it is.
    EXPECT_EQ(Url::decode("%41%c3%bc%zz%4"), "Aü%zz%4");
    EXPECT_EQ(Url::toPath("FILE://localhost/a%20b"), "/a b");
    for (const char* address : {"file://host/a", "http:///a", "/a", "file:///a%00b"})
        EXPECT_FALSE(Url::toPath(address));
}

TEST_F(RequestTest, GetsThroughARedirectAndPosts) {
    // The length is given because the string would otherwise end at its zero byte.
    const std::string binary("a\0b", 3);
    server.serve("/old", {{.status = 302, .location = "/new"}});
    server.serveText("/new", binary);
    const Request got = finished(Request::get(server.url("/old")));
    EXPECT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(got.text(), binary);

    EXPECT_EQ(finished(Request::post(server.url("/new"), binary, {"Content-Type: application/json"})).status(), 200);
    const auto sent = server.received().back();
    EXPECT_EQ(sent.method + " " + sent.contentType + " " + sent.body, "POST application/json " + binary);
}

TEST_F(RequestTest, ShowsProgressWhileAnotherIsDropped) {
    server.serve("/slow", {{.body = std::string(1000, 'x'), .stallAfter = 250}});
    const Request request = Request::get(server.url("/slow"));
    std::optional dropped = Request::get(server.url("/slow"));
    stepUntil([&] { return request.progress() > 0 && dropped->progress() > 0; });
    // The server stalls after 250 of 1000 bytes.
    EXPECT_EQ(request.progress(), 0.25F);
    EXPECT_FALSE(request.done());

    dropped.reset();
    // These are the remaining 750 bytes. They must still arrive after the other request to the
    // same address has been dropped.
    server.allow(750);
    stepUntil([&] { return request.ok(); });
    EXPECT_EQ(request.body().size(), 1000);
}

TEST_F(RequestTest, AFileArrivesWithTheNextFrame) {
    // Percent, hash, question mark and space would each be misread in an address, so the file is
    // found only if the path was encoded.
    const auto path = dir / "100% #1?.txt";
    ASSERT_TRUE(writeFile(path, asBytes("content")));
    const Request request = Request::get(Url::fromPath(path));
    EXPECT_FALSE(request.done());
    step();
    EXPECT_TRUE(request.ok());
    EXPECT_EQ(request.text(), "content");
}

TEST_F(RequestTest, EveryFailureEndsWithAReason) {
    ASSERT_TRUE(writeFile(dir / "secret", asBytes("secret")));
    server.serve("/broken", {{.status = 500, .body = "sorry"}});
    server.serve("/cut", {{.body = std::string(1000, 'x'), .cutOffAfter = 500}});
    server.serve("/loop", {{.status = 302, .location = "/loop"}});
    // A redirect from a server must not reach local files; the loop below compares each text with
    // this file's content.
    server.serve("/to-file", {{.status = 302, .location = Url::fromPath(dir / "secret")}});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string nobodyListens = LoopbackServer().url();

    for (const std::string& address :
         {server.url("/missing"), server.url("/broken"), server.url("/cut"), server.url("/loop"),
          server.url("/to-file"), nobodyListens, Url::fromPath(dir / "missing"), Url::fromPath(dir.path()),
          std::string("file:///dev/zero"), std::string("ftp://127.0.0.1/a"), std::string("127.0.0.1/a"),
          std::string()}) {
        const Request request = finished(Request::get(address));
        EXPECT_FALSE(request.ok()) << address;
        EXPECT_NE(request.error(), "") << address;
        EXPECT_NE(request.text(), "secret") << address;
    }
    EXPECT_FALSE(finished(Request::post(Url::fromPath(dir / "secret"), "other")).ok());
}

TEST_F(RequestTest, RefusesACertificateThatNobodyVouchesFor) {
    // Makes a certificate signed by its own key and appends that key, so that the server needs one
    // file for both.
    ASSERT_EQ(runShell(dir.path(),
                       "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
                       "-keyout key.pem -out own.pem 2>&1 && cat key.pem >> own.pem")
                  .exitCode,
              0);
    LoopbackServer impostor(dir / "own.pem");
    impostor.serveText("/", "content");
    EXPECT_THAT(finished(Request::get(impostor.url())).error(), HasSubstr("certificate"));
    // The connection must fail before the request itself is sent, or its content would already
    // have reached the impostor.
    EXPECT_TRUE(impostor.received().empty());
}

}  // namespace
}  // namespace vrillo
