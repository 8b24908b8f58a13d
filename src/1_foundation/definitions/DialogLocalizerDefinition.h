#pragma once

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/tools/SupportedLanguages.h"

namespace Velmora::Dialogs {

// One dialog in each language it exists in; events name it by the localizer's id. Only the
// master language's dialog is run, the player's language coming from the events' text table.
class DialogLocalizerDefinition : public GenericDatabase<DialogDefinition> {
public:
    std::string_view ClassName() const override { return "DialogLocalizerDefinition"; }
    bool ShouldTestDatabasePresence() const override { return true; }
    // Links every dialog once it has been read, and names the file it came from.
    void OnAfterLoad() override;

    // The last dialog in that language, or none.
    const DialogDefinition* GetDialogForLang(Tools::SupportedLanguages _lang) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("entries", entries);
    }
};

}  // namespace Velmora::Dialogs
