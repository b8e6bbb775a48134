#pragma once

#include <filesystem>
#include <string>

namespace vrillo {

struct ShellResult {
    int exitCode = 0;
    std::string output;
};

/// Runs a command line in a folder and collects its standard output.
ShellResult runShell(const std::filesystem::path& folder, const std::string& command);

/// A program of this build, quoted for the shell.
std::string builtProgram(const std::string& name);

/// Until the game that writes this trace has left start-up. Throws `std::runtime_error` when it has not in a minute.
void waitUntilEntered(const std::filesystem::path& trace);

/// A simple command run in a folder while the test goes on. Its output goes nowhere unless the command sends it
/// somewhere. SIGKILL stops it when this ends, if it has not ended before.
class BackgroundShell {
public:
    BackgroundShell(const std::filesystem::path& folder, const std::string& command);
    ~BackgroundShell() { kill(); }
    BackgroundShell(const BackgroundShell&) = delete;
    BackgroundShell& operator=(const BackgroundShell&) = delete;

    /// Its exit code, once it has ended; -1 when a signal ended it.
    int wait();
    void signal(int number);
    /// Stops it where it is, with all that it holds, until it is killed.
    void freeze();
    void kill();

private:
    int process_ = 0;
    int exitCode_ = -1;
};

}  // namespace vrillo
