#pragma once

#include "definitions/DialogLocalizerDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Dialogs {

// The dialogs of the events, by localizer id.
class DialogDatabase : public GenericDatabase<DialogLocalizerDefinition> {
public:
    std::string_view ClassName() const override { return "DialogDatabase"; }
};

}  // namespace Velmora::Dialogs
