#pragma once

#include "1_foundation/engine/ObjectHandle.h"

#include <array>
#include <cstddef>

namespace Velmora::Engine {
class CanvasGroup;
}

namespace Velmora::UI {

// The command console's pad hints, one opacity group each, that the system view and the fight
// show, hide and fade as what the pad's buttons do there changes: cycling the bridge's
// auxiliary systems, cycling them in the fight's heads-up display, cycling the officers, cycling
// a unit card's abilities and exploring its status. The command centre registers its groups;
// while none is registered (outside the command centre) every call does nothing.
class CommandConsoleHints {
public:
    enum class Hint : std::size_t { CycleAux, CycleAuxHud, CycleOfficer, CycleInfo, ExploreStatus };
    static constexpr std::size_t COUNT = 5;

    static void Register(Hint _hint, Engine::CanvasGroup* _group);
    static Engine::CanvasGroup* Group(Hint _hint);

    // Shows (activates) or hides the hint's group.
    static void SetShown(Hint _hint, bool _shown);
    static bool IsShown(Hint _hint);
    // The group's opacity: 1 for a button that acts now, dimmed for one with nothing to act on.
    static void SetAlpha(Hint _hint, float _alpha);

    // Forgets every group (the command centre going, tests).
    static void Reset();

private:
    static std::array<Engine::ObjectHandle<Engine::CanvasGroup>, COUNT>& Groups();
};

}  // namespace Velmora::UI
