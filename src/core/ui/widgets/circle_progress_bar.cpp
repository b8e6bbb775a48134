/*
 * Builds the ring once, at the start, and later only switches its pieces between two graphics. The
 * pieces are stored clockwise from the top, so the first `level` of them are the lit ones.
 */
#include "core/ui/widgets/circle_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace vrillo {

void ProgressBarPiece::setActiveState(bool isActive) const {
    barActive->object()->setActive(isActive);
    barInActive->object()->setActive(!isActive);
}

void CircleProgressBar::onStart() {
    radius = groupProgressBar->width() / 2;
    const float scale = radius / defaultRadius;
    for (int i = 0; i < numberBar; ++i) {
        // The half step puts a piece in the middle of its sector, and the minus sign goes
        // clockwise. With 10 pieces the first turns by -18 degrees and sits at 72, just right of
        // the top.
        const float turn = (static_cast<float>(i) + 0.5F) * -360 / static_cast<float>(numberBar);
        const float angle = glm::radians(turn + 90);
        const Object piece = instantiate(barPrefab, groupProgressBar, "Piece");
        piece->setLocalScale({scale, scale, 0});
        piece->setLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
        piece->setLocalEuler(Vec3(Vec2(piece->localEuler()), turn));
        listProgressBar.push_back(piece);
    }
}

void CircleProgressBar::setProgress(int level) const {
    level = std::clamp(level, 0, numberBar);
    progressLabel->setText(std::to_string(level));
    for (int i = 0; i < std::ssize(listProgressBar); ++i) {
        listProgressBar[i]->get<ProgressBarPiece>()->setActiveState(i < level);
    }
}

}  // namespace vrillo
