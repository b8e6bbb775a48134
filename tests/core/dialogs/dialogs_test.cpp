/*
 * Opens the sample dialogs through DialogUtil and checks the order of their callbacks, their
 * stacking and their layout. Callbacks append words to one string, so a single comparison shows
 * which ran, how often and in what order. The tests wait out the transitions, because a box is
 * removed some time after it starts to close.
 */
#include <stdexcept>
#include <string>

#include "core/dialogs/dialog_sample_script.h"
#include "core/dialogs/dialog_util.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

constexpr double TRANSITION = 0.35;

// Counts its presses and runs the reaction before it answers, so that a test can change the list
// of listeners in the middle of a press.
struct BackListener : Tracked, BackPressListener {
    bool onBackPress() override {
        ++presses;
        callIfSet(reaction);
        return handles;
    }

    int presses = 0;
    bool handles = true;
    Action reaction;
};

class Dialogs : public GameTest {
protected:
    Dialogs() { bootWithoutScene(); }

    Action note(const std::string& what) {
        return [this, what] { happened += what + " "; };
    }

    // Each callback notes the name and its own mark, so "C" gives "C1" or "Cdismissed". The wait
    // lets the opening finish before a test clicks or measures.
    void watch(DialogListener& listener, const std::string& name = "") {
        listener.setOnButton1Click(note(name + "1"))
            .setOnButton2Click(note(name + "2"))
            .setOnButton3Click(note(name + "3"))
            .setOnDismissed(note(name + "dismissed"));
        wait(TRANSITION);
    }

    std::string happened;
};

TEST_F(Dialogs, TheBackKeyGoesToTheNewestListenerAndRemovesJustThatOne) {
    BackListener below;
    BackListener top;
    BackListener opened;
    // Adding below again does not make it the newest: top gets the first press and, as it answers
    // false, stays for another.
    for (BackListener* listener : {&below, &top, &below}) BackPressHandler::addListener(listener);
    top.handles = false;
    back();
    top.handles = true;
    top.reaction = [&opened] { BackPressHandler::addListener(&opened); };
    opened.reaction = [&opened] { BackPressHandler::removeListener(&opened); };
    // The first of these presses reaches top, which adds opened while it is being called. Dropping
    // simply the last entry afterwards would remove opened and leave top. Next, opened takes
    // itself off before it answers.
    for (int i = 0; i < 4; ++i) back();
    EXPECT_EQ(top.presses, 2);
    EXPECT_EQ(opened.presses, 1);
    EXPECT_EQ(below.presses, 1);
}

TEST_F(Dialogs, AButtonActsAtOnceAndOnlyOnceAndTheDismissalFollows) {
    watch(DialogUtil::showDialog2Buttons("Title", "Body", "Left", "Right"));
    EXPECT_THAT(visibleTexts(), testing::UnorderedElementsAre("Title", "Body", "Left", "Right"));
    click("Button 2");
    EXPECT_EQ(happened, "2 ");
    // The box is still closing here, so its other button and the back key can be tried, and
    // neither may add a word.
    click("Button 1");
    back();
    wait(2 * TRANSITION);
    EXPECT_EQ(happened, "2 dismissed ");
    EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
}

TEST_F(Dialogs, BoxesOpenedTogetherStackAndEachRemovesItsOwnCopy) {
    DialogUtil::showDialogConfirm("A", "a", "OK").setOnDismissed(note("A"));
    DialogUtil::showDialogConfirm("B", "b", "OK").setOnDismissed(note("B"));
    watch(DialogUtil::showDialog3Buttons("C", "c", "x", "y", "z"), "C");

    // The first box found is A, at the bottom of the stack; B and C must keep their texts.
    findComponent<Dialog>()->closeDialog();
    wait(TRANSITION);
    EXPECT_THAT(visibleTexts(), testing::UnorderedElementsAre("B", "b", "OK", "C", "c", "x", "y", "z"));
    back();
    // C is still closing at the second press, which therefore has to go to B.
    back();
    wait(TRANSITION);
    EXPECT_EQ(happened, "A Cdismissed B ");
    EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
}

TEST_F(Dialogs, ClosingRunsItsActionsInOrderAndEndsEvenIfOneFails) {
    DialogUtil::showDialogConfirm("Title", "Body", "OK").setOnDismissed(note("removed"));
    step(3);
    const auto dialog = findComponent<Dialog>();
    dialog->onClosed = [this] {
        happened += "closed ";
        // The exception must stop neither the completion nor the removal, and is reported once.
        throw std::runtime_error("broken");
    };
    dialog->closeDialog(note("completed"));
    // A dialog that is already closing ignores a second call together with its action.
    dialog->closeDialog(note("again"));
    wait(TRANSITION);
    EXPECT_EQ(happened, "closed completed removed ");
    EXPECT_FALSE(dialog);
    EXPECT_EQ(takeExceptions().size(), 1U);
}

TEST_F(Dialogs, ADialogWhoseOpenerHasGoneDoesNotStay) {
    {
        // The opener is gone before the scene has loaded, so the callback must not run and the
        // dialog must remove itself.
        const Tracked opener;
        openDialog<Dialog>("Scene/Dialog", &opener, [](auto) { FAIL(); });
    }
    step(3);
    EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
}

TEST_F(Dialogs, ThePanelAndTheButtonsGrowWithTheirTextsWithinLimits) {
    watch(DialogUtil::showDialog2Buttons("Title", "Short", "Yes", "No"));
    EXPECT_EQ(findComponent<Dialog>()->panel()->height(), 600);
    EXPECT_EQ(object("Button 1")->width(), 360);
    back();

    // Only the second label is long, but both buttons get its width of 410.
    watch(DialogUtil::showDialog2Buttons("Title", "1\n2\n3\n4\n5\n6\n7\n8\n9", "Yes", "Certainly not today"));
    const auto box = findComponent<DialogSampleScript>();
    // Y grows upwards: the lower edge of the body stays above the upper edge of the button.
    EXPECT_GT(box->dialogBody->object()->worldRect().min.y, object("Button 1")->worldRect().max.y);
    EXPECT_EQ(object("Button 1")->width(), 410);
    EXPECT_EQ(object("Button 2")->width(), 410);
    EXPECT_TRUE(box->panel()->worldRect().contains(object("Button 2")->worldRect().max));
}

}  // namespace
}  // namespace vrillo
