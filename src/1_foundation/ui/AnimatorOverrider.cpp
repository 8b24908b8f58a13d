/*
 * Asks the override property for the current graph and hands it to the overridden animator only
 * when it is not the one already in place.
 */
#include "1_foundation/ui/AnimatorOverrider.h"

#include "1_foundation/engine/AnimatorController.h"

namespace Velmora::UI {

void AnimatorOverrider::ApplySpecifics() {
    Engine::Animator* animator = OverridedComponent();
    if (animator == nullptr || !controlAnimatorController) return;
    const Engine::AssetReference& reference = animatorController.Value();
    std::shared_ptr<const Engine::AnimatorController> graph =
        reference.IsValid() ? Engine::AnimatorController::Load(reference.ResourcePath()) : nullptr;
    // Compares addresses, not contents: two separately loaded copies of one graph would count as
    // different.
    if (graph.get() != animator->Controller()) animator->SetController(std::move(graph));
}

}  // namespace Velmora::UI
