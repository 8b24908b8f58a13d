/*
 * Binds three animation event names to methods that each raise one event for whoever listens.
 * Register has to run before an animation can reach them; the last method also destroys the
 * object.
 */
#include "6_screens/battleship/FinalDeathExplosion.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::Fight {

void FinalDeathExplosion::Register() {
    if (!Engine::ComponentRegistry::Contains("FinalDeathExplosion"))
        Engine::ComponentRegistry::Register<FinalDeathExplosion>("FinalDeathExplosion");
    Engine::AnimatorBindings::RegisterEvent<FinalDeathExplosion>(
        std::string(DISAPPEAR_EVENT_METHOD),
        [](FinalDeathExplosion& _explosion, const Engine::AnimationEventArgs&) {
            _explosion.MakeBattleshipDisappear();
        });
    Engine::AnimatorBindings::RegisterEvent<FinalDeathExplosion>(
        std::string(MAIN_BLOW_EVENT_METHOD),
        [](FinalDeathExplosion& _explosion, const Engine::AnimationEventArgs&) {
            _explosion.CompleteMainBlow();
        });
    Engine::AnimatorBindings::RegisterEvent<FinalDeathExplosion>(
        std::string(ANIMATION_EVENT_METHOD),
        [](FinalDeathExplosion& _explosion, const Engine::AnimationEventArgs&) {
            _explosion.CompleteAnimation();
        });
}

void FinalDeathExplosion::CompleteAnimation() {
    // Handlers of AnimationCompleted run with the removal already requested. The raise still uses
    // a member of this component, so it relies on the object outliving the Destroy call.
    Destroy(gameObject());
    AnimationCompleted.Raise();
}

}  // namespace Velmora::Fight
