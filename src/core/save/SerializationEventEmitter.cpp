/*
 * Hands a failure's exception, kind, text and entries on unchanged to the subscribed handlers, and
 * returns early when there are none.
 */
#include "core/save/SerializationEventEmitter.h"

namespace Velmora {

void SerializationEventEmitter::NotifySerializationError(
    const CaughtException* _exception, SerializationErrorKind _kind, std::string_view _errorText,
    const std::vector<Core::SerializationErrorEntry>* _errorEntries) const {
    if (onSerializationError.HandlerCount() == 0) return;
    onSerializationError.Raise(_exception, _kind, _errorText, _errorEntries);
}

}  // namespace Velmora
