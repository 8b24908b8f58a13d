/*
 * Maps each error kind to the spelling of its enumerator, which must stay stable because text keys
 * are built from it.
 */
#include "2_rules/save/SerializationErrorKind.h"

namespace Velmora {

std::string_view ToString(SerializationErrorKind _kind) {
    switch (_kind) {
        case SerializationErrorKind::None:
            return "None";
        case SerializationErrorKind::SaveSaveStateError:
            return "SaveSaveStateError";
        case SerializationErrorKind::SaveRunStateError:
            return "SaveRunStateError";
        case SerializationErrorKind::LoadSaveStateError:
            return "LoadSaveStateError";
        case SerializationErrorKind::LoadRunStateError:
            return "LoadRunStateError";
        case SerializationErrorKind::DeleteSaveError:
            return "DeleteSaveError";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "None";
}

}  // namespace Velmora
