/*
 * Shows the streak of perfect jumps as a meter with three labels, and fades short texts in and
 * out. `fillProgress` moves the meter and chooses the label for `enlarge`, which remembers it and
 * its colour so that the next change can restore both.
 */
#include "gameplay/hud/combo_director.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/kit/style.h"
#include "engine/ui/canvas_group.h"

namespace vrillo {
namespace {

constexpr int STREAK_PER_LABEL = 5;
constexpr int FULL_STREAK = 15;
/// In whole meters a second.
constexpr float FILL_SPEED = 1.2F;
constexpr float LABEL_SECONDS = 0.3F;
constexpr float POPUP_RISE = 250;

}  // namespace

void ComboDirector::fadeInComboGain(int score) {
    const Object popup = instantiate(comboGainPrefab, object(), "ComboGain");
    popup->get<Text>()->setText(fmt::format("Perfect +{}", score));
    const auto group = popup->get<CanvasGroup>();
    group->alpha = 0;
    // Starts 250 units below the popup's place and rises to it.
    tween().moveY(popup, -POPUP_RISE, 0.2F).relative().from();
    tween().fade(group, 1, 0.1F);
    tween().fade(group, 0, 0.2F).delay(0.4F).onComplete([popup] { popup->destroy(); });
}

void ComboDirector::fillProgress(int numberCombo) {
    Tweens::killOn(comboProgress);
    // The speed sets the duration: from empty to full takes 1 / 1.2, about 0.83 seconds, and a
    // third of that for five jumps.
    tween().fill(comboProgress, std::min(static_cast<float>(numberCombo) / FULL_STREAK, 1.0F), FILL_SPEED).speedBased();
    if (numberCombo == 0) {
        enlarge({});
    } else if (numberCombo % STREAK_PER_LABEL == 0 && numberCombo <= FULL_STREAK) {
        // Streaks of 5, 10 and 15 pick labels 0, 1 and 2. From 16 on no label is chosen, so the
        // last stays enlarged.
        enlarge(labels.at(numberCombo / STREAK_PER_LABEL - 1));
    }
}

void ComboDirector::enlarge(Handle<Text> label) {
    if (lastLabel_) {
        tween().scale(lastLabel_->object(), 1, LABEL_SECONDS);
        // Must come before the new label's colour is read below: if it is the same label, gold
        // would be stored as its resting colour.
        lastLabel_->color = restingLabelColor_;
    }
    lastLabel_ = label;
    if (!label) return;
    tween().scale(label->object(), 2, LABEL_SECONDS);
    restingLabelColor_ = label->color;
    label->color = Palette::GOLD;
}

void ComboDirector::fadeInComboGreeting(std::string_view message) {
    const Object greeting = comboGreeting->object();
    const auto group = greeting->get<CanvasGroup>();
    comboGreeting->setText(message);
    greeting->setActive(true);
    // The fade-out of an earlier greeting would end by switching this one off.
    Tweens::killOn(group);
    group->alpha = 0;
    tween().fade(group, 1, 0.3F);
    tween().fade(group, 0, 0.3F).delay(1.8F).onComplete([greeting] { greeting->setActive(false); });
}

}  // namespace vrillo
