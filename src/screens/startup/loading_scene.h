#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class CanvasGroup;
class Shape;

/// The start-up screen: prepares the game while its bar fills, then opens the first song or the song book.
class LoadingScene : public Component {
public:
    /// Percent a second.
    float speed = 100;
    Handle<Shape> LoadingBar;
    /// Hidden until the language is known.
    Handle<CanvasGroup> words;

    void onStart() override;
    void onFrame() override;

private:
    Routine loadLocalData();
    void enterGame();

    float currentAmount_ = 0;
    bool isLoaded_ = false;
    int appOpen_ = 0;
    RoutineHandle configRead_;
    RoutineHandle localDataLoad_;
};

void buildLoadingScene(Object root);

}  // namespace vrillo
