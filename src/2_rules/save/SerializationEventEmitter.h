#pragma once

#include "2_rules/save/SerializationErrorKind.h"

#include "1_foundation/core/SerializationErrorEntry.h"
#include "1_foundation/engine/Event.h"

#include <exception>
#include <string>
#include <vector>

namespace Velmora {

// Relays one save, load or deletion failure to whoever listens: the exception (or none), the
// kind, a message text and the document's logged error entries (or none). A caller that wants the
// error of one particular load creates its own emitter and hands it to the load.
class SerializationEventEmitter {
public:
    using ErrorEvent = Engine::Event<std::exception_ptr, SerializationErrorKind, const std::string&,
                                     const std::vector<Core::SerializationErrorEntry>*>;

    virtual ~SerializationEventEmitter() = default;

    ErrorEvent& OnSerializationError() { return onSerializationError; }
    bool HasHandlers() const { return onSerializationError.HandlerCount() > 0; }

    // Raises OnSerializationError when it has handlers; does nothing otherwise.
    void NotifySerializationError(std::exception_ptr _exception, SerializationErrorKind _kind,
                                  const std::string& _errorText,
                                  const std::vector<Core::SerializationErrorEntry>* _errorEntries) const;

private:
    ErrorEvent onSerializationError;
};

}  // namespace Velmora
