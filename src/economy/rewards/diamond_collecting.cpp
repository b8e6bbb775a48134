/*
 * Carries a pile of diamonds out of its dialog and into the diamond counter. collectDiamonds
 * creates a DiamondHolder, whose start moves the carrier to the middle while it grows; launchAll
 * then sends the diamonds off at intervals, and each launch ends in land. The landings are
 * counted, and the last one starts the fade after which end tidies up. That ending is reached only
 * through landings, so a pile needs at least one child.
 */
#include "economy/rewards/diamond_collecting.h"

#include <utility>

#include "core/dialogs/back_press_handler.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/rewards/reward_flight.h"

namespace vrillo {
namespace {

constexpr float MOVE_SECONDS = 0.4F;
constexpr float FADE_SECONDS = 0.2F;
constexpr float GATHERED_SCALE = 2;
constexpr float LANDING_SIZE = 64;
constexpr float COUNTER_BUMP = 1.3F;

/// On a canvas of its own above the screens, so that it outlasts the dialog from which the pile came.
class DiamondHolder : public Component, public BackPressListener {
public:
    DiamondHolder(Object pile, DiamondCollecting how) : pile_(pile), how_(std::move(how)) {}

    void start() {
        if (how_.blocksInput) {
            object()->add<Image>(CLEAR);
            BackPressHandler::addListener(this);
        }
        if (how_.startSound != Sound::None) SoundManager::instance()->playClip(how_.startSound);
        liftCounter();

        const Object carrier = how_.carrier ? how_.carrier : pile_;
        const Vec2 size = carrier->size();
        // Read before the new parent and place can shift the carrier, and put back after them, so
        // that the movement begins where the pile was last seen.
        const Vec3 position = carrier->worldPosition();
        carrier->setParent(object());
        carrier->place(Place::centre(size));
        carrier->setWorldPosition(position);
        tween().scale(carrier, GATHERED_SCALE, MOVE_SECONDS);
        tween().move(carrier, Vec3(0), MOVE_SECONDS).onComplete([this] { launchAll(); });
    }

    // False stops the key here, so that nothing below reacts to it during the flight.
    bool onBackPress() override { return false; }

private:
    /// The counter shows above whatever backdrop covers its screen.
    void liftCounter() {
        const Object counter = frontDiamondCounter();
        if (!counter) {
            // With no counter to fly into, the diamonds head for a point near the top right
            // corner.
            target_ = object()->addChild("Corner", Place::around(Align::TopRight, {-180, -98}, Vec2(0)));
            return;
        }
        target_ = counter->find("Icon");
        // A counter that already has a canvas keeps it. lift_ then stays empty, and end removes
        // only a canvas that was added here.
        if (counter->get<Canvas>()) return;
        lift_ = counter->add<Canvas>(DrawOrder::SCREEN + 1);
        lift_->receivesPointer = false;
    }

    void launchAll() {
        total_ = pile_->childCount();
        for (int i = 0; i < total_; ++i) {
            // Taken from the end: of five, child 4 leaves after one stagger and child 0 after
            // five, which at 0.2 seconds is 1 second after the gathering.
            const Object diamond = pile_->child(total_ - 1 - i);
            tween().delay(how_.stagger * static_cast<float>(i + 1), [this, diamond] { launch(diamond); });
        }
    }

    void launch(Object diamond) {
        diamond->setActive(false);
        // The counter may have gone with its screen. The diamond then counts as landed at once,
        // since a missing landing would keep the holder from ending.
        if (!target_) return land();
        // Works the inherited scale into the size, on which the style below depends: a width of
        // 100 at a world scale of 2 becomes 200, and the end scale 64 / 200 = 0.32.
        diamond->setSize(diamond->size() * Vec2(diamond->worldScale()));
        const Vec2 way(target_->worldPosition() - diamond->worldPosition());
        const RewardFlight::Style style{.seconds = MOVE_SECONDS,
                                        .bend = way * Vec2(0.25F, 0.6F),
                                        .endScale = LANDING_SIZE / diamond->width(),
                                        .trail = Palette::CYAN,
                                        .trailWidth = diamond->width() / 3};
        RewardFlight::fly(this, diamond, target_, style, [this] { land(); });
    }

    // A single diamond's landing is both the first and the last, and onFirstLanding then runs
    // before onLastLanding.
    void land() {
        bumpCounter();
        if (++landed_ == 1) {
            SoundManager::instance()->playClip(Sound::Gems);
            runContained([this] { callIfSet(how_.onFirstLanding); });
        }
        if (landed_ < total_) return;
        tween().fade(object()->add<CanvasGroup>(), 0, FADE_SECONDS).onComplete([this] { end(); });
        callIfSet(how_.onLastLanding);
    }

    void bumpCounter() const {
        if (!target_) return;
        // Landings can follow each other before a bump has settled; the older tween would pull
        // against the new one.
        Tweens::killOn(target_);
        target_->setLocalScale(COUNTER_BUMP);
        Tweener(target_).scale(target_, 1, FADE_SECONDS);
    }

    void end() {
        if (lift_) lift_->object()->remove(lift_);
        BackPressHandler::removeListener(this);
        object()->destroy();
        callIfSet(how_.onEnd);
    }

    Object pile_;
    DiamondCollecting how_;
    Object target_;
    Handle<Canvas> lift_;
    int total_ = 0;
    int landed_ = 0;
};

}  // namespace

Object frontDiamondCounter() {
    const auto counters = findComponents<DiamondUIDirector>();
    return counters.empty() ? Object() : counters.back()->object();
}

void collectDiamonds(Object pile, DiamondCollecting how) {
    const Object holder = Scenes::persistentRoot()->addChild("Diamond Holder");
    // One above the order that liftCounter gives the counter, so that the diamonds pass in front
    // of it.
    holder->add<Canvas>(DrawOrder::SCREEN + 2);
    holder->add<DiamondHolder>(pile, std::move(how))->start();
}

}  // namespace vrillo
