/*
 * Rethrows the exception being handled to learn its type, so it must run inside a handler:
 * elsewhere the bare `throw` ends the program.
 */
#include "engine/base/callback.h"

#include <exception>

#include "engine/base/log.h"

namespace vrillo {

void logCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        writeLog(LogLevel::Exception, error.what());
    } catch (...) {
        writeLog(LogLevel::Exception, "unknown exception");
    }
}

}  // namespace vrillo
