#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

// One blast over a breaking hull module of a battleship's top view. Its animation calls
// OnAnimationTriggerDestruction at the moment the module's look must change; when the effect is
// switched off (its animation ended, or its rig went away) it destroys itself and raises the event
// anyway, so the module never keeps its intact look after a blast.
class BattleshipModuleDestruction : public Engine::ComponentOf<BattleshipModuleDestruction> {
public:
    // The animation of the effects the rigs build in code, and the event method it calls.
    static constexpr std::string_view ANIMATOR_PATH = "animations/BattleshipModuleDestruction";
    static constexpr std::string_view TRIGGER_EVENT_METHOD = "OnAnimationTriggerDestruction";
    static constexpr std::string_view END_EVENT_METHOD = "OnAnimationEnded";

    Engine::Event<BattleshipModuleDestruction&> OnDestructionTriggered;
    // Descendants (by path of names, "Core/Heart") shown for a plain blast and hidden for the last ones of a
    // dying battleship.
    std::vector<std::string> toDeactivateForFinalDestruction;

    BattleshipModuleDestruction() = default;
    BattleshipModuleDestruction(const BattleshipModuleDestruction& _other)
        : ComponentOf<BattleshipModuleDestruction>(_other),
          toDeactivateForFinalDestruction(_other.toDeactivateForFinalDestruction) {}

    // Lets animation events reach the effect.
    static void RegisterAnimationHooks();
    // Makes "BattleshipModuleDestruction" known to scene layouts, with its animation hooks.
    static void Register();
    // Builds, on `_object`, the flat blast the code-built rigs use: an amber core in a widening
    // frame, played by the blast's animation. The object is left inactive, as a template.
    static BattleshipModuleDestruction& BuildTemplate(Engine::GameObject& _object);

    void Init(bool _isFinalDestruction);
    void OnAnimationTriggerDestruction();
    bool Triggered() const { return triggered; }

protected:
    void OnDisable() override;

private:
    bool triggered = false;
};

}  // namespace Velmora::Fight
