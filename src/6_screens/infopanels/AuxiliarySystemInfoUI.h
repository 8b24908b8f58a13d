/*
 * Declares a popup block whose widgets come into being with the first Build or AttachTo; until
 * then the accessors return null and IsNeedingBigContainer answers false.
 */
#pragma once

#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::PlayerStatus {
class IAuxiliarySystem;
}

namespace Velmora::InfoPanels {

// The info popup's block about an auxiliary system or a faction mutator: name, kind, description,
// icon, and the mutator's background.
class AuxiliarySystemInfoUI : public Engine::ComponentOf<AuxiliarySystemInfoUI, Fight::UnitInfoUITeamColor> {
public:
    AuxiliarySystemInfoUI() = default;
    // Takes over the line limit but leaves the widget pointers null, so the copy's first Build
    // creates widgets of its own instead of writing to those of the source.
    AuxiliarySystemInfoUI(const AuxiliarySystemInfoUI& _other)
        : ComponentOf(_other),
          maxDescriptionLineForSmallContainer(_other.maxDescriptionLineForSmallContainer) {}

    // Highest number of wrapped lines, at the label's current width, that still goes into the
    // small container.
    int maxDescriptionLineForSmallContainer = 10;

    void Build(float _width = 300.0f);
    void AttachTo(const PlayerStatus::IAuxiliarySystem& _system);
    bool IsNeedingBigContainer() const override;

    Engine::UIText* NameText() const { return auxSysName; }
    Engine::UIText* TypeText() const { return auxSysType; }
    Engine::GameObject* MutatorBackground() const { return mutatorBackground; }

private:
    Engine::UIText* auxSysName = nullptr;
    Engine::UIText* auxSysType = nullptr;
    Engine::UIText* auxSysDescription = nullptr;
    Engine::UIImage* auxSysIcon = nullptr;
    Engine::GameObject* mutatorBackground = nullptr;
    const PlayerStatus::IAuxiliarySystem* auxSystem = nullptr;
};

}  // namespace Velmora::InfoPanels
