/*
 * Sets the stars along the bar and moves the knob and the fill together as the song goes on.
 * Creation empties the bar and greys the stars. Positions are worked out from the width of the
 * "Bg" child at the time of each call, so stars already placed do not follow a later change of
 * width.
 */
#include "gameplay/hud/song_progress_bar.h"

#include "core/ui/kit/style.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

constexpr Color UNREACHED = Color::hex(0x919191);

}  // namespace

void SongProgressBar::onCreate() {
    setValue(0);
    dimStars();
}

void SongProgressBar::placeStars(const SongModel::Track& track) {
    logInfo("checkPoint width = {}", barWidth());
    // The last star stays at the bar's end.
    for (int i = 0; i < CHECKPOINT_COUNT - 1; ++i) {
        const float percent = checkpointBarPosition(track, i);
        logInfo("startTime = {}, percent + {}", checkpointBarTime(track, i), percent);
        star(i)->setLocalX(percent * barWidth());
    }
}

void SongProgressBar::setValue(float percent) {
    const float x = barWidth() * percent;
    const auto cover = object()->find("Cover")->get<Shape>();
    // A slide left from an earlier call would go on pulling the knob away from the new value.
    Tweens::killOn(knob());
    if (percent == 0 || percent == 1) {
        knob()->setLocalX(x);
        knob()->setLocalScale(1);
        cover->fillAmount = percent;
        return;
    }
    tween().moveX(knob(), x, 0.4F);
    knob()->setLocalScale(2);
    tween().scale(knob(), 1, 1);
    // With a width of 374 and x = 187 this is (187 + 13) / (374 + 26) = 0.5.
    cover->fillAmount = (x + OVERHANG) / (barWidth() + 2 * OVERHANG);
}

void SongProgressBar::lightStar(int index) {
    star(index)->get<Image>()->color = Palette::GOLD;
}

void SongProgressBar::dimStars() {
    for (int i = 0; i < CHECKPOINT_COUNT; ++i) star(i)->get<Image>()->color = UNREACHED;
}

void SongProgressBar::hideStars() {
    for (int i = 0; i < CHECKPOINT_COUNT; ++i) star(i)->setActive(false);
}

}  // namespace vrillo
