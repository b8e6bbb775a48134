#pragma once

#include <functional>

#include "engine/base/callback.h"

namespace vrillo {

/// Shows a popup, which calls `onDismiss` when it has been dismissed.
using Popup = std::function<void(Action onDismiss)>;

/// Shows the song book's popups one after the other.
namespace PopupQueue {

/// Shows the popup at once when no other is waiting or showing.
void enqueue(Popup popup);
/// A popup that is showing stays open, but its dismissal no longer counts.
void clear();

}  // namespace PopupQueue

}  // namespace vrillo
