/*
 * Reads the count from the profile at each enabling and from events in between, so a change made
 * while the button was disabled still shows when it returns.
 */
#include "economy/rewards/gift_box_button.h"

#include <fmt/format.h>

#include "core/profile/user.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

constexpr float HIDING_DELAY = 0.5F;

void showCount(Text& label, int count) {
    label.setText(fmt::format("x{}", count));
}

}  // namespace

void GiftBoxButton::onEnable() {
    showCount(*textGiftBox, User::main().giftboxes());
    EventRegister::StartEventListener<GiftBoxChangingEvent>(this);
}

void GiftBoxButton::onDisable() {
    EventRegister::StopEventListener<GiftBoxChangingEvent>(this);
}

void GiftBoxButton::OnEvent(const GiftBoxChangingEvent& newEvent) {
    // A count of 3 reads "x3"; at zero the old text stays until the button goes.
    if (newEvent.giftBox > 0) return showCount(*textGiftBox, newEvent.giftBox);
    tween().delay(HIDING_DELAY, [this] { setInactive(); });
}

}  // namespace vrillo
