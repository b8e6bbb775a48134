#pragma once

#include "core/dialogs/dialog.h"

namespace vrillo {

class Image;
class Text;
struct BallData;

/// Offers the ball that has just been tried.
class DialogConfirmBuy : public Dialog {
public:
    /// Set before the try-out; null until the first.
    static BallData*& ballData();

    Handle<Image> ballImage;
    Handle<Text> ballName;
    Handle<Text> numberDiamond;

    void onClickButtonBuy();

    void onStart() override;
};

}  // namespace vrillo
