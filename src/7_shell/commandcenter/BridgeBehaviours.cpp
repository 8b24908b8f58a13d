/*
 * Ties component types to the names by which scene layouts ask for them, so Register has to run
 * before such a layout is loaded.
 */
#include "7_shell/commandcenter/BridgeBehaviours.h"

#include "7_shell/commandcenter/BossCharacters.h"
#include "7_shell/commandcenter/CivilianShipTextDisplay.h"
#include "7_shell/commandcenter/CommandBarUI.h"
#include "7_shell/commandcenter/MusicManagerBehaviour.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "6_screens/space/GameObjectContentRandomizer.h"

namespace Velmora::CommandCenter {

void BridgeBehaviours::Register() {
    Engine::ComponentRegistry::Register<CommandBarUI>("CommandBarUI");
    Engine::ComponentRegistry::Register<MusicManagerBehaviour>("MusicManagerBehaviour");
    Engine::ComponentRegistry::Register<BossCharacters>("BossCharacters");
    Engine::ComponentRegistry::Register<CivilianShipTextDisplay>("CivilianShipTextDisplay");
    // The randomizer registers itself, which keeps its name out of this list.
    Space::GameObjectContentRandomizer::Register();
}

}  // namespace Velmora::CommandCenter
