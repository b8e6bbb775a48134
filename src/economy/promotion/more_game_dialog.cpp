/*
 * Runs the panel of promoted apps and its rows. The first Show that finds apps in the
 * configuration builds the rows, and each row loads its own picture and sends its tap through
 * OnClick to the store page. Show registers the panel for back presses and Hide takes it off
 * again, so that registration also tells whether the panel is open.
 */
#include "economy/promotion/more_game_dialog.h"

#include <utility>

#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "economy/promotion/store_page.h"
#include "engine/net/request.h"
#include "engine/net/url.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace vrillo {
namespace {

constexpr float SCALE_SECONDS = 0.5F;

}  // namespace

void ItemNoreDialog::Init(std::string packageId, std::string pictureAddress) {
    comApk = std::move(packageId);
    // Without this guard a second call would connect the tap again, and one tap would open the
    // store twice.
    if (std::exchange(isInit_, true)) return;
    if (!pictureAddress.empty()) startRoutine(loadPicture(std::move(pictureAddress)));
    btnClickAds->onClick.connect(this, [this] { OnClickAds(); });
}

Routine ItemNoreDialog::loadPicture(std::string address) {
    co_await nextFixedStep();
    const Request request = Request::get(address);
    co_await request;
    auto picture = request.ok() ? Picture::decode(request.body()) : std::nullopt;
    // After a failed request or an undecodable picture the image object stays inactive and the row
    // keeps its placeholder.
    if (!picture) co_return;
    imgBackground->color = WHITE;
    imgBackground->sprite = Sprite::of(std::move(*picture));
    imgBackground->object()->setActive(true);
}

void ItemNoreDialog::OnClickAds() const {
    MoreGameDialog::OnClick(comApk);
}

bool MoreGameDialog::hasPromotedApps() {
    const auto& config = RemoteConfig::getInstance().configPath;
    return config && !config->ads.empty();
}

void MoreGameDialog::Show() {
    SoundManager::playSoundOnClick();
    BackPressHandler::addListener(this);
    backdrop->setActive(true);
    // A Hide still in progress would otherwise switch the backdrop off when its scaling ends,
    // under a panel just reopened.
    tween().killAll();
    tween().scale(panel, 1, SCALE_SECONDS).ease(Ease::OutBack);
    tween().fade(backdrop->get<CanvasGroup>(), 1, SCALE_SECONDS / 2);
    if (!isInit_ && hasPromotedApps()) buildRows();
}

void MoreGameDialog::Hide() {
    // A second call during the closing animation finds no listener to remove, so the sound and the
    // tweens are not started again.
    if (!BackPressHandler::removeListener(this)) return;
    SoundManager::playSoundOnClick();
    tween().killAll();
    tween().fade(backdrop->get<CanvasGroup>(), 0, SCALE_SECONDS).ease(Ease::InQuad);
    tween().scale(panel, 0, SCALE_SECONDS).onComplete([this] { backdrop->setActive(false); });
}

bool MoreGameDialog::onBackPress() {
    Hide();
    return true;
}

void MoreGameDialog::OnClick(const std::string& comApk) {
    SoundManager::playSoundOnClick();
    openStorePage(comApk);
}

// Reads the configuration unchecked, so hasPromotedApps must have been true just before, as it is
// in Show.
void MoreGameDialog::buildRows() {
    isInit_ = true;
    for (const ConfigPath::ItemAds& app : RemoteConfig::getInstance().configPath->ads) {
        // Without a path inside the folder the address is empty, and Init then skips the loading.
        const auto picture = pathInside(pictureFolder, app.image);
        addPromotedAppRow(content)->Init(app.comApk, picture ? Url::fromPath(*picture) : std::string());
    }
}

}  // namespace vrillo
