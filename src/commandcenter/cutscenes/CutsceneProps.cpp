/*
 * Enters the prop components of the cutscenes in the engine's component registry and has the glow
 * dimmer of the rendering code enter itself. Registering is all that happens here; the behaviour
 * sits in the component classes.
 */
#include "commandcenter/cutscenes/CutsceneProps.h"

#include "commandcenter/cutscenes/CryoPodBlinkingLights.h"
#include "commandcenter/cutscenes/HoloVersionNumber.h"
#include "commandcenter/cutscenes/HorizontalScaleToFill.h"
#include "commandcenter/cutscenes/PropIntensity.h"
#include "commandcenter/cutscenes/RigAnimationEventHandler.h"
#include "commandcenter/cutscenes/RuriravBreedingMachine.h"
#include "commandcenter/cutscenes/RuriravBreedingPod.h"
#include "commandcenter/cutscenes/RuriravBreedingTower.h"
#include "commandcenter/cutscenes/VadarDecline.h"

#include "engine/ComponentRegistry.h"
#include "rendering/ObjectGlowDimmer.h"

namespace Velmora::Cutscenes {

void CutsceneProps::Register() {
    // Each direct registration pairs a class with a string spelled like it. A further prop takes
    // both its header above and a line here, and a changed string changes the name the registry
    // knows the class by.
    Engine::ComponentRegistry::Register<RigAnimationEventHandler>("RigAnimationEventHandler");
    Engine::ComponentRegistry::Register<RuriravBreedingTower>("RuriravBreedingTower");
    Engine::ComponentRegistry::Register<RuriravBreedingPod>("RuriravBreedingPod");
    Engine::ComponentRegistry::Register<RuriravBreedingMachine>("RuriravBreedingMachine");
    Engine::ComponentRegistry::Register<CryoPodBlinkingLights>("CryoPodBlinkingLights");
    Engine::ComponentRegistry::Register<HoloVersionNumber>("HoloVersionNumber");
    Engine::ComponentRegistry::Register<HorizontalScaleToFill>("HorizontalScaleToFill");
    Engine::ComponentRegistry::Register<VadarDecline>("VadarDecline");
    // The dimmer belongs to the Rendering namespace and does its own registration, so the name it
    // goes by is not set here.
    Rendering::ObjectGlowDimmer::Register();
}

}  // namespace Velmora::Cutscenes
