/*
 * Counts and sounds a blast each time an animation event asks for one. The animation reaches the
 * method by name, so Register has to run first.
 */
#include "6_screens/battleship/DyingExplosionController.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::Fight {

void DyingExplosionController::Register() {
    // The check lets Register run again without registering the component type twice.
    if (!Engine::ComponentRegistry::Contains("DyingExplosionController"))
        Engine::ComponentRegistry::Register<DyingExplosionController>("DyingExplosionController");
    Engine::AnimatorBindings::RegisterEvent<DyingExplosionController>(
        std::string(EVENT_METHOD), [](DyingExplosionController& _controller,
                                      const Engine::AnimationEventArgs&) { _controller.DyingExplosion(); });
}

void DyingExplosionController::DyingExplosion() {
    ++explosions;
    // A module blowing up is heard from where the battleship's view is.
    const Engine::SoundPlacement::Scope place(gameObject());
    // Has to follow `place`, whose scope lasts to the end of the method and so covers this
    // trigger.
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::Battleship_Dying_Explosion);
}

}  // namespace Velmora::Fight
