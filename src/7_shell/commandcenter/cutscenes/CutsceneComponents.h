#pragma once

namespace Velmora::Cutscenes {

// Names the cutscene scenes' components for layouts.
void RegisterCutsceneComponents();

}  // namespace Velmora::Cutscenes
