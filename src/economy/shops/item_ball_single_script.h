#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class Image;
class PillButton;
class Text;
class UiParticles;
struct BallData;

/// One ball of a shop.
class ItemBallSingleScript : public Component {
public:
    /// The resource that shines behind the current ball.
    static constexpr const char* LIGHT = "LightEmit";

    Handle<Text> ballName;
    Handle<Image> icon;
    Handle<UiParticles> sparkles;
    Object btnTry;
    Handle<PillButton> btnBuy;
    Handle<PillButton> btnSelect;
    Object btnGetFree;

    /// Also names its object "Ball" and the id, such as "Ball 51".
    void setData(BallData& ball);
    void updateUI();
    static void updateAllObjects();

    void onClickButtonSelect();
    void onClickButtonBuy();
    void onClickButtonGetFree();
    void onClickButtonTry();

private:
    void showLightEffect(bool shown);
    void celebrate();
    void showDialogBallRewarded();

    BallData* ballData_ = nullptr;
    Object light_;
};

/// For a cell of a grid. Its buttons are "Select", "Buy", "Try" and "GetFree".
Handle<ItemBallSingleScript> addBallRow(Object grid);

}  // namespace vrillo
