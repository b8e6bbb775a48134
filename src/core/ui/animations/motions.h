#pragma once

#include <cstdint>

#include "engine/ui/ui_element.h"

// Motions that go on for as long as their object lives.

namespace vrillo {

/// A short pulse after each rest.
class TessorZoom : public Copyable<TessorZoom, Component> {
public:
    float timeZoom = 0.1F;
    float timeDelay = 0.5F;

    void onStart() override { zoomIn(); }
    void zoomIn();
    void zoomOut();
};

class RotateOverTime : public Copyable<RotateOverTime, Component> {
public:
    /// Degrees about z in each frame, whatever its length.
    float deltaY = 0.3F;

    void onFrame() override;
};

class AutoRotate : public Copyable<AutoRotate, Component> {
public:
    enum class spaceEnum : std::uint8_t { Local, World };

    explicit AutoRotate(Vec3 degreesPerSecond = Vec3(0)) : rotateVector(degreesPerSecond) {}

    Vec3 rotateVector;
    spaceEnum rotateSpace = spaceEnum::Local;

    void onFrame() override;
};

/// Grows to 1 and shrinks to 0 by turns.
class AutoScale : public Copyable<AutoScale, Component> {
public:
    float scalePerSecond = 1;
    float startScale = 0.01F;
    float currentScale = 0;
    int direction = 1;

    void onStart() override;
    void onFrame() override;
};

}  // namespace vrillo
