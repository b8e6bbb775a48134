#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

#include "engine/platform/platform.h"

namespace vrillo {

/// The desktop's own file dialog, zenity or kdialog, as a child process. Dropping it closes the dialog.
class FilePicker {
public:
    FilePicker(const std::string& title, const std::string& extension);
    ~FilePicker();
    FilePicker(const FilePicker&) = delete;
    FilePicker& operator=(const FilePicker&) = delete;

    /// The answer, once the dialog has closed.
    std::optional<PickedFile> poll();

private:
    void readOutput();

    pid_t process_ = 0;
    int pipe_ = -1;
    std::string output_;
};

}  // namespace vrillo
