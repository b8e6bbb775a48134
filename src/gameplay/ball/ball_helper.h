#pragma once

#include <span>
#include <string>
#include <vector>

namespace vrillo {

/// One ball skin.
struct BallData {
    int id = 0;
    std::string ballName;
    /// The price in diamonds; a ball priced 0 is earned with an advert.
    int diamondSpent = 0;
    /// Its picture is "balls/preview/" and this.
    std::string iconName;
    /// Its model is "balls/" and this.
    std::string prefabName;
    /// Rarity, 0 to 3.
    int ballClass = 0;
    /// Owned.
    bool isActive = false;
};

/// The ball catalogue, and which balls the player owns. The records never move, so pointers to them stay good.
namespace BallHelper {

inline constexpr int DEFAULT_BALL_ID = 0;

std::span<BallData> ballList();
std::span<BallData> ballListNewPrice();
std::span<BallData> eggList();
/// The balls on offer under the pricing in force, in the shop's order.
std::vector<BallData*> getListBallData();
/// Null when no ball has this id.
BallData* getPrefabNameById(int id);

/// Reads which of the balls on offer are owned.
void initialize();
std::string getBallPrefKey(int id);
/// The ball was bought or won: saves that and tells the server.
void setActive(BallData& ball);
/// Takes over the server's list, without saving.
void setActiveInLocal(std::span<const int> ids);
void setInactiveInLocal(BallData& ball);

int getCurrentBallId();
void setCurrentBallId(int id);

}  // namespace BallHelper

}  // namespace vrillo
