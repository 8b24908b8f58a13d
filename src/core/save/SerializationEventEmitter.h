#pragma once

#include "core/save/CaughtException.h"
#include "core/save/SerializationErrorKind.h"

#include "core/SerializationErrorEntry.h"
#include "engine/Event.h"

#include <string_view>
#include <vector>

namespace Velmora {

// Relays one save, load or deletion failure to whoever listens: the exception (or none), the
// kind, a message text and the document's logged error entries (or none). A caller that wants the
// error of one particular load creates its own emitter and hands it to the load.
class SerializationEventEmitter {
public:
    using ErrorEvent = Engine::Event<const CaughtException*, SerializationErrorKind, std::string_view,
                                     const std::vector<Core::SerializationErrorEntry>*>;

    virtual ~SerializationEventEmitter() = default;

    ErrorEvent& OnSerializationError() { return onSerializationError; }
    bool HasHandlers() const { return onSerializationError.HandlerCount() > 0; }

    // Raises OnSerializationError when it has handlers; does nothing otherwise.
    void NotifySerializationError(const CaughtException* _exception, SerializationErrorKind _kind,
                                  std::string_view _errorText,
                                  const std::vector<Core::SerializationErrorEntry>* _errorEntries) const;

private:
    ErrorEvent onSerializationError;
};

}  // namespace Velmora
