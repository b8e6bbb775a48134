#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// The count on the song book's daily-reward button; it goes on a badge with a text below it. Without one, the static
/// calls do nothing.
class DailyRewardNotification : public Component {
public:
    /// True when there is a count to show.
    static bool updateUI();
    static void zoomIn();
    static void setInvisible();

    void onCreate() override;
};

}  // namespace vrillo
