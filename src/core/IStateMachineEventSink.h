#pragma once

#include <string_view>

namespace Velmora::Core {

// Something that takes named state-machine events: a model's bound state machines.
class IStateMachineEventSink {
public:
    virtual ~IStateMachineEventSink() = default;
    virtual void SendEvent(std::string_view _eventName) = 0;
};

}  // namespace Velmora::Core
