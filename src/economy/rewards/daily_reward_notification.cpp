/*
 * Keeps the daily-reward badge in step with the stored claims. The badge registers itself in
 * shared state when created, and the static calls work on that one object. updateUI sets the count
 * or shrinks the badge away, and zoomIn adds an entrance on top of it.
 */
#include "economy/rewards/daily_reward_notification.h"

#include "economy/rewards/daily_reward.h"
#include "engine/base/state.h"
#include "engine/ui/text.h"

namespace vrillo {
namespace {

constexpr float ZOOM_SECONDS = 0.3F;
constexpr float ZOOMED_OUT_SCALE = 0.01F;

struct Badge {
    Object instance;
};

}  // namespace

void DailyRewardNotification::onCreate() {
    state<Badge>().instance = object();
    setInvisible();
}

bool DailyRewardNotification::updateUI() {
    const Object badge = state<Badge>().instance;
    if (!badge) return false;
    // An unfinished shrink would otherwise go on and hide a badge that has a count again.
    Tweens::killOn(badge);
    // A finished shrink leaves the scale at 0.01.
    badge->setLocalScale(1);
    const int count = DailyRewardScene::countUnclaimedReward();
    if (count == 0) {
        Tweener(badge).scale(badge, ZOOMED_OUT_SCALE, ZOOM_SECONDS).ease(Ease::InBack).onComplete(setInvisible);
        return false;
    }
    badge->setActive(true);
    badge->getInChildren<Text>()->setText(std::to_string(count));
    return true;
}

void DailyRewardNotification::zoomIn() {
    if (!updateUI()) return;
    const Object badge = state<Badge>().instance;
    // With from() the tween starts at 0.01 and ends at the scale of 1 that updateUI has just set.
    Tweener(badge).scale(badge, ZOOMED_OUT_SCALE, ZOOM_SECONDS).ease(Ease::OutBack).from();
}

void DailyRewardNotification::setInvisible() {
    if (const Object badge = state<Badge>().instance) badge->setActive(false);
}

}  // namespace vrillo
