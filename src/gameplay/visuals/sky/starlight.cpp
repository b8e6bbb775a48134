#include "gameplay/visuals/sky/starlight.h"

#include "engine/ui/image.h"

namespace vrillo {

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
}

Routine StarlightEmitter::emit() {
    while (true) {
        for (int i = 0; i < rateOverTime; ++i) startRoutine(sendSpark());
        co_await seconds(1);
    }
}

Routine StarlightEmitter::sendSpark() {
    co_await seconds(random_.value());
    const Object copy = instantiate(spark, object(), "Spark");
    const auto image = copy->getInChildren<Image>();
    image->color = mix(color1, color2, random_.value());
    image->color.a = random_.range(0.3F, 1.0F);
    image->object()->setLocalScale(random_.range(0.2F, 1.0F));
    copy->setLocalEuler({0, 0, random_.range(-180.0F, 180.0F)});

    const float flight = random_.range(4.0F, 6.0F);
    tween().moveX(image->object(), static_cast<float>(random_.range(80, 120)), flight).ease(Ease::Linear);
    tween().scale(image->object(), 0.01F, 1).delay(flight - random_.range(0.2F, 1.0F)).onComplete([copy] {
        copy->destroy();
    });
}

}  // namespace vrillo
