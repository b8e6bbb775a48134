#pragma once

#include <cstdint>
#include <string_view>

/// The one road for changes of the diamond balance, and the price of a continue.
namespace vrillo::Diamond {

inline constexpr int DEFAULT_DIAMOND_NEED_CONTINUE = 5;

/// Refuses a debit above the balance. The caller refreshes the visible counters.
bool updateUserDiamond(int amount);

/// Sets the first price of a continue; later calls do nothing.
void init();
int diamondNeedToContinue();
bool canContinueWithDiamond();
void resetDiamondNeedContinue();
/// Doubles the price.
void updateDiamondNeedContinue();

/// The analytics hook for earned diamonds. Nothing is sent.
inline void logEventCurrencyIncome(std::string_view /*source*/, std::int64_t /*amount*/) {}

}  // namespace vrillo::Diamond
