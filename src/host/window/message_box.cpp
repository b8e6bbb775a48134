/*
 * Blocks on an SDL message box with a single button; SDL allows this before any of its subsystems
 * is started.
 */
#include "host/window/message_box.h"

#include <SDL.h>

#include "host/window/window.h"

namespace vrillo {

void showMessageBox(const std::string& text, const std::string& button) {
    // Return and Escape both press the only button.
    const SDL_MessageBoxButtonData answer{
        .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
        .buttonid = 0,
        .text = button.c_str()};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = nullptr,
                                 .title = Window::TITLE,
                                 .message = text.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &answer,
                                 .colorScheme = nullptr};
    int pressed = 0;
    // With one answer there is nothing to choose, so the pressed id is dropped.
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace vrillo
