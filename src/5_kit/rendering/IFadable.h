#pragma once

namespace Velmora::Rendering {

// Something drawn with an opacity of its own that the lights shading it read (a battleship's top
// view fading in front of a star system): 0 transparent, 1 opaque.
class IFadable {
public:
    virtual ~IFadable() = default;
    virtual float Alpha() const = 0;
};

}  // namespace Velmora::Rendering
