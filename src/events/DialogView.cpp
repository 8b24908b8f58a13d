#include "events/DialogView.h"

#include "engine/FieldReader.h"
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

}  // namespace Velmora::Dialogs
