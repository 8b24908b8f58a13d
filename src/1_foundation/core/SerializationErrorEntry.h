#pragma once

#include "1_foundation/core/SerializationErrorType.h"

#include "1_foundation/engine/Json.h"

#include <optional>
#include <string>

namespace Velmora::Core {

// One error met while reading a save document: where it happened (the path of reader operations
// followed by the erroneous part), the message of the error that was caught, if any, and its kind.
struct SerializationErrorEntry {
    std::string message;
    std::optional<std::string> exception;
    SerializationErrorType errorType = SerializationErrorType::UnknownErrorType;

    // "[<type>] <message>", followed by ": <error>" when an error is attached.
    std::string ToString() const;
};

// {"message": ..., "exception": text or null, "errorType": number}
void to_json(Engine::Json& _json, const SerializationErrorEntry& _entry);

}  // namespace Velmora::Core
