/*
 * Runs shell commands for tests, either to their end with the output collected or in the
 * background under signals. For a background command, `process_` holds the child's id until `wait`
 * reaps it and 0 from then on. A second `wait` therefore returns the stored exit code, and a late
 * `signal` or `kill` cannot hit another process that has been given the same id.
 */
#include "support/shell.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/files.h"

namespace vrillo {

ShellResult runShell(const std::filesystem::path& folder, const std::string& command) {
    // The folder must not contain a single quote. If it cannot be entered, the command does not
    // run and the shell's failure becomes the exit code.
    std::FILE* pipe = popen(fmt::format("cd '{}' && {}", folder.string(), command).c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    ShellResult result;
    // Reads to the end before closing, since a command still writing to a closed pipe would be
    // stopped by SIGPIPE.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string builtProgram(const std::string& name) {
    // Found beside the running test program, whatever the working directory is.
    return fmt::format("'{}'", (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string());
}

void waitUntilEntered(const std::filesystem::path& trace) {
    constexpr std::string_view SCENE = R"("event":"scene")";
    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const std::string lines = readTextFile(trace).value_or("");
        // The two searches differ only when the trace holds at least two scene events. With none
        // both give `npos`, and with one the same position.
        if (lines.find(SCENE) != lines.rfind(SCENE)) return;
        if (std::chrono::steady_clock::now() > patience) throw std::runtime_error("the game did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

BackgroundShell::BackgroundShell(const std::filesystem::path& folder, const std::string& command) {
    // The program takes the shell's place, so that a signal reaches it.
    const std::string line = fmt::format("cd '{}' && exec </dev/null >/dev/null 2>&1 {}", folder.string(), command);
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawn(&process_, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("cannot start " + command);
    }
}

int BackgroundShell::wait() {
    if (process_ == 0) return exitCode_;
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

void BackgroundShell::signal(int number) {
    if (process_ != 0) ::kill(process_, number);
}

void BackgroundShell::freeze() {
    ::kill(process_, SIGSTOP);
    // Sending the signal does not wait for it to act. WUNTRACED makes this return once the child
    // has stopped, without reaping it.
    waitpid(process_, nullptr, WUNTRACED);
}

void BackgroundShell::kill() {
    // SIGKILL ends a stopped process too, so this also works after `freeze`.
    if (process_ != 0) ::kill(process_, SIGKILL);
    wait();
}

}  // namespace vrillo
