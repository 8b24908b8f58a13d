#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Routine.h"

namespace Velmora::Cutscenes {

// Starts the cutscene's dialog on the controller of its own object after |secondsBeforeDialog|
// seconds of scaled time. Layout field: "secondsBeforeDialog" (default 3).
class CutsceneDialogStarter : public Engine::ComponentOf<CutsceneDialogStarter> {
public:
    float secondsBeforeDialog = 3.0f;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;

private:
    Engine::Routine StartDialogLater();
};

}  // namespace Velmora::Cutscenes
