/*
 * Shows and hides an object through animator triggers. Show activates the object before setting
 * its trigger; Hide leaves it active, and without an Animator does nothing.
 */
#include "ui/DisplayableWithAnim.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Velmora::UI {

void DisplayableWithAnim::Show() {
    gameObject().SetActive(true);
    if (auto* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(TRIGGER_SHOW);
}

void DisplayableWithAnim::Hide() {
    if (auto* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(TRIGGER_HIDE);
}

}  // namespace Velmora::UI
