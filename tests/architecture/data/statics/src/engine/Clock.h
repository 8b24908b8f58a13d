#pragma once

namespace Engine {

// The engine's facilities are not the map's list.
class Clock {
public:
    static Clock& Instance();
};

}  // namespace Engine
