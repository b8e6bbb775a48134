/*
 * Loads a shared library from the `lib` folder two levels above builtinDir and looks up one
 * function in it.
 */
#include "engine/base/module.h"

#include <string>

#include <dlfcn.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {

void* moduleFunction(std::string_view module, const char* function) {
    const auto path = builtinDir().parent_path().parent_path() / "lib" / (std::string(module) + ".so");
    void* loaded = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    // A failed load skips the lookup, so dlerror below still tells why loading failed.
    void* found = loaded != nullptr ? dlsym(loaded, function) : nullptr;
    if (found == nullptr) logError("The module {} cannot be used: {}", module, dlerror());
    return found;
}

}  // namespace vrillo
