#include "host/standard_files.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace vrillo {

void openClosedStandardFiles() noexcept {
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(standard, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is that of the closed one, since those below it are open by now.
        const int opened = open("/dev/null", O_RDWR | O_NOCTTY);
        if (opened != standard && opened != -1) close(opened);
    }
}

void printError(std::string_view message) noexcept {
    std::string line;
    try {
        line = "vrillo: " + std::string(message) + "\n";
    } catch (...) {
        return;
    }
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(STDERR_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace vrillo
