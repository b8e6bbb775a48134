#pragma once

#include <vector>

#include "core/dialogs/back_press_handler.h"
#include "economy/songs/song_stage.h"
#include "engine/scene/component.h"

namespace vrillo {

class CanvasGroup;
class ScrollView;
struct BallData;

/// What the ball shop and the free shop share. Each row of their lists keeps what is seen in its first child, which
/// slides in from below.
class ShopGeneral : public Component, public BackPressListener, public SongStage {
public:
    Handle<CanvasGroup> topBar;
    Object buttonBack;
    Handle<ScrollView> listview;
    /// A shade behind the top bar, which deepens as the list scrolls under it.
    Handle<CanvasGroup> topGradient;

    /// The shop that is open, if any; also while a try-out covers it.
    static Handle<ShopGeneral> current();

    void goback();
    void onScrollListener(float position);
    /// Makes way for a run with this ball.
    void tryBall(BallData& ball);
    /// Comes back after that run, and offers the ball.
    void returnFromTryOut();
    static void ShowDialogConfirmBuy();

    void onEnable() override;
    void onDisable() override;
    bool onBackPress() override;

protected:
    static constexpr float BAR_SECONDS = 0.3F;
    static constexpr float LIST_SECONDS = 0.35F;

    /// The end of a derived `onStart`, once the list is filled.
    void appear();
    virtual void setupAppearanceValues() = 0;
    virtual void startAppearanceEffect(Action onComplete) = 0;
    virtual void startDisappearanceEffectOnTryBall(Action onComplete) = 0;
    virtual void appearFromInGame(Action onComplete) = 0;

    /// A row that is a line of its own.
    void addLine(Object row);
    /// The rows of a grid, two to a line.
    void addGridLines(Object grid);
    void lowerLines();
    /// One after the other. Gives the last move.
    Tween moveInLines();
    void fadeTopGradient(bool shown);
    /// While it comes or goes the shop answers neither taps nor the back key.
    void setTakesInput(bool takes);
    /// Ends every effect under way, for one that runs against it.
    void beginLeaving();

    float buttonBackPosXIn_ = 0;
    float listviewPosYIn_ = 0;

private:
    std::vector<std::vector<Object>> translateObjects_;
    float topGradientAlpha_ = 0;
};

}  // namespace vrillo
