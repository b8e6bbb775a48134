/*
 * Holds the ball catalogue in shared state and keeps ownership in two places: the records'
 * `isActive` and one preference per ball. `initialize` carries the saved values into the records
 * on offer, and the setters then write both. The remote pricing flag decides which records are on
 * offer and is read at each call, so it should be known before `initialize` runs.
 */
#include "gameplay/ball/ball_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/app/upward.h"
#include "core/settings/remote_config.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"

namespace vrillo::BallHelper {
namespace {

// The id is appended, as in "prefs_ball_isactive_104". Another prefix would lose the ownership
// already saved.
constexpr const char* PREFS_KEY_BALL_ISACTIVE = "prefs_ball_isactive_";
constexpr const char* PREFS_KEY_CURRENT_BALL_ID = "prefs_current_ball";

// Both ends are included, and `makeBalls` must have a record for each id between them.
constexpr int FIRST_EGG_ID = 104;
constexpr int LAST_EGG_ID = 113;
constexpr int FREE_EGG_ID = 109;
constexpr int EGG_PRICE = 50;

// The order of the rows is the order on offer, so ids are neither sorted nor without gaps. They
// are part of saved preference keys: an id must stay with its ball. `isActive` is left out and
// starts false.
std::vector<BallData> makeBalls() {
    return {
        {0, "Orange Strip", 0, "graystripes-orange", "graystripes-orange", 0},
        {1, "Blur Dot Red", 20, "blurdot_red", "blurdot_red", 0},
        {2, "Day Brush Lime", 20, "drybrush-limegreen", "drybrush-limegreen", 0},
        {3, "Purple Strip", 30, "graystripes-lightpurple", "graystripes-lightpurple", 0},
        {4, "Orange IncScape", 30, "inksplatter-orange", "inksplatter-orange", 0},
        {5, "Yellow IncScape", 30, "inksplatter-yellow", "inksplatter-yellow", 0},
        {6, "Tenis Ball", 30, "tenis_ball", "tenis_ball", 0},
        {49, "Candy Ball", 50, "candy", "candy", 0},
        {50, "Blue Rock", 50, "rock_blue", "rock_blue", 1},
        {51, "Basketball", 40, "basketball", "basketball", 3},
        {52, "Red Vrilloed", 0, "vrillo_red", "vrillo_red", 0},
        {53, "Green Maze", 30, "maze_green", "maze_green", 2},
        {33, "Green Star", 30, "green_star", "green_star", 2},
        {113, "Easter Ball 13", 0, "Easter49", "easter_13", 0},
        {34, "Lava Ball", 50, "lava_ball", "lava_ball", 1},
        {54, "Watermelon", 50, "watermelon", "watermelon", 1},
        {107, "Easter Ball 7", 30, "Easter41", "easter_7", 3},
        {35, "Baseball", 40, "baseball", "baseball", 3},
        {104, "Easter Ball 4", 30, "Easter37", "easter_4", 3},
        {105, "Easter Ball 5", 30, "Easter38", "easter_5", 3},
        {36, "Blue Ball 2", 0, "blue_ball_2", "blue_ball_2", 0},
        {37, "Fired Rock", 50, "rock_fire", "rock_fire", 2},
        {38, "Green Rock", 40, "rock_green", "rock_green", 3},
        {39, "Blue Ball 1", 40, "blue_ball_1", "blue_ball_1", 1},
        {112, "Easter Ball 12", 30, "Easter47", "easter_12", 2},
        {108, "Easter Ball 8", 30, "Easter42", "easter_8", 1},
        {40, "Red Line", 0, "default", "default", 0},
        {41, "Tenis Ball", 40, "tenis_ball", "tenis_ball", 2},
        {111, "Easter Ball 11", 30, "Easter45", "easter_11", 1},
        {106, "Easter Ball 6", 30, "Easter40", "easter_6", 1},
        {42, "Brown Rock", 50, "rock_brown", "rock_brown", 3},
        {110, "Easter Ball 10", 30, "Easter44", "easter_10", 2},
        {43, "Green Ball", 40, "green_ball", "green_ball", 3},
        {44, "Yellow Maze", 50, "maze_yellow", "maze_yellow", 1},
        {11, "Pool Ball 15 ", 30, "pool_15", "pool_15", 2},
        {109, "Easter Ball 9", 50, "Easter43", "easter_9", 1},
    };
}

// Points into the given list, so changes through the result reach the catalogue itself.
BallData* findBall(std::span<BallData> balls, int id) {
    const auto found = std::ranges::find(balls, id, &BallData::id);
    return found == balls.end() ? nullptr : &*found;
}

/// The Easter balls again, at prices of their own.
std::vector<BallData> makeEggs(std::span<BallData> balls) {
    std::vector<BallData> eggs;
    for (int id = FIRST_EGG_ID; id <= LAST_EGG_ID; ++id) {
        // Dereferenced unchecked: an id missing from the list would be a null pointer here.
        eggs.push_back(*findBall(balls, id));
        // Replaces the price of the copy alone: ball 109 costs 50 in the main list and 0 as an
        // egg, ball 113 the other way round.
        eggs.back().diamondSpent = id == FREE_EGG_ID ? 0 : EGG_PRICE;
    }
    return eggs;
}

// Members are initialised in the order of declaration, and the other two copy from `balls`, so it
// must come first. The copies are independent: a change to one record does not show in its twins.
struct Catalogue {
    std::vector<BallData> balls = makeBalls();
    std::vector<BallData> newPrice = balls;
    std::vector<BallData> eggs = makeEggs(balls);
};

}  // namespace

std::span<BallData> ballList() {
    return state<Catalogue>().balls;
}

std::span<BallData> ballListNewPrice() {
    return state<Catalogue>().newPrice;
}

std::span<BallData> eggList() {
    return state<Catalogue>().eggs;
}

std::vector<BallData*> getListBallData() {
    std::vector<BallData*> offered;
    const auto offer = [&offered](std::span<BallData> balls) {
        for (BallData& ball : balls) offered.push_back(&ball);
    };
    // The old pricing offers ids 104 to 113 twice, once from each list.
    if (RemoteConfig::getInstance().getConfigNewPricing()) {
        offer(ballListNewPrice());
    } else {
        offer(ballList());
        offer(eggList());
    }
    return offered;
}

// The main list wins, so an Easter id gives the record with the main list's price, whichever
// pricing is in force.
BallData* getPrefabNameById(int id) {
    BallData* ball = findBall(ballList(), id);
    return ball != nullptr ? ball : findBall(eggList(), id);
}

void initialize() {
    // Sets flags but never clears one. The default ball counts as owned without a saved value.
    for (BallData* ball : getListBallData()) {
        if (ball->id == DEFAULT_BALL_ID || Prefs::getInt(getBallPrefKey(ball->id), 0) == 1) ball->isActive = true;
    }
}

std::string getBallPrefKey(int id) {
    return fmt::format("{}{}", PREFS_KEY_BALL_ISACTIVE, id);
}

void setActive(BallData& ball) {
    // Set directly as well, since the record passed in need not be among those on offer.
    ball.isActive = true;
    // Under the old pricing an egg is on offer twice, and must not be sold again.
    for (BallData* offered : getListBallData()) offered->isActive |= offered->id == ball.id;
    Prefs::setInt(getBallPrefKey(ball.id), 1);
    Prefs::save();
    Upward::online().addPurchasedBall(ball.id);
}

void setActiveInLocal(std::span<const int> ids) {
    // An id without a record is still stored, so `initialize` will find it owned once the
    // catalogue has it. Balls not in the list keep their state.
    for (const int id : ids) {
        Prefs::setInt(getBallPrefKey(id), 1);
        if (BallData* ball = getPrefabNameById(id)) ball->isActive = true;
    }
}

void setInactiveInLocal(BallData& ball) {
    // The default ball cannot be taken away, so there is always one to fall back on.
    if (ball.id == DEFAULT_BALL_ID) return;
    ball.isActive = false;
    Prefs::setInt(getBallPrefKey(ball.id), 0);
}

int getCurrentBallId() {
    return Prefs::getInt(PREFS_KEY_CURRENT_BALL_ID, DEFAULT_BALL_ID);
}

// The id is not checked here. `Player` shows the default ball when no record matches.
void setCurrentBallId(int id) {
    Prefs::setInt(PREFS_KEY_CURRENT_BALL_ID, id);
    Prefs::save();
}

}  // namespace vrillo::BallHelper
