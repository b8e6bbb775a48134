#pragma once

#include <string_view>

namespace vrillo {

/// Opens /dev/null in place of standard input, output and error where they are closed, as a launcher or a service may
/// start the game, so that no file that the game opens later takes their place and gets what is printed. Call it
/// before anything else is opened.
void openClosedStandardFiles() noexcept;

/// "vrillo: " and the message as one line on standard error. Nothing when that cannot be written.
void printError(std::string_view message) noexcept;

}  // namespace vrillo
