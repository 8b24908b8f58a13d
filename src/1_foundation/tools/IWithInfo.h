#pragma once

#include <string>

namespace Velmora::Tools {

// Something that describes itself to the info popup when hovered or selected: a name, an info
// text and, when it has one, the resource path of its icon (empty for none). Asteroids, asteroid
// fields, spawned units, ability holders and the rooms' heat gauges answer it.
class IWithInfo {
public:
    virtual ~IWithInfo() = default;
    virtual std::string Name() const = 0;
    virtual std::string Info() const = 0;
    virtual std::string Icon() const { return {}; }
};

}  // namespace Velmora::Tools
