/*
 * Shows the sun's fuel container full or drained through an Animator among its children. Enabling
 * the object picks the pose from the current point of interest, while a harvest in view goes
 * through the trigger that plays the emptying.
 */
#include "6_screens/space/NeonCube.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Exploration {

void NeonCube::Register() {
    Engine::ComponentRegistry::Register<NeonCube>("NeonCube");
}

// A failed search leaves the handle empty, so the next call looks again; callers skip their step
// on null.
Engine::Animator* NeonCube::FindAnimator() {
    if (!animator) {
        if (Engine::Animator* found = gameObject().GetComponentInChildren<Engine::Animator>(true))
            animator = Engine::ObjectHandle<Engine::Animator>(*found);
    }
    return animator.Get();
}

void NeonCube::OnEnable() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr || !player->CurrentPOIInitialized()) return;
    Navigation::POI* poi = player->CurrentPOI();
    if (poi == nullptr) return;
    if (poi->HasGeneratedFuel()) {
        SetAsEmptyInstantly();
        return;
    }
    // The factory's copies are pooled: one drained at an earlier sun comes back full at a sun that
    // still has its fuel.
    if (Engine::Animator* states = FindAnimator()) states->Play(FULL_STATE, 0, 0.0f);
}

void NeonCube::SetAsEmptyInstantly() {
    // Normalized time 1 is the end of the state, so the draining itself is not seen.
    if (Engine::Animator* states = FindAnimator()) states->Play(FLUSH_STATE, 0, 1.0f);
}

void NeonCube::FlushNeoNCube() {
    if (Engine::Animator* states = FindAnimator()) states->SetTrigger(FLUSH_TRIGGER);
}

}  // namespace Velmora::Exploration
