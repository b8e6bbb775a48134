#pragma once

#include <array>
#include <optional>

#include "core/dialogs/back_press_handler.h"
#include "online/client/challenge_records.h"

namespace vrillo {

class CanvasGroup;
class Text;
class TopPlayerItem;

/// The players of the season on screen, by total score.
class ChallengeLeaderboardScene : public Component, public BackPressListener {
public:
    std::array<Handle<TopPlayerItem>, 3> top;
    Handle<Text> sceneTitle;
    Handle<CanvasGroup> fadeGroup;
    /// Holds the rows, and after them the two notices.
    Object verticalLayout;
    Object textLoading;
    Object textMoreComming;

    /// The backend has sent a newer list, which the season on screen now holds.
    Action onRecordsUpdated;
    Action onClosed;

    /// Shows the list, and fetches a new one when the cached one is old.
    void setRecordData(const std::optional<Parse::ChallengeRecordList>& records);
    void onClickButtonBack();

    void onEnable() override { BackPressHandler::addListener(this); }
    void onDisable() override { BackPressHandler::removeListener(this); }
    void onStart() override;
    bool onBackPress() override;

private:
    void updateUI(const Parse::ChallengeRecordList& records, bool isCacheValid);

    bool hasRecordData_ = false;
    bool closing_ = false;
};

void buildChallengeLeaderboardScene(Object root);

}  // namespace vrillo
