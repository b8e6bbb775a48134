#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "gameplay/visuals/color_packs.h"

namespace vrillo {

class CanvasGroup;
class Graphic;
class NebulaSky;

/// The sky behind every screen. During a run it also keeps the colour of the platforms in tune with it.
class GradientController : public Component {
public:
    /// Empty until the game has been entered.
    static Handle<GradientController> instance();
    /// Makes the one "GameBackground", which outlasts scene loads.
    static void createGradientBackground();

    /// Outside a run, and during one in theme 1.
    Handle<NebulaSky> outgameBackground;

    // Theme 2's layers
    Handle<Graphic> ingameSkyBackground;
    Handle<Graphic> ingameGridBackground;
    Object cover;
    Handle<CanvasGroup> sunEmission;
    Object starEmitter;
    Handle<Graphic> skylineEffect;
    Handle<Graphic> skylineBg;
    Handle<Graphic> sunlight;

    std::vector<MaterialRef> listPlatformMaterial;
    Object meteorGroup;
    Object starlightGroup;
    /// Its first child is the streak that moves.
    Template meteorPrefab;

    void setupForTheme(ThemeColors colors);
    void switchToColorInGame();
    void switchToColorSceneResult();
    /// Fades theme 2's layers out.
    void switchToColorOutGame(float time);
    void switchToComboColor(int comboIndex);
    void resetToRuntimeColor();

    void createStarlights();
    void destroyStarLights();
    void createMeteorShower();
    void destroyMeteorShower();

    /// The colour that sets the mood: the bottom of the sky in theme 1, the skyline in theme 2.
    Color brightestColor() const;

    void onCreate() override;
    void onStart() override;

private:
    const ColorPack& currentRuntimeColor() const { return colors_.runtimeColors.at(runtimeIndex_); }
    void setBackgroundColor(SkyBackground sky, float time);
    void setPlatformColor(Color color, float time);
    void switchToColor(const ColorPack& pack, float time);
    void switchToRandomColor(float time);
    void startColorLoop();
    Routine loopRandomRuntimeColor();
    void cancelTweening();

    void showTheme2Layers();
    void alignWithSkyline();
    /// Gives the ground's fade.
    Tween fadeSkyAndGround(float alpha, float time);
    void fadeInSunEffect();
    Tween fadeOutSunEffect(float time);

    Routine coroutineCreateMeteorShower();
    Object takeMeteor();
    void createMeteor();

    ThemeColors colors_ = colorsOf(Themes::Theme1);
    std::size_t runtimeIndex_ = 0;
    Color currentPlatformColor_;
    RoutineHandle loopCoroutine_;
    RoutineHandle coroutineMeteorShower_;
    bool repositioned_ = false;
    RandomStream random_ = Random::newStream();
};

}  // namespace vrillo
