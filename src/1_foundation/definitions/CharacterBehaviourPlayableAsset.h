#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TimelinePlayable.h"

#include <memory>
#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::CommandCenter {

class CharacterBehaviour;

// A timeline clip that makes a character of the scene play an animation: the clip's fields
// "animationName" and "useRandomAnimation" (true when missing); the character is the one on the
// clip track's target ("kind": "CharacterBehaviour").
struct CharacterBehaviourPlayableAsset {
    std::string animationName;
    bool useRandomAnimation = true;

    // Reads a clip's fields; a field of the wrong type is logged and keeps its default.
    static CharacterBehaviourPlayableAsset FromFields(const Engine::Json& _fields);
};

// The clip's behaviour: on the first frame prepared for the clip the character tries the asset's
// animation; later frames do nothing, so the clip plays it once.
class CharacterBehaviourPlayableBehaviour : public Engine::TimelinePlayable {
public:
    CharacterBehaviourPlayableBehaviour(CharacterBehaviourPlayableAsset _asset,
                                        CharacterBehaviour* _character);

    void PrepareFrame(double _clipTime) override;

    CharacterBehaviourPlayableAsset playableAsset;
    Engine::ObjectHandle<CharacterBehaviour> characterBehaviour;
    bool triggered = false;
};

// Names the clip kind "CharacterBehaviour" for the timelines' clip tracks.
void RegisterCharacterBehaviourClips();

}  // namespace Velmora::CommandCenter
