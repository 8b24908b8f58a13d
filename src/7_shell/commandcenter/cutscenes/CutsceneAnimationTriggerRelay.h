#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Cutscenes {

class CutsceneController;

// Sits on an animated character of a cutscene and forwards its animation event to the scene's
// cutscene controller, which then starts the dialog. Layout field: "controller" (the name of the
// controller's object; when unset, the controller above the relay).
class CutsceneAnimationTriggerRelay : public Engine::ComponentOf<CutsceneAnimationTriggerRelay> {
public:
    Engine::ObjectHandle<CutsceneController> controller;
    std::string controllerName;

    void ShouldTriggerDialog();

    void Read(Engine::FieldReader& _fields) override;

private:
    CutsceneController* Controller();
};

}  // namespace Velmora::Cutscenes
