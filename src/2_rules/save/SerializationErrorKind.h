#pragma once

#include <string_view>

namespace Velmora {

// What failed: writing the profile or the run, reading one of them at start-up, or deleting the
// whole save. The name is part of the error dialogs' text keys.
enum class SerializationErrorKind {
    None = 0,
    SaveSaveStateError = 1,
    SaveRunStateError = 2,
    LoadSaveStateError = 3,
    LoadRunStateError = 4,
    DeleteSaveError = 5
};

// "SaveSaveStateError", ... ("None" for an unknown value).
std::string_view ToString(SerializationErrorKind _kind);

}  // namespace Velmora
