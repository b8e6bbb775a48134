/*
 * Both showing and hiding the panel end here: the click sounds and the scale tweens to 1 or 0
 * within 0.3 seconds.
 */
#include "economy/adverts/advert_buttons.h"

#include "core/sound/sound_manager.h"

namespace vrillo {
namespace {

constexpr float SCALE_SECONDS = 0.3F;

}  // namespace

void AppAds::scaleTo(float scale) {
    tween().scale(object(), scale, SCALE_SECONDS);
    SoundManager::playSoundOnClick();
}

}  // namespace vrillo
