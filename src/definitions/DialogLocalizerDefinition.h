#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Dialogs {

// A dialog's localizer: the id through which an event finds its dialog text. Its content fields come
// with the dialogs.
class DialogLocalizerDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "DialogLocalizerDefinition"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Dialogs
