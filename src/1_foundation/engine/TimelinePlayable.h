#pragma once

#include "1_foundation/engine/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {

class GameObject;

// What a clip of a timeline's clip track does while play is within it: made by its kind's factory
// when the player builds its clips (each start from stopped), from the clip's own settings and the
// object its track names, and given every frame prepared within the clip.
class TimelinePlayable {
public:
    virtual ~TimelinePlayable() = default;
    // A frame within the clip, `clipTime` seconds after its start.
    virtual void PrepareFrame(double clipTime) = 0;
};

// The kinds of clip a timeline's clip tracks may hold, by name ("CharacterBehaviour" makes a
// character play an animation). The factory gets the clip's "fields" and the track's target,
// which may be missing.
class TimelineClipKinds {
public:
    using Factory = std::function<std::unique_ptr<TimelinePlayable>(const Json& fields, GameObject* target)>;

    static void Register(std::string kind, Factory factory);
    // The factory of a kind, or none.
    static const Factory* Find(std::string_view kind);
    static void Reset();
};

}  // namespace Velmora::Engine
