#pragma once

#include <string_view>

namespace vrillo {

/// Opens the app store's web page of the app with this package id.
void openStorePage(std::string_view comApk);

}  // namespace vrillo
