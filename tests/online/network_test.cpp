/*
 * Runs the helpers for requests, region, pictures, reachability and language files against a
 * loopback HTTP server, and compares what they store or show with what the server was asked. A
 * test serves its reply first and then starts the call; where the answer comes later, it waits on
 * a condition that the answer fulfils. Counts of received requests come last, because they also
 * prove which requests were never sent. GoogleTest builds the fixture anew for each test, so the
 * server and its counts start afresh.
 */
#include "core/localisation/phrase.h"
#include "engine/ui/image.h"
#include "online/client/language_update.h"
#include "online/net/network_image.h"
#include "online/net/network_request.h"
#include "online/net/network_utils.h"
#include "online/net/region_helper.h"
#include "online/online_test.h"
#include "support/loopback_server.h"

namespace vrillo {
namespace {

class NetworkTest : public OnlineTest {
protected:
    static Handle<Component> makeHost() { return Scenes::mainRoot()->addChild("Host")->add<Component>(); }

    Handle<Image> loadPicture(const std::string& path, const std::string& filename) {
        const Object object = Scenes::mainRoot()->addChild("Picture");
        const auto image = object->add<Image>();
        object->add<NetworkImage>()->load({server.url(path), filename, "avatars/", "icons/user"});
        return image;
    }

    // The height is fixed, so the width alone tells a test which picture has arrived.
    static std::string png(int width) { return std::string(asText(Picture(width, 2, WHITE).encodePng())); }

    LoopbackServer server;
};

TEST_F(NetworkTest, AGetAnswersLaterThroughTheHandlersOfItsOutcome) {
    server.serveText("/ok", "hello");
    server.serve("/broken", {{.status = 500, .body = "sorry"}});
    std::vector<std::string> heard;
    for (const std::string& url : {server.url("/ok"), server.url("/broken"), std::string("nonsense")}) {
        // A failure calls two handlers, but the wait ends at the first new entry. Both must
        // therefore run before the wait looks again, or the last "plain" would be missing below.
        const std::size_t before = heard.size();
        NetworkRequest::sendGetRequest(makeHost(), url)
            .OnSuccess([&](const std::string& body) { heard.push_back(body); })
            .OnError([&](const std::string& reason, const std::string& body) {
                heard.push_back(reason.empty() ? "?" : "error " + body);
            })
            .OnError([&] { heard.emplace_back("plain"); });
        waitForNetwork([&] { return heard.size() > before; });
    }
    EXPECT_THAT(heard, ElementsAre("hello", "error sorry", "plain", "error ", "plain"));
}

TEST_F(NetworkTest, TheRegionLookupAlwaysCompletesAndStoresOnlyAKnownCountry) {
    const auto lookUp = [this](int status, std::string body) {
        server.serve("/jsonp", {{.status = status, .body = std::move(body)}});
        bool complete = false;
        RegionHelper::detectCountryx(makeHost(), server.url(""), [&complete] { complete = true; });
        waitForNetwork([&complete] { return complete; });
        return RegionHelper::getCountryCode() + RegionHelper::getCountryName();
    };
    // In turn: nothing, an unclosed bracket, a number for an object, an object without an address,
    // and a country that is not known.
    for (const char* useless :
         {"", "(", "(42)", "({})", R"(({"address":{"country":"Nowhere","country_code":"XX"}}))"}) {
        EXPECT_EQ(lookUp(200, useless), "") << useless;
    }
    const std::string portugal = R"(({"address":{"country":"Portugal","country_code":"PT"}}))";
    // The refused status goes before the accepted one, since a stored Portugal would stay and
    // spoil a check for "".
    EXPECT_EQ(lookUp(503, portugal), "");
    EXPECT_EQ(lookUp(200, portugal), "ptPortugal");
}

TEST_F(NetworkTest, PicturesAreFetchedInTurnAndOnlyOnce) {
    server.serve("/slow", {{.body = png(3), .stallAfter = 8}});
    server.serveText("/next", png(5));
    const auto first = loadPicture("/slow", "a.png");
    // Waits behind the stalled picture and is destroyed before its turn, so /never must not reach
    // the server.
    const auto dropped = loadPicture("/never", "b.png");
    const auto last = loadPicture("/next", "c.png");
    waitForNetwork([this] { return !server.received().empty(); });
    // Gives a second request time to show up, if the pictures were not fetched in turn.
    step(5);
    EXPECT_EQ(server.received().size(), 1U);
    EXPECT_EQ(last->sprite, Sprites::get("icons/user"));

    first->object()->destroy();
    dropped->object()->destroy();
    step();
    server.allow(1000);
    waitForNetwork([last] { return last->sprite.size.x == 5; });
    // No frame runs between the call and the check, so the sprite must come from what is already
    // stored.
    EXPECT_EQ(loadPicture("/next", "c.png")->sprite.size.x, 5);
    EXPECT_EQ(server.received().size(), 2U);
}

TEST_F(NetworkTest, AFailedPictureOrAnEscapingNameWritesNothing) {
    server.serveText("/text", "not a picture");
    server.serveText("/good", png(5));
    const auto broken = loadPicture("/text", "text.png");
    loadPicture("/missing", "missing.png");
    loadPicture("/good", "../../escaped.png");
    // Needs its own case: joined to a folder with std::filesystem's / operator, an absolute path
    // replaces the folder.
    loadPicture("/good", (dir.path() / "escaped.png").string());
    // Pictures are fetched in turn, so once this one shows, those before it are done with.
    const auto good = loadPicture("/good", "good.png");
    waitForNetwork([good] { return good->sprite.size.x == 5; });

    EXPECT_EQ(broken->sprite, Sprites::get("icons/user"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir() / "avatars"), {}), 1);
    EXPECT_EQ(server.received().size(), 3U);
}

TEST_F(NetworkTest, AHostIsReachableWhenItsPageBeginsWithTheMarker) {
    const auto reachable = [this](int status, std::size_t offset) {
        server.serve("/", {{.status = status, .body = std::string(offset, ' ') + "schema.org/WebPage"}});
        return NetworkUtils::isHostAvaiable(server.url());
    };
    // The marker has 18 characters: after 62 spaces it ends at character 80, the last one read,
    // and after 63 it is cut off.
    EXPECT_TRUE(reachable(200, 62));
    EXPECT_FALSE(reachable(200, 63));
    EXPECT_FALSE(reachable(299, 0));
    EXPECT_TRUE(reachable(200, 0));
    // The page served last is 18 characters long, so the length of 80 is fixed and does not follow
    // the page.
    EXPECT_EQ(NetworkUtils::GetHtmlFromUri(server.url()).size(), 80U);
}

TEST_F(NetworkTest, ANewerLanguageFileIsFetchedOnceAndCannotLeaveItsFolder) {
    server.serveText("/en", "ok = Righto");
    backend->result("getLanguageRevision",
                    fmt::format(R"([{{"revision":2,"languageCode":"../../x","file":{{"url":"{0}"}}}},
        {{"revision":2,"languageCode":"en","file":{{"url":"{0}"}}}}])",
                                server.url("/en")));
    LanguageUpdate::checkUpdateLanguageFile();
    waitForNetwork([] { return tr("ok"_phrase) == "Righto"; });

    LanguageUpdate::checkUpdateLanguageFile();
    Calendar::set(Calendar::now() + std::chrono::hours(25));
    LanguageUpdate::checkUpdateLanguageFile();
    settle();
    // Three checks make two calls: the repeat at once is skipped, and the one 25 hours later asks
    // again but finds revision 2 already fetched.
    EXPECT_EQ(backend->calls().size(), 2U);
    EXPECT_EQ(server.received().size(), 1U);
}

}  // namespace
}  // namespace vrillo
