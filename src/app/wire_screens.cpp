#include "app/wiring.h"
#include "gameplay/visuals/theme_helper.h"

namespace vrillo {

void wireScreens() {}

void loadLocalData() {
    ThemeHelper::initTheme();
}

}  // namespace vrillo
