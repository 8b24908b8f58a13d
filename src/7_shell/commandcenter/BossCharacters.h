#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <vector>

namespace Velmora::CommandCenter {

class CharacterBehaviour;

// Readies the boss figures placed under it, the hidden ones too, when it starts.
class BossCharacters : public Engine::ComponentOf<BossCharacters> {
public:
    std::vector<Engine::ObjectHandle<CharacterBehaviour>> characters;

protected:
    void Start() override;
};

}  // namespace Velmora::CommandCenter
