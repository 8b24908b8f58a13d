/*
 * Enters the cutscene prop components in the engine's registry, each under a text equal to its
 * class name, and has the glow dimmer enter itself.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneProps.h"

#include "7_shell/commandcenter/cutscenes/CryoPodBlinkingLights.h"
#include "7_shell/commandcenter/cutscenes/HoloVersionNumber.h"
#include "7_shell/commandcenter/cutscenes/HorizontalScaleToFill.h"
#include "7_shell/commandcenter/cutscenes/PropIntensity.h"
#include "7_shell/commandcenter/cutscenes/RigAnimationEventHandler.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingMachine.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingPod.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingTower.h"
#include "7_shell/commandcenter/cutscenes/VadarDecline.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "5_kit/rendering/ObjectGlowDimmer.h"

namespace Velmora::Cutscenes {

void CutsceneProps::Register() {
    // The text is a separate key from the class: renaming the class in code leaves the text as it
    // was, while changing the text changes the key the registry knows.
    Engine::ComponentRegistry::Register<RigAnimationEventHandler>("RigAnimationEventHandler");
    Engine::ComponentRegistry::Register<RuriravBreedingTower>("RuriravBreedingTower");
    Engine::ComponentRegistry::Register<RuriravBreedingPod>("RuriravBreedingPod");
    Engine::ComponentRegistry::Register<RuriravBreedingMachine>("RuriravBreedingMachine");
    Engine::ComponentRegistry::Register<CryoPodBlinkingLights>("CryoPodBlinkingLights");
    Engine::ComponentRegistry::Register<HoloVersionNumber>("HoloVersionNumber");
    Engine::ComponentRegistry::Register<HorizontalScaleToFill>("HorizontalScaleToFill");
    Engine::ComponentRegistry::Register<VadarDecline>("VadarDecline");
    // This one goes through its own static method, so the name it is registered under is settled
    // in that class and not in this list.
    Rendering::ObjectGlowDimmer::Register();
}

}  // namespace Velmora::Cutscenes
