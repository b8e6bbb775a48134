/*
 * Registers the leaderboard, login and challenge scenes, and connects the `Upward` calls for the
 * player's online data and the challenge season. Wiring makes no object; `startOnline` later adds
 * the `ParseCloud` component.
 */
#include "app/wiring.h"
#include "core/app/upward.h"
#include "core/settings/scene_helper.h"
#include "engine/scene/scenes.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/challenge_leaderboard_scene.h"
#include "online/challenge/challenge_scene.h"
#include "online/client/dialog_login.h"
#include "online/client/parse_client.h"
#include "online/client/parse_cloud.h"
#include "online/leaderboard/leaderboard.h"

namespace vrillo {
namespace {

void connectUpwardCalls() {
    Upward::Online& online = Upward::online();
    online.updateUserDiamond = ParseClient::updateUserDiamond;
    online.addPurchasedBall = ParseClient::addPurchasedBall;
    online.addUnlockedSong = ParseClient::addUnlockedSong;
    online.checkToFetchFriendLeaderboard = ParseClient::checkToFetchFriendLeaderboard;

    Upward::challenge().submitRun = ChallengeHelper::recordRun;
    Upward::challenge().saveSongCompletion = [](const std::string& songId, int percent) {
        // The season is read anew on each call, so a completion is saved under the id current at
        // that moment. With no challenge data there is no id to save it under, and the percentage
        // is dropped.
        if (const auto& season = ChallengeHelper::challengeData())
            ChallengeHelper::saveSongCompletion(season->challengeId, songId, percent);
    };
}

}  // namespace

void wireOnline() {
    Scenes::add(SceneHelper::SN_LEADERBOARD, buildLeaderboardScene);
    Scenes::add(SceneHelper::SN_DIALOG_LOGIN, buildDialogLogin);
    Scenes::add(SceneHelper::SN_CHALLENGE, buildChallengeScene);
    Scenes::add(SceneHelper::SN_CHALLENGE_LEADERBOARD, buildChallengeLeaderboardScene);
    connectUpwardCalls();
}

void startOnline() {
    // Placed under the persistent root, not a scene's root, so that it outlasts scene changes.
    Scenes::persistentRoot()->addChild("ParseCloud")->add<ParseCloud>();
}

}  // namespace vrillo
