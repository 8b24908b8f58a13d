/*
 * Keeps one process-wide array of handles, indexed by the hint's enum value, and forwards showing,
 * hiding and fading to whatever group the handle still resolves to.
 */
#include "1_foundation/ui/CommandConsoleHints.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::UI {

std::array<Engine::ObjectHandle<Engine::CanvasGroup>, CommandConsoleHints::COUNT>&
CommandConsoleHints::Groups() {
    static std::array<Engine::ObjectHandle<Engine::CanvasGroup>, COUNT> groups;
    return groups;
}

void CommandConsoleHints::Register(Hint _hint, Engine::CanvasGroup* _group) {
    // The enum value is the index: ExploreStatus is 4, the last of the 5 slots, so a new hint
    // needs COUNT raised with it.
    Groups()[static_cast<std::size_t>(_hint)] = Engine::ObjectHandle<Engine::CanvasGroup>(_group);
}

Engine::CanvasGroup* CommandConsoleHints::Group(Hint _hint) {
    return Groups()[static_cast<std::size_t>(_hint)].Get();
}

void CommandConsoleHints::SetShown(Hint _hint, bool _shown) {
    Engine::CanvasGroup* group = Group(_hint);
    // Leaves the object alone when its own active flag already matches, so callers may repeat a
    // request freely.
    if (group != nullptr && group->gameObject().ActiveSelf() != _shown) group->gameObject().SetActive(_shown);
}

bool CommandConsoleHints::IsShown(Hint _hint) {
    const Engine::CanvasGroup* group = Group(_hint);
    return group != nullptr && group->gameObject().ActiveSelf();
}

void CommandConsoleHints::SetAlpha(Hint _hint, float _alpha) {
    if (Engine::CanvasGroup* group = Group(_hint)) group->alpha = _alpha;
}

void CommandConsoleHints::Reset() {
    for (auto& group : Groups()) group.Reset();
}

}  // namespace Velmora::UI
