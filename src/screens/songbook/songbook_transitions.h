#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "screens/songbook/songbook.h"

namespace vrillo {

class CanvasGroup;
class Image;

/// How the song book gives up the stage and takes it back. A transition ends the one before it.
class SongbookTransitions : public SongbookPart {
public:
    /// The list's content; its parent is the list view.
    Handle<CanvasGroup> verticleGroup;
    Object menuRoot;
    // Each of these three slides its first child.
    Object avatarGroup;
    Object diamondGroup;
    Object footerGroup;
    Handle<CanvasGroup> topGradient;
    Handle<CanvasGroup> giftBoxButton;
    Handle<Image> bgImage;
    Object BGObj;

    /// Notes where the parts rest, and puts them out of sight.
    void setupAppearanceValues();
    void startAppearanceEffect(Action onComplete);
    void startDisappearanceEffect(Action onComplete);
    void startDisappearanceEffectExceptDiamondGroup(Action onComplete);
    /// Leaves nothing but the diamond counter, not even the background.
    void disappearExceptDiamondGroup(Action onComplete);
    /// Unloads the song book a second after it has gone from sight.
    void disappearNDestroy(Action onComplete = {});
    void onScrollListener(float position);

    /// "slideLeft", "slideRight" or "fade".
    void moveIn(std::string_view effect, Action onComplete);
    /// "slideLeft".
    void moveOut(std::string_view effect);
    void fadeInTopGradient() const;
    void fadeOutTopGradient() const;
    void moveOutListviewOfSong(Action onComplete) const;

private:
    Object listview() const;
    void setDisappearedExceptDiamondGroup() const;
    void showRest(Action onComplete);
    void finishAppearance(const Action& onComplete) const;
    void disappear(Action onComplete);
    Tween slideIn(Object group) const;
    void slideOut(Object group, Vec2 to) const;
    void loadBackground();

    float listviewPosYIn_ = 0;
    float listviewPosYOut_ = 0;
    /// How far the header's groups slide to their sides.
    float headerTravel_ = 0;
    float topGradientAlpha_ = 0;
};

}  // namespace vrillo
