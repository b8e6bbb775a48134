/*
 * Lays out the card that TutorialController runs and fills in the controller's handles. The texts
 * of the count share one group, while the controls hint and the call to tap hang directly on the
 * card. The controller can therefore swap the group for the call to tap and leave the hint in
 * place.
 */
#include "core/ui/kit/kit.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace vrillo {
namespace {

/// It starts below the ball and to the left, so that it stays on the screen and off the mark as it drifts and grows.
constexpr Vec2 CARD_POSITION{-40, -600};
constexpr Vec2 CARD_SIZE{720, 304};
constexpr float MARGIN = 34;
constexpr float COUNTER_WIDTH = 150;

void addCountdown(Object card, TutorialController& tutorial) {
    const Object group = tutorial.coundDownGroup = card->addChild("Countdown", Place::fill());
    // The texts on the left keep 34 + 150 = 184 units free on the right, so that they do not run
    // under the number.
    const float right = MARGIN + COUNTER_WIDTH;
    tutorial.title = Kit::label(group, "Title", "tutorial_title"_phrase, Type::TITLE.sized(52).left(),
                                Place::line(66, 96, MARGIN, right));
    tutorial.textIn = Kit::label(group, "TextIn", "tutorial_when"_phrase, Type::BODY.sized(31).left(),
                                 Place::line(84, 22, MARGIN, right));
    // The text has to match the initial remainingSeconds of 3: the controller first writes a
    // number after one second, and that is already 2.
    tutorial.number = Kit::label(group, "Number", "3", Type::SCORE.sized(124).right().colored(Palette::GOLD),
                                 Place::at(Align::Right, {-MARGIN - 44, 54}, {100, 156}));
    tutorial.textSecond =
        Kit::label(group, "TextSecond", "tutorial_seconds"_phrase, Type::ROW.left().colored(Palette::GOLD),
                   Place::at(Align::Right, {-MARGIN + 16, 24}, {54, 56}));
}

Object addControlsHint(Object card) {
    const Object line = card->addChild("Line", Place::line(2, -36, MARGIN, MARGIN));
    line->add<Shape>(Palette::BLUE.withAlpha(0.5F));
    const Face face = Type::ROW.sized(31).colored(Palette::CYAN);
    Kit::label(line, "Controls", "tutorial_controls"_phrase, face, Place::top(90, 12));
    return line;
}

}  // namespace

// The height of the canvas scales only the vertical offset: on one 1.2 times as tall as the
// reference, -600 becomes -720.
void buildTutorial(Object root) {
    // On a taller screen the ball is further down too.
    root->place(Place::centre(CARD_SIZE, CARD_POSITION * Vec2(1, Screen::canvasSize().y / Screen::REFERENCE_CANVAS.y)));
    // The controller fades the card through this group and looks it up on its own object, so it
    // belongs on the root.
    root->add<CanvasGroup>();
    ShapeStyle card = Surface::PANEL;
    card.color = Palette::NIGHT.withAlpha(0.92F);
    card.radius = Metrics::CARD_RADIUS;
    root->add<Shape>(card);

    TutorialController& tutorial = *root->add<TutorialController>();
    addCountdown(root, tutorial);
    tutorial.line = addControlsHint(root);
    const Face shout = Type::SCORE.sized(104).colored(Palette::GOLD);
    tutorial.textNow =
        Kit::label(root, "TextNow", "tutorial_now"_phrase, shout, Place::line(140, 56, MARGIN, MARGIN))->object();
    // Hidden until the countdown ends.
    tutorial.textNow->setActive(false);
}

}  // namespace vrillo
