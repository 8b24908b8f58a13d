/*
 * Renders a serialization error in two forms: a line of text for people and a JSON object. Both
 * treat the exception text as optional.
 */
#include "1_foundation/core/SerializationErrorEntry.h"

namespace Velmora::Core {

std::string_view ToString(SerializationErrorType _type) {
    switch (_type) {
        case SerializationErrorType::UnknownErrorType:
            return "UnknownErrorType";
        case SerializationErrorType::BetaVersionChange:
            return "BetaVersionChange";
        case SerializationErrorType::IncompatibleLaterVersion:
            return "IncompatibleLaterVersion";
    }
    // Reached only by a number outside the enum.
    return "UnknownErrorType";
}

std::string SerializationErrorEntry::ToString() const {
    // Core:: is needed because the member ToString hides the free function.
    std::string text = "[" + std::string(Core::ToString(errorType)) + "] " + message;
    if (exception) text += ": " + *exception;
    return text;
}

// The JSON library finds this by its name and argument types. The exception key is present even
// without an exception, then as null.
void to_json(Engine::Json& _json, const SerializationErrorEntry& _entry) {
    _json = Engine::Json::object();
    _json["message"] = _entry.message;
    if (_entry.exception)
        _json["exception"] = *_entry.exception;
    else
        _json["exception"] = nullptr;
    _json["errorType"] = static_cast<int>(_entry.errorType);
}

}  // namespace Velmora::Core
