#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Routine.h"

namespace Velmora::Cutscenes {

// Leaves a closing cutscene for the credits after |secondsBeforeExitToCredits| seconds of scaled
// time, through the cutscene controller of its own object. Layout field:
// "secondsBeforeExitToCredits" (default 20).
class CutsceneQuitter : public Engine::ComponentOf<CutsceneQuitter> {
public:
    float secondsBeforeExitToCredits = 20.0f;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;

private:
    Engine::Routine GoToCreditsLater();
};

}  // namespace Velmora::Cutscenes
