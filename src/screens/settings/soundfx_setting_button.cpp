/*
 * Switches a tile between its lit and dim looks, showing one icon or the other and recolouring the
 * title to match.
 */
#include "screens/settings/soundfx_setting_button.h"

#include "engine/ui/text.h"

namespace vrillo {

void SoundfxSettingButton::setActive(bool on) const {
    iconActive->setActive(on);
    bgActive->setActive(on);
    iconInactive->setActive(!on);
    title->color = Color::hex(on ? 0xABF0FF : 0x749FCE);
}

}  // namespace vrillo
