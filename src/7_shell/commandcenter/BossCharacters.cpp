/*
 * Collects the character figures below its object at start, replacing the former list, and calls
 * Init on each one as it is added.
 */
#include "7_shell/commandcenter/BossCharacters.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::CommandCenter {

void BossCharacters::Start() {
    std::vector<CharacterBehaviour*> found;
    gameObject().GetComponentsInChildren(found, true);
    characters.clear();
    for (CharacterBehaviour* character : found) {
        characters.emplace_back(character);
        character->Init(true);
    }
}

}  // namespace Velmora::CommandCenter
