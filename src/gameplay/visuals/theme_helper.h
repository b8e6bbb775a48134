#pragma once

/// Chooses the theme of the next run.
namespace vrillo::ThemeHelper {

/// The stored theme if one is fixed, or else a random one.
void initTheme();
/// The configured theme if one is fixed, or else the other one.
void switchTheme();

}  // namespace vrillo::ThemeHelper
