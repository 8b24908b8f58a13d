#pragma once

#include "1_foundation/definitions/DialogLocalizerDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

#include <string_view>

namespace Velmora::Dialogs {

// The dialogs of the events, by localizer id.
class DialogDatabase : public GenericDatabase<DialogLocalizerDefinition> {
public:
    std::string_view ClassName() const override { return "DialogDatabase"; }

    // The dialog to run for a localizer id: its master-language (EN) dialog, else its first one
    // with a warning; none with a report when the localizer is missing. `_source` names the asker.
    static const DialogDefinition* GetRealDialog(std::string_view _dialogLocalizerId,
                                                 std::string_view _source = {});
    // The same lookup in a given database.
    static const DialogDefinition* GetRealDialog(const DialogDatabase* _database,
                                                 std::string_view _dialogLocalizerId,
                                                 std::string_view _source = {});
};

}  // namespace Velmora::Dialogs
