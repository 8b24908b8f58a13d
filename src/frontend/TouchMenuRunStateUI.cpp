/*
 * Runs the touch form of the run state panel: Init scales and hides it, then Show and Hide switch
 * its group and its Android back button listener together. The group and the container are looked
 * up at each use and may be absent; the shown flag still changes then.
 */
#include "frontend/TouchMenuRunStateUI.h"

#include "core/root/RootScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace Velmora::FrontEnd {

void TouchMenuRunStateUI::Read(Engine::FieldReader& _fields) {
    // Init is what applies this scale, so the fields have to be read before it.
    _fields.Read("platformScale", platformScale);
}

void TouchMenuRunStateUI::Init() {
    // The base set-up goes first, then the scale and the hidden state are laid over it.
    AbstractMenuRunStateUI::Init();
    gameObject().transform().SetLocalScale({platformScale, platformScale, platformScale});
    InstantHide();
}

void TouchMenuRunStateUI::ActivateInteraction() {
    if (Engine::CanvasGroup* container = runStateUIContainer.Get()) container->interactable = true;
}

void TouchMenuRunStateUI::DeactivateInteraction() {
    if (Engine::CanvasGroup* container = runStateUIContainer.Get()) container->interactable = false;
}

// The position is ignored, so the panel opens where it is laid out. Texts are written before the
// group appears, so it doesn't open on old values.
void TouchMenuRunStateUI::Show(Engine::Vector2, bool _instant) {
    isShown = true;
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
    isShown = false;
    // The listener goes on the next frame, so it is still registered for the rest of this one.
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
