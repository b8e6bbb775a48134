/*
 * Builds the web link to an app's store page, encoding the package id so that it stays one query
 * value.
 */
#include "economy/promotion/store_page.h"

#include <fmt/format.h>

#include "core/settings/builtin_settings.h"
#include "engine/net/url.h"
#include "engine/platform/platform.h"

namespace vrillo {

void openStorePage(std::string_view comApk) {
    Platform::openLink(
        fmt::format("https://{}/store/apps/details?id={}", builtinSettings().appStoreHost, Url::encode(comApk)));
}

}  // namespace vrillo
