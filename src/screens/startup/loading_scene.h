#pragma once

#include <optional>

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

    /// Runs the job at once, and the callback a frame later.
    void startJob(Action job, Action callback) { startRoutine(jobExecuter(std::move(job), std::move(callback))); }
    /// Gives the built-in songs the maximum duration of the settings.
    static void initRemoteConfig();

    void onStart() override;
    void onFrame() override;

private:
    static Routine jobExecuter(Action job, Action callback);
    void InitConfigPath();
    void jedawaktu();
    void loadLocalData();
    void enterGame();

    float currentAmount_ = 0;
    bool isLoaded_ = false;
    int appOpen_ = 0;
    RoutineHandle configRead_;
    /// Begins a frame after the start.
    std::optional<RoutineHandle> catalogueRead_;
};

void buildLoadingScene(Object root);

}  // namespace vrillo
