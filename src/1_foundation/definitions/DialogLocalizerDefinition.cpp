/*
 * Passes the localizer's asset name and the after-load step on to its dialogs, and finds a dialog
 * by language; both skip null entries.
 */
#include "1_foundation/definitions/DialogLocalizerDefinition.h"

namespace Velmora::Dialogs {

void DialogLocalizerDefinition::OnAfterLoad() {
    dictionaryGenerated = false;
    for (const std::shared_ptr<DialogDefinition>& dialog : entries) {
        if (dialog == nullptr) continue;
        // The dialog prints this name when it reports an unknown bookmark.
        dialog->SetAssetName(AssetName());
        dialog->OnAfterLoad();
    }
}

const DialogDefinition* DialogLocalizerDefinition::GetDialogForLang(Tools::SupportedLanguages _lang) const {
    const DialogDefinition* found = nullptr;
    for (const std::shared_ptr<DialogDefinition>& dialog : entries) {
        if (dialog != nullptr && dialog->Locale() == _lang) found = dialog.get();
    }
    return found;
}

}  // namespace Velmora::Dialogs
