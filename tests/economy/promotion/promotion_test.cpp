#include "core/settings/builtin_settings.h"
#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "economy/promotion/cross_promo_controller.h"
#include "economy/promotion/more_game_dialog.h"
#include "engine/base/screen.h"
#include "engine/net/url.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "host/phone/desktop_phone_side.h"
#include "support/game_test.h"
#include "support/video_clip.h"

namespace vrillo {
namespace {

using testing::ElementsAre;

/// A phone side that has a mini unit ready.
class PromotingPhone : public DesktopPhoneSide {
public:
    // The platform keeps a pointer to this object, so the destructor must take it back. As a
    // member of the fixture it connects before the constructor's body boots the game.
    PromotingPhone() : DesktopPhoneSide(Reach::GameOnly) { Platform::connect(this); }
    ~PromotingPhone() override { Platform::connect(nullptr); }

    // Methods not named here get an empty result.
    CallResult call(std::string_view method, std::span<const std::string> /*arguments*/) override {
        if (method == "LoadHouseAdsMini") ++loads;
        if (method == "GetHouseCPMiniReady") return true;
        return method == "GetCPMiniData" ? CallResult(unit) : CallResult();
    }
    void openLink(const std::string& url) override { links.push_back(url); }

    std::string unit;
    int loads = 0;
    std::vector<std::string> links;
};

class PromotionTest : public GameTest {
protected:
    PromotionTest() {
        writeColourClip(clip);
        Prefs::setInt("introduce_free_shop", 1);
        Prefs::setInt("prefs_claim_daily", 20250115);
        bootWithoutScene();
    }

    void describeUnit(const std::string& link, const std::string& file) {
        // Doubled braces are how fmt writes a single one. Both values go into the JSON unescaped,
        // so neither may contain a quote or a backslash.
        phone.unit =
            fmt::format(R"({{"title":"Kite Club","urlClick":"{}","comApk":"org.kite","filePath":"{}"}})", link, file);
    }
    void openSongbook(int openings) {
        // The number of openings decides whether the tile appears, so it is set before the scene
        // loads.
        Prefs::setInt("AppShowGameOpen", openings);
        Scenes::load(SceneHelper::SN_SONGBOOK);
        wait(3.5);
    }
    // The tile hides by its scale. Halfway through growing or shrinking it does not count as
    // shown.
    static bool tileIsShown() { return CrossPromoController::instance()->tile->localScale().x == 1; }
    static std::string storePage(const std::string& id) {
        return "https://" + builtinSettings().appStoreHost + "/store/apps/details?id=" + id;
    }
    Color colorAtCentreOf(std::string_view name) {
        const Picture picture = capture();
        const Vec2 pixel = Screen::toPixel(object(name)->worldRect().centre());
        // Screen pixels count from the bottom and picture rows from the top.
        return picture.at(static_cast<int>(pixel.x), picture.height - static_cast<int>(pixel.y));
    }
    /// 'r', 'g' or 'b'.
    char videoColour() {
        const Color seen = colorAtCentreOf("MiniUnit/Screen");
        return seen.r > 0.9F ? 'r' : seen.g > 0.9F ? 'g' : seen.b > 0.9F ? 'b' : '?';
    }

    // The space and the %20 are deliberate traps: as a plain path the name must not be decoded,
    // and as a URL it must be encoded and decoded exactly once.
    std::filesystem::path clip = dir / "a clip%20.y4m";
    PromotingPhone phone;
};

TEST_F(PromotionTest, TheTilePlaysItsVideoInALoopFromTheFourthOpening) {
    describeUnit("https://kite.example/get", clip);
    openSongbook(3);
    EXPECT_FALSE(tileIsShown());
    step(2);
    EXPECT_EQ(phone.loads, 0);

    openSongbook(4);
    ASSERT_TRUE(tileIsShown());
    EXPECT_EQ(textOf("MiniUnit/Title"), "Kite Club");
    EXPECT_EQ(phone.loads, 1);

    // Starts the video afresh, so that the readings below begin with its first colour.
    CrossPromoController::instance()->PlayMiniCP(0);
    waitUntil(tileIsShown);
    std::string colours;
    // Readings fall in the middle of each half second. The clip has three colours of half a
    // second, so the fourth reading, at 1.75 seconds, is red again.
    for (int i = 0; i < 5; ++i) {
        wait(0.25);
        colours += videoColour();
        wait(0.25);
    }
    EXPECT_EQ(colours, "rgbrg");

    click("MiniUnit");
    EXPECT_THAT(phone.links, ElementsAre("https://kite.example/get"));
    EXPECT_FALSE(tileIsShown());
}

TEST_F(PromotionTest, AnyLinkButAWebAddressLeadsToTheStorePage) {
    // No link, another scheme, a scheme that merely begins with http, and a text with no scheme at
    // all.
    for (const char* link : {"", "file:///etc/passwd", "httpx://kite.example", "http-helper"}) {
        describeUnit(link, Url::fromPath(clip));
        openSongbook(4);
        EXPECT_NE(videoColour(), '?');
        click("MiniUnit");
        // Emptying the list each time keeps one round's link out of the next.
        EXPECT_THAT(std::exchange(phone.links, {}), ElementsAre(storePage("org.kite"))) << link;
    }
}

TEST_F(PromotionTest, ABrokenVideoIsShownAfterFiveSecondsAndABrokenDescriptionNever) {
    phone.unit = "{";
    openSongbook(4);
    wait(6);
    EXPECT_FALSE(tileIsShown());

    describeUnit("", dir / "missing.mp4");
    CrossPromoController::instance()->PlayMiniCP(1);
    // The call asks for a delay of one second, and a video that will not load is given five more.
    // The tile is therefore due at 6 seconds, between the two checks.
    wait(5.9);
    EXPECT_FALSE(tileIsShown());
    wait(0.3);
    EXPECT_TRUE(tileIsShown());

    click("Footer/Content/Shop");
    wait(1);
    EXPECT_FALSE(tileIsShown());
}

TEST_F(PromotionTest, MoreGamesListsTheConfiguredAppsOnceAndOnlyWhenThereAreAny) {
    RemoteConfig::getInstance().InitConfigPath({});
    openSongbook(1);
    EXPECT_FALSE(findObject("MoreGames"));

    ASSERT_TRUE(Picture(40, 20, Color::hex(0x00FF00)).savePng(dir / "files" / "kite.png"));
    // A valid picture outside the folder, so the third app stays without one because of its path
    // and not because the file is missing.
    ASSERT_TRUE(Picture(4, 2, WHITE).savePng(dir / "outside.png"));
    RemoteConfig::getInstance().InitConfigPath(
        {.server = {}, .ads = {{"org.kite", "kite.png"}, {"org.b&c", "missing.png"}, {"org.d", "../outside.png"}}});
    openSongbook(1);
    const auto dialog = findComponent<MoreGameDialog>();
    dialog->pictureFolder = dir / "files";
    // The second opening must not add the three rows again. The rounds also leave the dialog in
    // different ways, by the back key and by its button.
    for (int opening = 0; opening < 2; ++opening) {
        click("MoreGames");
        wait(0.6);
        waitForNetwork([] { return isVisible("App 1/Picture"); });
        EXPECT_EQ(dialog->content->childCount(), 3);
        EXPECT_GT(colorAtCentreOf("App 1").g, 0.95F);
        EXPECT_FALSE(isVisible("App 2/Picture"));
        EXPECT_FALSE(dialog->content->find("App 3/Picture")->activeSelf());
        click(opening == 0 ? "App 1" : "App 2");
        opening == 0 ? back() : click("Backdrop/Panel/Close");
        wait(0.6);
        EXPECT_FALSE(isVisible("App 1"));
    }
    // The & in the id has to be encoded, or the store would read the rest as another parameter.
    EXPECT_THAT(phone.links, ElementsAre(storePage("org.kite"), storePage("org.b%26c")));
}

}  // namespace
}  // namespace vrillo
