/*
 * Each popup adds its letter when shown and leaves its dismiss action with the test, which so
 * decides when a turn ends.
 */
#include <map>
#include <string>

#include "core/dialogs/popup_queue.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

class Popups : public EngineTest {
protected:
    void enqueue(char name) {
        PopupQueue::enqueue([this, name](Action onDismiss) {
            shown += name;
            dismiss[name] = std::move(onDismiss);
        });
    }

    std::string shown;
    std::map<char, Action> dismiss;
};

TEST_F(Popups, ShowOneAtATimeInOrder) {
    enqueue('A');
    enqueue('B');
    // This one ends its turn while it is still being shown, so dismissing B must lead straight on
    // to C.
    PopupQueue::enqueue([](const Action& onDismiss) { onDismiss(); });
    enqueue('C');
    EXPECT_EQ(shown, "A");
    dismiss['A']();
    EXPECT_EQ(shown, "AB");
    dismiss['B']();
    EXPECT_EQ(shown, "ABC");
}

TEST_F(Popups, ALateDismissalDoesNotEndAnotherPopupsTurn) {
    enqueue('A');
    enqueue('B');
    PopupQueue::clear();
    enqueue('C');
    enqueue('D');
    // A was shown before the queue was cleared. Its late dismissal must not bring up D during the
    // turn of C.
    dismiss['A']();
    EXPECT_EQ(shown, "AC");
    dismiss['C']();
    EXPECT_EQ(shown, "ACD");
}

}  // namespace
}  // namespace vrillo
