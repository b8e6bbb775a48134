#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace vrillo {

class LocalizedMappingText;

/// The row that starts an endless run.
class SongHolderEndless : public Component {
public:
    Handle<LocalizedMappingText> textBestScore;

    void updateUI() const;
    void onClickButtonPlay();

    void onCreate() override { updateUI(); }

private:
    static Routine loadGameplayScene();
};

}  // namespace vrillo
