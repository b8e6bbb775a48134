#pragma once

#include "engine/base/handle.h"

namespace vrillo {

/// The game comes without a sign-in service: the dialog says so, and closes.
void buildDialogLogin(Object root);

}  // namespace vrillo
