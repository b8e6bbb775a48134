/*
 * Checks small helpers for lists, hashes, folders, codes, screen shape, file loading and store
 * links. The cases are independent of each other and mostly compare a result with a fixed value.
 * Those that touch files use the data folder or the built-in folder, and the loading case needs
 * frames to pass before its callbacks have run.
 */
#include "core/util/utils.h"

#include <set>

#include "core/settings/builtin_settings.h"
#include "core/settings/constant.h"
#include "core/util/date_time_helper.h"
#include "core/util/device.h"
#include "core/util/load_from_path.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using Utilities = EngineTest;

TEST_F(Utilities, SlicesIncludeTheirEndSoASampleHoldsOneMore) {
    const std::vector ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Utils::stringify(Utils::slice(ten, 2, 4)), "[2, 3, 4]");
    // A sample of n holds n + 1 items, with at least one and at most the whole list, so 6 gives 7,
    // -1 gives 1 and 99 gives 10. Counting through a set also shows that no item is picked twice.
    for (const auto& [n, count] : {std::pair{6, 7U}, {0, 1U}, {-1, 1U}, {10, 10U}, {99, 10U}}) {
        const auto picked = Utils::sample(ten, n);
        EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), count) << n;
    }
    // Even when the whole list is taken, its order has to change.
    EXPECT_NE(Utils::sample(ten, 10), ten);
    EXPECT_EQ(Utils::stringify(Utils::sample(std::vector<int>(), 3)), "[]");
}

TEST_F(Utilities, Md5AgreesWithMd5sum) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(Utilities, FoldersStayInsideTheDataFolder) {
    Utils::ensureFolderExists("songs/new");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "songs/new"));
    // A path that climbs out of the data folder creates nothing.
    Utils::ensureFolderExists("../vrillo-escaped");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "../vrillo-escaped"));
}

TEST_F(Utilities, CodesForDatesAndLanguages) {
    // The digits are year, month and day: 2031 * 10000 + 3 * 100 + 5.
    EXPECT_EQ(DateTimeHelper::dateToNumber(std::chrono::year(2031) / 3 / 5), 20310305);
    // Hebrew and Indonesian use the older codes IW and IN, and a language without a code of its
    // own here becomes EN.
    for (const auto& [iso, code] : {std::pair{"de", "DE"}, {"he", "IW"}, {"id", "IN"}, {"be", "BY"}, {"sw", "EN"}}) {
        EXPECT_EQ(Utils::gameLanguageCode(iso), code);
    }
}

TEST_F(Utilities, TheCanvasGrowsToTheScreensShape) {
    // The canvas starts from 1080 by 1920 and grows along one side. For 1536 by 2048 the smaller
    // scale is 2048 / 1920 = 1.067, so the height stays at 1920 and the width becomes 1536 / 1.067
    // = 1440.
    for (const auto& [screen, canvas] :
         {std::pair{Vec2(1080, 2340), Vec2(1080, 2340)}, {Vec2(1536, 2048), Vec2(1440, 1920)}}) {
        engine.emplace(EngineOptions{dataDir(), screen});
        EXPECT_NEAR(Device::get().expandedWidth, canvas.x, 0.01);
        EXPECT_NEAR(Device::get().expandedHeight, canvas.y, 0.01);
    }
}

TEST_F(Utilities, ALocalFileArrivesAsWhatWasAskedForOrEmpty) {
    std::vector<LoadedFile> files;
    // The same picture is requested as three types. As audio it cannot be decoded, but the
    // callback must still come, with an empty clip.
    for (const TypeDownload type : {TypeDownload::Image, TypeDownload::Audio, TypeDownload::File}) {
        Routines::start(Owner::game(), Utils::loadFromPath(type, builtinDir() / "bgs1.png", [&files](LoadedFile file) {
                            files.push_back(std::move(file));
                        }));
    }
    // The routines write into the local list through a reference, so they have to finish before
    // the test ends.
    step(2);
    ASSERT_EQ(files.size(), 3);
    EXPECT_FALSE(files[0].picture.empty());
    EXPECT_FALSE(files[1].clip);
    EXPECT_EQ(files[2].bytes, readFile(builtinDir() / "bgs1.png"));
}

TEST_F(Utilities, OnlyAGameWithAStorePageHasALinkToShare) {
    // An appId alone is not enough: without a store page both links stay empty. With a page, the
    // share link is that page and the store link is built from the appId.
    Constant::initPlatformBaseConstants({.appId = "org.x"});
    EXPECT_EQ(Constant::get().LINK_SHARE + Constant::get().STORE_URL, "");
    Constant::initPlatformBaseConstants({.storePage = "https://store.example/x", .appId = "org.x"});
    EXPECT_EQ(Constant::get().LINK_SHARE, "https://store.example/x");
    EXPECT_EQ(Constant::get().STORE_URL, "market://details?id=org.x");
}

}  // namespace
}  // namespace vrillo
