/*
 * Builds the five reward dialogs on a shared PrizeFrame and registers them under their scene
 * names. The frame creates the dialog, the light, the confetti, the caption and the button; each
 * builder then adds its pile or picture and connects the fields that the dialog's methods use.
 * Amounts and names are filled in later by the setters, so texts given here are starting values.
 */
#include "core/localisation/localized_text.h"
#include "core/settings/scene_helper.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "economy/rewards/reward_dialogs.h"

namespace vrillo {
namespace {

constexpr Vec2 PRIZE_CENTRE{0, 60};

/// What all these dialogs have: a title, a lit prize with a line below it, and one button.
template <class T>
struct PrizeFrame {
    Handle<T> dialog;
    Handle<Text> title;
    Object content;
    Handle<Text> caption;
    Handle<PillButton> button;

    PrizeFrame(Object root, const Caption& heading, Color light, Phrase action) {
        dialog = Kit::dialog(root, "Dialog", 1060, 860)->template add<T>();
        dialog->openingSound = Sound::Reward;
        const Object panel = dialog->panel();
        // The light, the confetti and the caption belong to the content, so they hide and pop
        // together with the prize. The title and the button sit on the panel and are there from
        // the start.
        content = panel->addChild("Content", Place::centre(Vec2(700), PRIZE_CENTRE));
        RewardArt::lightRays(content, light, Place::centre(Vec2(780)));
        RewardArt::confetti(content, Place::centre(Vec2(120)));
        caption = Kit::label(content, "Value", {}, Type::TITLE.sized(104).colored(Palette::GOLD),
                             Place::centre({740, 130}, {0, -295}));
        title = Kit::dialogTitle(panel, heading);
        button =
            Kit::button(panel, "Collect", ButtonKind::Main, action, Place::bottom(Metrics::BUTTON_HEIGHT, 64, 170));
    }

    /// Without a cross, the title has the panel's whole width.
    void closeByButton() const {
        // The button takes the same way out as a cross, so a dialog's own closeDialog still has
        // its say.
        Kit::onTap(button, dialog, &Dialog::onClickButtonClose);
        title->object()->setWidth(dialog->panel()->width() - 2 * Metrics::DIALOG_PADDING);
    }
    // The pile reaches 220 below the content's middle, and the caption starts at 230.
    Object addPile() const { return RewardArt::diamondPile(content, 5, Place::centre(Vec2(440))); }
    Handle<Image> addPicture(std::string name, float side) const {
        // Lowered by 9, a picture of 440 ends 229 below the middle, just above the caption at 230.
        // Hovering only lifts it from there, so the two do not meet.
        const Object picture = content->addChild(std::move(name), Place::centre(Vec2(side), {0, -9}));
        RewardArt::hover(picture);
        return picture->add<Image>();
    }
};

void buildDiamondDialog(Object root) {
    const PrizeFrame<DialogDiamondRewarded> frame(root, {}, Palette::CYAN, "claim"_phrase);
    frame.closeByButton();
    // Hands the content to PrizeDialog, which hides it and lets it pop up.
    frame.dialog->content = frame.content;
    // The "0" holds the place of the amount until setDiamondAmount passes the real one.
    frame.dialog->textGotReward =
        frame.title->object()->add<LocalizedMappingText>("you_got_reward"_phrase, std::vector<std::string>{"0"});
    frame.dialog->rewardValue = frame.caption;
    frame.dialog->diamondGroup = frame.addPile();
}

void buildDiamondDialog2(Object root) {
    const PrizeFrame<DialogDiamondRewarded2> frame(root, "your_prize"_phrase, Palette::CYAN, "ok"_phrase);
    frame.closeByButton();
    frame.dialog->textTitle = frame.title;
    frame.dialog->rewardValue = frame.caption;
    // This pile may hover without end, since its dialog has no flight that would take it away.
    RewardArt::hover(frame.addPile());
}

// Shared by both ball dialogs. It leaves the content unset, and that choice is what sets them
// apart.
template <class T>
PrizeFrame<T> buildBallFrame(Object root, Phrase heading) {
    const PrizeFrame<T> frame(root, heading, Palette::PINK, "ok"_phrase);
    frame.closeByButton();
    // A ball's name is longer than an amount, so it gets 68 in place of the frame's 104.
    frame.caption->setStyle(Type::TITLE.sized(68).colored(Palette::GOLD));
    frame.dialog->ballName = frame.caption;
    frame.dialog->ballImage = frame.addPicture("Ball", 360);
    return frame;
}

void buildBallDialog(Object root) {
    const auto frame = buildBallFrame<DialogBallRewarded>(root, "you_got_new_ball"_phrase);
    frame.dialog->content = frame.content;
}

void buildBallDialog2(Object root) {
    // The content stays empty on purpose, so the ball neither hides nor pops up.
    buildBallFrame<DialogBallRewarded2>(root, "your_prize"_phrase);
}

void buildGiftBoxDialog(Object root) {
    const PrizeFrame<DialogGiftboxRewarded> frame(root, {}, Palette::GOLD, "open_now"_phrase);
    const auto dialog = frame.dialog;
    // closeByButton is not used here: the button has an action of its own, closing is left to the
    // cross, and the title keeps the width that leaves room for it.
    Kit::onTap(frame.button, dialog, &DialogGiftboxRewarded::onClickActionButton);
    Kit::onTap(Kit::closeButton(dialog->panel()), dialog, &Dialog::onClickButtonClose);
    dialog->dialogTitle =
        frame.title->object()->add<LocalizedMappingText>("your_gift_boxes"_phrase, std::vector<std::string>{"0"});
    dialog->textActionButton = frame.button->label;
    dialog->textRewardValue = frame.caption;
    const auto box = frame.addPicture("GiftBox", 440);
    // The golden picture serves for any stored box, as setData changes only whether it is shown.
    box->sprite = RewardArt::giftBox(1);
    dialog->giftBox = box->object();
    dialog->diamondGroup = frame.addPile();
    // Box and pile share the same spot, so one has to be hidden; setData then picks between them.
    dialog->diamondGroup->setActive(false);
}

}  // namespace

// Has to run before one of these dialogs is opened by its name, as offerStoredBoxes does.
void registerRewardDialogs() {
    Scenes::add(SceneHelper::SN_DIALOG_DIAMOND_REWARDED, buildDiamondDialog);
    Scenes::add(SceneHelper::SN_DIALOG_DIAMOND_REWARDED_2, buildDiamondDialog2);
    Scenes::add(SceneHelper::SN_DIALOG_BALL_REWARDED, buildBallDialog);
    Scenes::add(SceneHelper::SN_DIALOG_BALL_REWARDED_2, buildBallDialog2);
    Scenes::add(SceneHelper::SN_DIALOG_CHALLENGE_REWARDED, buildGiftBoxDialog);
}

}  // namespace vrillo
