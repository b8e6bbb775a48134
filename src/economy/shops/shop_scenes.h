#pragma once

namespace vrillo::ShopScenes {

inline constexpr const char* BALL_SHOP = "Scene/Shop";
inline constexpr const char* CONFIRM_BUY = "Scene/DialogConfirmBuyBall";
inline constexpr int BALL_COLUMNS = 2;

/// The ball shop, the free shop, the offer after a try-out and the light behind the current ball.
void registerAll();

}  // namespace vrillo::ShopScenes
