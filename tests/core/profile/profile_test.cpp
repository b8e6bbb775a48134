/*
 * Checks the signed-in user, the diamond balance and the price of continuing a game. User::main
 * and Diamond work on shared state, so each case sets the balance it needs before it looks at the
 * result. Hooks in Upward stand in for the parts that supply stars and receive balance changes,
 * which lets the tests feed in numbers and record what is passed on.
 */
#include <limits>
#include <vector>

#include "core/app/upward.h"
#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();

using Profile = EngineTest;

TEST_F(Profile, StartsAnonymous) {
    // A stored 2 must not make the user an admin.
    Prefs::setInt("user_isAdmin", 2);
    const User& user = User::main();
    EXPECT_EQ(user.id, "Anonymous");
    EXPECT_EQ(user.displayName, "Anonymous");
    // Start-up takes the desktop's language when none has been chosen.
    EXPECT_EQ(user.languageCode, "");
    EXPECT_FALSE(user.isAdmin);
    EXPECT_FALSE(User::isSignedIn());
}

TEST_F(Profile, SurvivesARestartUntilSignOut) {
    // countStars takes its number from this hook, so the 7 found after the restart shows that the
    // counted value was stored.
    Upward::progress().totalBestStars = [] { return 7; };
    User::main().countStars();
    Diamond::updateUserDiamond(50);
    User::main().displayName = "Ada";
    User::main().providerId = "Google";
    User::main().providerUid = "42";
    User::main().isAdmin = true;
    // The fields above are assigned directly, so they are saved explicitly before the restart
    // reads them back.
    User::main().saveUserData();

    restart();
    EXPECT_EQ(Prefs::getInt("user_diamonds"), 50);
    EXPECT_EQ(Prefs::getInt("user_stars"), 7);
    EXPECT_EQ(User::main().displayName, "Ada");
    EXPECT_TRUE(User::isSignedIn() && User::main().isGoogleUser() && User::main().isAdmin);

    User::main().onSignOut();
    EXPECT_FALSE(User::isSignedIn());
    restart();
    EXPECT_EQ(User::main().displayName, "Anonymous");
    EXPECT_EQ(User::main().diamonds() + User::main().stars(), 0);
    EXPECT_FALSE(User::isSignedIn() || User::main().isAdmin);
}

TEST_F(Profile, TheBalanceNeitherGoesNegativeNorOverflows) {
    struct Case {
        int balance;
        int amount;
        bool accepted;
        int after;
    };
    std::vector<int> sent;
    Upward::online().updateUserDiamond = [&sent](int amount) { sent.push_back(amount); };
    // A change that would take the balance below zero is refused and leaves it as it was, while
    // one that passes the top is accepted and stops at MOST. The fourth amount is the smallest
    // int, whose negation does not fit in an int.
    for (const Case c : {Case{30, -30, true, 0},
                         {30, -31, false, 30},
                         {30, 0, true, 30},
                         {30, -MOST - 1, false, 30},
                         {MOST - 1, 5, true, MOST}}) {
        User::main().setDiamonds(c.balance);
        EXPECT_EQ(Diamond::updateUserDiamond(c.amount), c.accepted) << c.amount;
        EXPECT_EQ(User::main().diamonds(), c.after) << c.amount;
    }
    // The two refused amounts are not passed on. The last one goes out as the 5 that was asked
    // for, although the balance could rise by just 1.
    EXPECT_EQ(sent, (std::vector{-30, 0, 5}));
}

TEST_F(Profile, TheFirstContinueCostsTenAndThePriceDoublesWithoutOverflow) {
    User::main().setDiamonds(10);
    Diamond::init();
    EXPECT_EQ(Diamond::diamondNeedToContinue(), 10);
    EXPECT_TRUE(Diamond::canContinueWithDiamond());
    Diamond::updateDiamondNeedContinue();
    EXPECT_EQ(Diamond::diamondNeedToContinue(), 20);
    EXPECT_FALSE(Diamond::canContinueWithDiamond());

    // Starting from 20, the 27th doubling would pass the int range (20 * 2^27 = 2684354560), so
    // the price has to stay at MOST for the remaining rounds.
    for (int i = 0; i < 40; ++i) Diamond::updateDiamondNeedContinue();
    EXPECT_EQ(Diamond::diamondNeedToContinue(), MOST);

    // After the reset, init gives 5 and not the 10 of the first init above.
    Diamond::resetDiamondNeedContinue();
    Diamond::init();
    EXPECT_EQ(Diamond::diamondNeedToContinue(), 5);
}

}  // namespace
}  // namespace vrillo
