/*
 * Shows a cube as full or drained to match the fuel state of the player's current point of
 * interest, by driving an animator found among its object's children.
 */
#include "space/NeonCube.h"

#include "core/gamestate/GameState.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "navigation/POI.h"
#include "playerstatus/player/PlayerState.h"

namespace Velmora::Exploration {

void NeonCube::Register() { Engine::ComponentRegistry::Register<NeonCube>("NeonCube"); }

Engine::Animator* NeonCube::FindAnimator() {
    // The animator is looked up on first use and kept as a handle; a failed search is repeated on
    // the next call.
    if (!animator) {
        if (Engine::Animator* found = gameObject().GetComponentInChildren<Engine::Animator>(true))
            animator = Engine::ObjectHandle<Engine::Animator>(*found);
    }
    return animator.Get();
}

void NeonCube::OnEnable() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // With no player or current point of interest, the animator is left as it was.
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
    // Enters the flush state at 1.0, its end, so no draining is seen; FlushNeoNCube uses the
    // trigger instead.
    if (Engine::Animator* states = FindAnimator()) states->Play(FLUSH_STATE, 0, 1.0f);
}

void NeonCube::FlushNeoNCube() {
    if (Engine::Animator* states = FindAnimator()) states->SetTrigger(FLUSH_TRIGGER);
}

}  // namespace Velmora::Exploration
