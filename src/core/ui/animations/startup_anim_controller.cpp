/*
 * Chains two groups of animations through callbacks: the first group appears before the second,
 * and they leave in the reverse order.
 */
#include "core/ui/animations/startup_anim_controller.h"

namespace vrillo {
namespace {

void doAction(void (StartupBaseAnim::*animate)(Action), StartupAnimController::Group group, const Action& onComplete) {
    // `group` is a copy, so the controller's own list keeps its empty handles.
    std::erase(group, nullptr);
    // An empty group reports at once; otherwise the chain would stop here.
    if (group.empty()) return callIfSet(onComplete);
    for (const auto& element : group) ((*element).*animate)(&element == &group.back() ? onComplete : Action());
}

}  // namespace

void StartupAnimController::doAppear(Action onComplete) {
    const auto second = [this, onComplete] { doAction(&StartupBaseAnim::show, secondStartupAnim, onComplete); };
    doAction(&StartupBaseAnim::show, firstStartupAnim, guarded(this, second));
}

void StartupAnimController::doDisappear(Action onComplete) {
    const auto first = [this, onComplete] { doAction(&StartupBaseAnim::hide, firstStartupAnim, onComplete); };
    doAction(&StartupBaseAnim::hide, secondStartupAnim, guarded(this, first));
}

}  // namespace vrillo
