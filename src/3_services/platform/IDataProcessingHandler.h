#pragma once

namespace Velmora::Platform {

// Something that processes data and must follow the player's consent answer.
class IDataProcessingHandler {
public:
    virtual ~IDataProcessingHandler() = default;
    virtual void UpdateOptIn(bool optIn) = 0;
};

}  // namespace Velmora::Platform
