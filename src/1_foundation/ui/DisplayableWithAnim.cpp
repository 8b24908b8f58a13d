/*
 * Switches the object on and fires animator triggers; without an animator, Show just activates the
 * object and Hide does nothing, so no animation starts.
 */
#include "1_foundation/ui/DisplayableWithAnim.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::UI {

void DisplayableWithAnim::Show() {
    gameObject().SetActive(true);
    if (auto* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(TRIGGER_SHOW);
}

void DisplayableWithAnim::Hide() {
    if (auto* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(TRIGGER_HIDE);
}

}  // namespace Velmora::UI
