#pragma once

#include <variant>
#include <vector>

#include "core/dialogs/dialog.h"

namespace vrillo {

class Image;
class Text;
struct BallData;

/// A ball, or an amount of diamonds.
using SpinnerItemData = std::variant<std::monostate, BallData*, int>;

/// One cell of the spinner.
class SpinnerItem : public Component {
public:
    Object imageGlow;
    Handle<Text> title;
    Handle<Image> itemBall;
    /// Stands in for the prize until there is one.
    Object placeholder;
    SpinnerItemData data;

    void setData(SpinnerItemData prize);
    void setGlow(float time) const { fadeGlow(1, time); }
    void setGlowless(float time) const { fadeGlow(0, time); }
    static void playSound();

private:
    void fadeGlow(float alpha, float time) const;
};

/// The prize draw that opens a gift box: a glow runs around six cells, and the ball on which it stops is won.
class DialogSpinner : public Dialog {
public:
    static constexpr int CELLS = 6;

    /// Two rows of three.
    std::vector<Handle<SpinnerItem>> spinnerItems;
    Handle<Image> giftBox;
    /// Offered only while there is no draw.
    Object closeButton;
    /// The steps that the glow has made.
    int count = 0;
    int ballClass = 0;

    /// Starts the draw for a box of the reward tier 0, 1 or 2.
    void setData(int rewardIndex);
    Handle<SpinnerItem> getSpinnerItem(int step) const;
    /// Offers the next gift box, if the player has one.
    static void continueSpinning();

    bool onBackPress() override { return !drawing_ && Dialog::onBackPress(); }

private:
    std::vector<SpinnerItemData> generateItemData() const;
    void spin();
    void moveGlowTo(int step);
    void collectTheReward();
    template <class Prize>
    void showPrize(const char* scene, std::function<void(Handle<Prize>)> fill);

    bool drawing_ = false;
};

void buildSpinnerScene(Object root);

}  // namespace vrillo
