#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// Draws a button that is on or off.
class SoundfxSettingButton : public Component {
public:
    Object iconActive;
    Object iconInactive;
    Object bgActive;
    Handle<Text> title;

    void setActive(bool on) const;
};

}  // namespace vrillo
