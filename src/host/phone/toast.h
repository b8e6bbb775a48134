#pragma once

#include <string>

namespace vrillo {

/// A short note near the bottom that goes by itself and lets taps through. It takes the place of the one before.
void showToast(const std::string& text);

}  // namespace vrillo
