#pragma once

#include <string_view>

namespace Velmora::Core {

// The kind of a save reading error: any reading fault, a document of an old beta version, or a
// document written by a later version of the game.
enum class SerializationErrorType {
    UnknownErrorType = 0,
    BetaVersionChange = 1,
    IncompatibleLaterVersion = 2
};

std::string_view ToString(SerializationErrorType _type);

}  // namespace Velmora::Core
