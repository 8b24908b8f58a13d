/*
 * Hands one failure to the subscribed handlers with its arguments unchanged, and returns at once
 * when nobody listens.
 */
#include "2_rules/save/SerializationEventEmitter.h"

namespace Velmora {

void SerializationEventEmitter::NotifySerializationError(
    std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _errorText,
    const std::vector<Core::SerializationErrorEntry>* _errorEntries) const {
    if (onSerializationError.HandlerCount() == 0) return;
    onSerializationError.Raise(_exception, _kind, _errorText, _errorEntries);
}

}  // namespace Velmora
