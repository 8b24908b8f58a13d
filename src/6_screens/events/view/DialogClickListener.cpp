/*
 * Turns left clicks that reach the dialog's canvas into a call of the controller's Continue. Start
 * matches the overlay to the dialog's present state and then follows the controller's change
 * event; a click passes the checks in OnPointerClick first and the pacing in ContinueDialog
 * second.
 */
#include "6_screens/events/view/DialogClickListener.h"

#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogHost.h"

namespace Velmora::Dialogs {

void DialogClickListener::Start() {
    DialogChoiceController* controller = dialogController.Get();
    // The event reports changes only, so a dialog already active by now would go unnoticed without
    // this first call. With no controller the overlay is left catching nothing.
    SetOverlay(controller != nullptr && controller->DialogIsActive());
    if (controller == nullptr) return;
    activeChanged =
        controller->OnDialogIsActiveChanged.Subscribe([this](bool _active) { SetOverlay(_active); });
}

void DialogClickListener::SetOverlay(bool _active) {
    if (Engine::UIImage* overlay = fullScreenOverlay.Get()) overlay->raycastTarget = _active;
}

void DialogClickListener::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (_eventData.button != Engine::PointerEventData::InputButton::Left) return;
    DialogChoiceController* controller = dialogController.Get();
    if (controller == nullptr || !controller->DialogIsActive() || controller->PlayerInputHeld()) return;
    if (controller->WaitingForUser())
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::DialogEntryValidatedByPlayer, &gameObject());
    ContinueDialog();
}

void DialogClickListener::ContinueDialog() {
    DialogChoiceController* controller = dialogController.Get();
    if (controller == nullptr) return;
    const DialogEntry* entry = controller->CurrentEntry();
    const bool plain = entry != nullptr && !entry->HasChoiceEntries();
    const double now = Engine::Time::UnscaledTime();
    const IDialogHost* host = DialogHost::Get();
    const bool typewriting = host != nullptr && host->TypewritingEnabled();
    // A plain entry read at 10.0 refuses a click at 10.2 and takes one at 10.4. A refused click
    // leaves the stamp alone, so fast clicking cannot put off the next step.
    const bool allowed = typewriting || (plain && now - dialogContinueStartTime >= MIN_TIME_BY_ENTRY);
    if (!allowed) return;
    dialogContinueStartTime = now;
    controller->Continue(false);
}

}  // namespace Velmora::Dialogs
