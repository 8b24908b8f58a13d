#pragma once

#include "1_foundation/engine/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Tools::Audio {

// A sound event as content names it. Its id is the sound engine's id of the name; the empty
// reference has id 0, which is no event. In a record it reads and writes as the event's name.
class SoundEventReference {
public:
    SoundEventReference() = default;
    explicit SoundEventReference(std::string _name);

    const std::string& Name() const { return name; }
    std::uint32_t Id() const { return id; }

    Engine::Json ToJsonValue() const { return Engine::Json(name); }
    static bool FromJsonValue(const Engine::Json& _json, SoundEventReference& _out, std::string& _error);

    bool operator==(const SoundEventReference&) const = default;

private:
    std::string name;
    std::uint32_t id = 0;
};

}  // namespace Velmora::Tools::Audio
