/*
 * Drives the run summary panel through its group, keeping isShown and the back key registration in
 * step with it. Init comes first and leaves the panel scaled and hidden; Show then fills the texts
 * and starts listening to the back key, whose reaction is Hide.
 */
#include "7_shell/frontend/TouchMenuRunStateUI.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Transform.h"
#include "4_game/root/RootScene.h"

namespace Velmora::FrontEnd {

void TouchMenuRunStateUI::Read(Engine::FieldReader& _fields) {
    _fields.Read("platformScale", platformScale);
}

void TouchMenuRunStateUI::Init() {
    AbstractMenuRunStateUI::Init();
    gameObject().transform().SetLocalScale({platformScale, platformScale, platformScale});
    InstantHide();
}

// Changes only whether the container takes input; showing and hiding go through the group instead.
void TouchMenuRunStateUI::ActivateInteraction() {
    if (Engine::CanvasGroup* container = runStateUIContainer.Get()) container->interactable = true;
}

void TouchMenuRunStateUI::DeactivateInteraction() {
    if (Engine::CanvasGroup* container = runStateUIContainer.Get()) container->interactable = false;
}

void TouchMenuRunStateUI::Show(Engine::Vector2, bool _instant) {
    isShown = true;
    // Written before the group appears, so the old run's texts don't show.
    WriteTexts();
    if (UI::UIGroupManager* group = groupManager.Get()) {
        if (_instant) {
            group->InstantShow();
        } else {
            group->Show(-1.0f);
        }
    }
    Root::RootScene::RegisterAndroidBackButtonListener(*this);
}

void TouchMenuRunStateUI::Hide() {
    // Turns false at once, while the group may still be fading out.
    isShown = false;
    // Hide can be running inside the back key's own reaction, so the listener is taken out a frame
    // later and not during that call.
    Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    if (UI::UIGroupManager* group = groupManager.Get()) group->Hide(0.0f);
}

void TouchMenuRunStateUI::InstantHide() {
    isShown = false;
    if (UI::UIGroupManager* group = groupManager.Get()) group->InstantHide(false, false);
}

void TouchMenuRunStateUI::Register() {
    Engine::ComponentRegistry::Register<TouchMenuRunStateUI>("TouchMenuRunStateUI");
}

}  // namespace Velmora::FrontEnd
