/*
 * Builds the credits screen and moves its parts in and out. `buildCreditScene` hands the parts to
 * the component, `onStart` brings them in, and the back button or the back key sends them out,
 * after which the scene is unloaded and the settings play their entrance.
 */
#include "screens/credits/credit_scene.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "engine/base/screen.h"
#include "engine/tween/tween.h"
#include "screens/credits/credits_block.h"
#include "screens/settings/setting_scene.h"

namespace vrillo {
namespace {

constexpr float SECONDS = 0.3F;
constexpr float ICON_DELAY = 0.1F;
constexpr float BACK_BUTTON_TRAVEL = -300;

}  // namespace

void buildCreditScene(Object root) {
    const Object screen = Kit::screen(root, "Credit");
    screen->get<Image>()->color = Palette::CARD;
    const auto scene = screen->add<CreditScene>();
    const Kit::Header header = Kit::header(screen, "credit"_phrase);
    const CreditsBlock credits = CreditsBlock::addTo(screen);
    scene->buttonBack = header.back->object();
    scene->sceneTitle = header.title;
    scene->iconGroup = credits.logo;
    scene->developGroup = credits.sections;
    Kit::onTap(header.back, scene, &CreditScene::onClickButtonBack);
}

void CreditScene::onStart() {
    // With `from`, the given value is the start and the present one the end, so the parts must
    // already be in their final places.
    tween().fade(sceneTitle, 0, SECONDS).from();
    tween().fade(iconGroup, 0, SECONDS).from().delay(ICON_DELAY);
    tween().moveX(developGroup, Screen::canvasSize().x, SECONDS).from();
    tween().moveX(buttonBack, BACK_BUTTON_TRAVEL, SECONDS).relative().from();
}

bool CreditScene::onBackPress() {
    onClickButtonBack();
    return true;
}

void CreditScene::onClickButtonBack() {
    // A second tap or back key during the way out would otherwise start it again.
    if (std::exchange(closing_, true)) return;
    SoundManager::playSoundOnClick();
    // Stops an entrance that is still running, which would pull the same parts the other way.
    tween().killAll();
    tween().fade(sceneTitle, 0, SECONDS);
    tween().fade(iconGroup, 0, SECONDS);
    tween().moveX(buttonBack, BACK_BUTTON_TRAVEL, SECONDS).relative();
    tween().moveX(developGroup, -Screen::canvasSize().x, SECONDS).onComplete([this] {
        Scenes::unloadSceneOf(object());
        if (const auto settings = findComponent<SettingScene>()) settings->startAppearanceEffect();
    });
}

}  // namespace vrillo
