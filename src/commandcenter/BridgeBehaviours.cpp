/*
 * Binds the bridge's component types to name strings in the registry and lets the content
 * randomizer register itself; the strings are independent of the C++ names, so renaming a class
 * here need not change the registered name.
 */
#include "commandcenter/BridgeBehaviours.h"

#include "commandcenter/BossCharacters.h"
#include "commandcenter/CivilianShipTextDisplay.h"
#include "commandcenter/CommandBarUI.h"
#include "commandcenter/MusicManagerBehaviour.h"

#include "engine/ComponentRegistry.h"
#include "space/GameObjectContentRandomizer.h"

namespace Velmora::CommandCenter {

void BridgeBehaviours::Register() {
    Engine::ComponentRegistry::Register<CommandBarUI>("CommandBarUI");
    Engine::ComponentRegistry::Register<MusicManagerBehaviour>("MusicManagerBehaviour");
    Engine::ComponentRegistry::Register<BossCharacters>("BossCharacters");
    Engine::ComponentRegistry::Register<CivilianShipTextDisplay>("CivilianShipTextDisplay");
    Space::GameObjectContentRandomizer::Register();
}

}  // namespace Velmora::CommandCenter
