#pragma once

#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class BossSuperPower;
}

namespace Velmora::InfoPanels {

// The info popup's block about a boss's super power: its name, description and icon, as they read
// when the popup opened.
class BossSuperPowerInfoUI : public Engine::ComponentOf<BossSuperPowerInfoUI, Fight::UnitInfoUITeamColor> {
public:
    void Build(float _width = 300.0f);
    void AttachTo(const Fight::BossSuperPower& _power);

    Engine::UIText* NameText() const { return bossSuperPowerName; }
    Engine::UIText* DescriptionText() const { return bossSuperPowerDescription; }
    Engine::UIImage* Icon() const { return bossSuperPowerIcon; }

private:
    Engine::UIText* bossSuperPowerName = nullptr;
    Engine::UIText* bossSuperPowerDescription = nullptr;
    Engine::UIImage* bossSuperPowerIcon = nullptr;
    const Fight::BossSuperPower* bossSuperPower = nullptr;
};

}  // namespace Velmora::InfoPanels
