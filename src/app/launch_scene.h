#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrillo::LaunchScene {

/// What `--scene` may open: every scene but start-up, the runs and those that show only what their opener hands them.
std::vector<std::string> openable();
/// Throws `std::runtime_error`, naming what can be opened, when `--scene` cannot open that scene.
void check(std::string_view name);
/// Opens the scene on top once start-up has entered the game, unless it is open already.
void openOnceEntered(std::string name);

}  // namespace vrillo::LaunchScene
