#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vrillo {

class SpriteRenderer;
class TextMesh;

/// A trigger that announces the end of the course when the ball enters it.
class CompletionPoint : public Component {
public:
    void onTriggerEnter(Object other) override;
};

/// The banner at the end of the song.
class EndlessCheckPoint : public CompletionPoint {
public:
    Handle<TextMesh> title;
    Handle<TextMesh> subtitle;
    Handle<SpriteRenderer> bg;
    /// Comes back with the texts only if it was active before `show`.
    Object flag;
    std::vector<Color> titleColors;

    /// Chooses the title's colour; levels beyond the list keep its last one.
    void setLevel(int level);
    void setText(std::string titleText, std::string subtitleText);
    void show();

    void onDisable() override;

private:
    void showTexts(bool shown, bool withFlag);
};

}  // namespace vrillo
