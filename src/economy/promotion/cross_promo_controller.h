#pragma once

#include <optional>
#include <string>

#include "core/app/singleton_mono.h"

namespace vrillo {

class Canvas;
class Text;
class VideoPlayer;

/// A promoted app's video, as the phone side describes it.
struct CPMiniUnit {
    std::string title;
    std::string urlClick;
    std::string comApk;
    std::string filePath;
};

/// The small video tile that promotes another app, from the fourth opening of the game on. It outlives scene loads.
class CrossPromoController : public SingletonMono<CrossPromoController> {
public:
    static constexpr const char* TYPE_NAME = "CrossPromoController";

    Object tile;
    Handle<VideoPlayer> videoPlayer;
    Handle<Text> textView;
    std::optional<CPMiniUnit> cPMiniUnit;

    /// Shows the unit that is ready after `delay` seconds, if one is.
    void PlayMiniCP(float delay);
    void Stop();
    void StopEnum() const { enumerator_.stop(); }
    void OnClickCPMini();

    void onCreate() override;
    void onStart() override;

private:
    /// A new canvas lies above the screens that are open, and beneath whatever opens later.
    void raise();
    Routine show(float delay);
    void setShown(bool shown) const;

    Handle<Canvas> canvas_;
    RoutineHandle enumerator_;
};

/// Builds the tile under the controller's object and wires it.
void buildMiniUnit(Handle<CrossPromoController> controller);

/// Sizes the tile for the screen's orientation.
class ResizeCrossPromo : public Component {
public:
    explicit ResizeCrossPromo(Object tile) : miniCrossPromo_(tile) {}

    static Vec2 referenceResolution();

    void onStart() override;

private:
    Object miniCrossPromo_;
};

/// Offers the tile for as long as its object is active.
class CrossPromoSpot : public Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    Handle<CrossPromoController> controller_;
};

}  // namespace vrillo
