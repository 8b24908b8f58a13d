/*
 * Reads a view's key and passes identifier switches on to the dialog controller, which does the
 * registering.
 */
#include "events/DialogView.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "events/DialogController.h"

namespace Velmora::Dialogs {

DialogController* DialogView::Controller() const {
    return controller_.Get();
}

void DialogView::SetController(DialogController* controller) {
    controller_ = controller;
}

void DialogView::Read(Engine::FieldReader& fields) {
    fields.Read("key", key);
}

void DialogView::OnIdentifierActivated(Engine::GameObject& _identified) {
    // The search starts from the identified object, not from this view; with no controller found,
    // nothing happens. AddView calls back into SetController.
    if (auto* controller = _identified.GetComponentInParent<DialogController>(true))
        controller->AddView(*this);
}

void DialogView::OnIdentifierDeactivated(Engine::GameObject& _identified) {
    if (auto* controller = _identified.GetComponentInParent<DialogController>(true))
        controller->RemoveView(*this);
}

}  // namespace Velmora::Dialogs
