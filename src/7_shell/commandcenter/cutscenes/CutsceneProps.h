#pragma once

namespace Velmora::Cutscenes {

// Names the cutscene props for scene layouts.
struct CutsceneProps {
    static void Register();
};

}  // namespace Velmora::Cutscenes
