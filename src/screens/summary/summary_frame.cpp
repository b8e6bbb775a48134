/*
 * Moves the parts that stay while the offer gives way to the results. The ground opens first, and
 * its callback lets the summary choose a face; on the way out it closes last. Meanwhile the
 * counters slide in from the sides and the text lines grow, move or fade.
 */
#include "screens/summary/summary_frame.h"

#include <utility>

#include "core/ui/widgets/diamond_ui_director.h"
#include "core/ui/widgets/star_ui_director.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/summary/summary_motions.h"

namespace vrillo {
namespace {

using SummaryMotions::SECONDS;
constexpr float GROUND_FADE_SECONDS = 0.1F;
constexpr float GROUND_SECONDS = 0.2F;

}  // namespace

void SummaryFrame::expandBottomBackgrounds(Action onComplete) {
    // Read before the height is cut down to the line's, so the ground must be at full height when
    // this is called. The scene gives 500 and 3. The fade takes 0.1 seconds and the growth 0.2, so
    // `onComplete` comes after 0.3.
    const float fullHeight = btnBg->height();
    btnBg->setHeight(bottomLine->height());
    bottomBackgrounds->alpha = 0;
    tween().fade(bottomBackgrounds, 1, GROUND_FADE_SECONDS);
    tween().height(btnBg, fullHeight, GROUND_SECONDS).delay(GROUND_FADE_SECONDS).onComplete(std::move(onComplete));
}

void SummaryFrame::collapseBottomBackgrounds(Action onComplete) {
    tween().height(btnBg, bottomLine->height(), GROUND_SECONDS).ease(Ease::InQuad).onComplete(std::move(onComplete));
}

void SummaryFrame::slideCounters(bool in) {
    const float away = Screen::canvasSize().x / 2;
    for (const Object counter : {transformTotalStars, transformTotalDiamonds}) {
        // The stars go left and the diamonds right, by half the canvas each. `from` turns the same
        // move round, so they start out there and end in their places.
        const Tween slide = tween().moveX(counter, counter == transformTotalStars ? -away : away, SECONDS).relative();
        if (in) slide.from();
    }
}

void SummaryFrame::moveInCounters() {
    slideCounters(true);
}

void SummaryFrame::holdBack(int diamonds, int stars) {
    const auto diamondCounter = transformTotalDiamonds->get<DiamondUIDirector>();
    diamondCounter->heldBack = diamonds;
    diamondCounter->updateUI();
    const auto starCounter = transformTotalStars->get<StarUIDirector>();
    starCounter->heldBack = stars;
    starCounter->updateUI();
}

void SummaryFrame::showTitle() {
    SummaryMotions::growIn(this, songTitle->object());
}

void SummaryFrame::encourage(const std::string& text) {
    // The results may ask for the line the offer already showed; it then stays still instead of
    // growing again.
    if (text == encourageText->text()) return;
    encourageText->setText(text);
    SummaryMotions::growIn(this, encourageText->object());
}

void SummaryFrame::moveEncouragementToRest(float seconds) {
    tween().moveY(encourageText->object(), encourageTextRef->localPosition().y, seconds);
}

void SummaryFrame::moveOutTextsAndCounters() {
    tween().fade(songTitle, 0, SECONDS);
    tween().fade(encourageText, 0, SECONDS);
    slideCounters(false);
}

}  // namespace vrillo
