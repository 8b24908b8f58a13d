#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Tools::Audio {

// A plain sound on an object: one sound-engine event, named in the layout, posted on the object
// when asked (or as soon as it wakes).
//
// Layout fields: "clip" (the event's name), "playOnAwake" (false).
class AudioSource : public Engine::ComponentOf<AudioSource> {
public:
    std::string clip;
    bool playOnAwake = false;

    void Play();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

}  // namespace Velmora::Tools::Audio
