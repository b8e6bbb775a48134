#include "gameplay/visuals/sky/starlight.h"

#include "engine/ui/image.h"

namespace vrillo {
namespace {

constexpr TweenId SPARK_WAIT = "spark_wait";
constexpr float LONGEST_FLIGHT = 6;
/// No spark lives longer than its flight and the second of its sending, so at most this many seconds' worth of them
/// are out at once.
constexpr int SECONDS_OF_SPARKS = static_cast<int>(LONGEST_FLIGHT) + 2;

}  // namespace

void StarBlinker::onStart() {
    minScale_ = random_.range(0.2F, 0.4F);
    maxScale_ = random_.range(0.5F, 0.7F);
    duration_ = random_.range(2.0F, 3.0F);
    blink(true);
}

void StarBlinker::blink(bool grows) {
    tween()
        .scale(object(), grows ? maxScale_ : minScale_, duration_)
        .delay(random_.range(2.0F, 5.0F))
        .onComplete([this, grows] { blink(!grows); });
}

void StarlightEmitter::onDisable() {
    stopAllRoutines();
    Tweens::kill(SPARK_WAIT);
}

void StarlightEmitter::makeSpares() {
    const int most = rateOverTime * SECONDS_OF_SPARKS;
    spent_.reserve(most);
    for (; made_ < most; ++made_) {
        spent_.push_back(instantiate(spark, object(), "Spark"));
        spent_.back()->setActive(false);
    }
}

Routine StarlightEmitter::emit() {
    // All that will be out at once are made now, and none while a song plays.
    makeSpares();
    while (true) {
        for (int i = 0; i < rateOverTime; ++i) tween().delay(random_.value(), [this] { sendSpark(); }).id(SPARK_WAIT);
        co_await seconds(1);
    }
}

Object StarlightEmitter::takeSpark() {
    if (spent_.empty()) {
        ++made_;
        return instantiate(spark, object(), "Spark");
    }
    const Object copy = spent_.back();
    spent_.pop_back();
    copy->setActive(true);
    return copy;
}

void StarlightEmitter::sendSpark() {
    const Object copy = takeSpark();
    const auto image = copy->getInChildren<Image>();
    image->color = mix(color1, color2, random_.value());
    image->color.a = random_.range(0.3F, 1.0F);
    image->object()->setLocalScale(random_.range(0.2F, 1.0F));
    copy->setLocalEuler({0, 0, random_.range(-180.0F, 180.0F)});

    const float flight = random_.range(4.0F, LONGEST_FLIGHT);
    const Object light = image->object();
    startX_ = light->localPosition().x;
    tween().moveX(light, static_cast<float>(random_.range(80, 120)), flight).ease(Ease::Linear);
    // The tween ends with the spark, so a pointer is safe; a handle would make each callback allocate.
    tween().scale(light, 0.01F, 1).delay(flight - random_.range(0.2F, 1.0F)).onComplete([this, spent = copy.get()] {
        retire(spent);
    });
}

void StarlightEmitter::retire(Object copy) {
    const Object light = copy->getInChildren<Image>()->object();
    Tweens::killOn(light);
    light->setLocalX(startX_);
    copy->setActive(false);
    spent_.push_back(copy);
}

}  // namespace vrillo
