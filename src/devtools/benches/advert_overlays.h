#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace vrillo {

class JavaReceiverAds;
class Text;

/// A fake rewarded video that counts down from five. Whenever it is hidden it reports whether it was seen to its end.
class VideoTestController : public Component {
public:
    Handle<Text> textCount;
    int Counter = 0;
    bool isCancel = false;
    bool isSukses = false;

    void Show();
    void Cancel();

    void onCreate() override;
    void onDisable() override;

private:
    Routine countDown();

    /// Held, because asking for it while the game ends would make a new one.
    Handle<JavaReceiverAds> receiver_;
};

/// Stops game time for as long as it is shown, as a full-screen advert would.
class InterTestController : public Component {
public:
    void onEnable() override { Time::setScale(0); }
    void onDisable() override { Time::setScale(1); }
};

// Both hold all the stand-ins for adverts, where `ApiAds` looks for them on a development host, and open with one
// shown.
void buildVideoTestScene(Object root);
void buildInterTestScene(Object root);

}  // namespace vrillo
