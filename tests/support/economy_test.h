#pragma once

#include <string>

#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace vrillo {

/// For tests in which diamonds change hands.
class EconomyTest : public GameTest {
protected:
    static constexpr const char* STORE = SceneHelper::SN_DIALOG_DIAMOND_STORE;

    static void setBalance(int diamonds) {
        User::main().setDiamonds(diamonds);
        DiamondUIDirector::updateAllObjects();
    }

    /// It is what is stored, and what every counter shows.
    static void expectBalance(int diamonds) {
        EXPECT_EQ(User::main().diamonds(), diamonds);
        expectShown(diamonds);
    }

    static void expectShown(int diamonds) {
        for (const auto& counter : findComponents<DiamondUIDirector>()) {
            EXPECT_EQ(counter->object()->getInChildren<Text>()->text(), std::to_string(diamonds))
                << "the counter of " << counter->object()->scene()->name();
        }
    }

    /// In the open store: watches its advert, and collects the reward.
    void earnFreeDiamonds() {
        wait(0.5);
        click("FreeDiamonds/Watch");
        watchAdvert();
        waitScene(SceneHelper::SN_DIALOG_DIAMOND_REWARDED);
        wait(0.6);
        back();
        waitSceneGone(SceneHelper::SN_DIALOG_DIAMOND_REWARDED);
        wait(2);
    }
};

}  // namespace vrillo
