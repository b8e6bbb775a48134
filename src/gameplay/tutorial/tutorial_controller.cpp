/*
 * Runs one tutorial card from its creation to its removal. initialize() starts the count and the
 * drift while the card is transparent, and fadeIn() shows it whenever the caller wants, without
 * touching the count. After the last second the card turns to its call to tap, waits briefly,
 * fades and destroys its object.
 */
#include "gameplay/tutorial/tutorial_controller.h"

#include <string>

#include "core/ui/kit/kit.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

constexpr const char* LAUNCHED_KEY = "launched_tutorial";
constexpr Vec3 DRIFT_TARGET{90, -700, 0};
constexpr float DRIFT_SCALE = 1.6F;
constexpr float DRIFT_SECONDS = 5;

}  // namespace

bool TutorialController::launchedTutorial() {
    return Prefs::getInt(LAUNCHED_KEY, 0) == 1;
}

void TutorialController::setLaunchedTutorial(bool launched) {
    Prefs::setInt(LAUNCHED_KEY, launched ? 1 : 0);
    Prefs::save();
}

void TutorialController::initialize() {
    sibling<CanvasGroup>()->alpha = 0;
    startRoutine(countDown());
    // The card lives for about 3 + 0.5 + 0.5 = 4 s, so it is gone before this drift of 5 s reaches
    // its target.
    tween().move(object(), DRIFT_TARGET, DRIFT_SECONDS).ease(Ease::InQuad);
    tween().scale(object(), DRIFT_SCALE, DRIFT_SECONDS).ease(Ease::InQuad);
}

void TutorialController::fadeIn() {
    tween().fade(sibling<CanvasGroup>(), 1, 0.2F);
}

void TutorialController::showCheeringText() {
    // Has to be set before the count runs out, since countDown() reads it only then.
    showCheering_ = true;
    for (const Object counting : {number->object(), textSecond->object(), line}) counting->setActive(false);
    // The two lines take the whole card.
    Kit::setCaption(title, "tutorial_well_done"_phrase);
    title->setStyle(Type::TITLE.sized(84).colored(Palette::GOLD));
    title->object()->place(Place::line(110, 42, 30, 30));
    Kit::setCaption(textIn, " " + tr("tutorial_keep_going"_phrase));
    textIn->setStyle(Type::ROW.sized(52));
    textIn->object()->place(Place::line(70, -52, 30, 30));
}

Routine TutorialController::countDown() {
    do {
        co_await seconds(1);
        number->setText(std::to_string(--remainingSeconds));
    } while (remainingSeconds > 0);
    // The praise is written in the title and textIn, which lie inside this group, so a cheering
    // card must keep it visible.
    if (!showCheering_) {
        coundDownGroup->setActive(false);
        textNow->setActive(true);
    }
    co_await seconds(0.5);
    fadeOutNDestroy();
}

void TutorialController::fadeOutNDestroy() {
    tween().fade(sibling<CanvasGroup>(), 0, 0.5F).onComplete([this] { object()->destroy(); });
}

}  // namespace vrillo
