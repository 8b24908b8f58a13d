#pragma once

#include "2_rules/save/SerializationEventEmitter.h"

#include "1_foundation/engine/DateTime.h"

#include <optional>
#include <string>

namespace Velmora {

// A whole save as two JSON texts, for writing documents that came from elsewhere (a cloud copy)
// instead of the live game. It is an emitter, so a save of it reports errors to its own listeners.
class SerializableStateData : public SerializationEventEmitter {
public:
    // When the bundle was saved to the cloud; the zero date otherwise.
    Engine::DateTime timestamp;
    std::string saveStateJson;
    // None when no run is in progress.
    std::optional<std::string> runStateJson;
};

}  // namespace Velmora
