#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/ui/CommandConsoleHints.h"
#include "5_kit/widgets/ButtonHints.h"

#include <array>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::CommandCenter {

// The command console's pad hints at the bottom right of the bridge: one group per hint
// (UI::CommandConsoleHints), each the pad's button beside what it does, registered when built. The
// screens switch the groups on and off; the strip lines the ones switched on up from the right
// edge, and stands only while the pad is the device in use (always on a console), since the
// keyboard's row names the same keys itself.
class CommandConsoleHintStrip : public Engine::ComponentOf<CommandConsoleHintStrip> {
public:
    using Hint = UI::CommandConsoleHints::Hint;
    static constexpr float GAP = 16.0f;

    CommandConsoleHintStrip() = default;
    CommandConsoleHintStrip(const CommandConsoleHintStrip& _other) : ComponentOf(_other) {}

    // The strip under `_hud`, its groups registered.
    static CommandConsoleHintStrip& Build(Engine::GameObject& _hud);
    // The button and text each hint names.
    static Widgets::ButtonHint HintFor(Hint _hint);

    Engine::CanvasGroup* Group(Hint _hint) const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Layout();

    std::array<Engine::ObjectHandle<Engine::CanvasGroup>, UI::CommandConsoleHints::COUNT> groups;
    Engine::ObjectHandle<Engine::GameObject> content;
};

}  // namespace Velmora::CommandCenter
