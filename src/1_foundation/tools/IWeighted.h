#pragma once

namespace Velmora::Tools {

// Something with a weight for weighted choices: generator entries, squadron configuration entries
// and other weighted content.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float Weight() const = 0;
};

}  // namespace Velmora::Tools
