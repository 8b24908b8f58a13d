/*
 * Collects the CharacterBehaviour components found below its object when it starts and initialises
 * each one.
 */
#include "commandcenter/BossCharacters.h"

#include "definitions/CharacterBehaviour.h"
#include "engine/GameObject.h"

namespace Velmora::CommandCenter {

void BossCharacters::Start() {
    std::vector<CharacterBehaviour*> found;
    gameObject().GetComponentsInChildren(found, true);
    // Emptied first, so a repeated Start leaves no duplicates.
    characters.clear();
    for (CharacterBehaviour* character : found) {
        characters.emplace_back(character);
        character->Init(true);
    }
}

}  // namespace Velmora::CommandCenter
