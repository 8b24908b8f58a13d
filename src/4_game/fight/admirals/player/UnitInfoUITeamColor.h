#pragma once

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <vector>

namespace Velmora::UI {
class Colorifier;
}

namespace Velmora::Fight {

// The base of the info popup's blocks and of the unit panel: three groups of colourisers tinted
// with a side's colour, its dark colour and its dark background colour.
class UnitInfoUITeamColor : public Engine::Component {
public:
    UnitInfoUITeamColor() = default;
    // A copy keeps no colourisers: they belong to the original's objects.
    UnitInfoUITeamColor(const UnitInfoUITeamColor& _other) : Component(_other) {}

    std::vector<Engine::ObjectHandle<UI::Colorifier>> defaultTeamColorColorifiers;
    std::vector<Engine::ObjectHandle<UI::Colorifier>> defaultTeamDarkColorColorifiers;
    std::vector<Engine::ObjectHandle<UI::Colorifier>> defaultTeamDarkBackgroundColorColorifiers;

    // The side's colour, dark colour and dark background colour.
    void RefreshColor(PlayerStatus::Team _team);
    void RefreshColor(Engine::Color _default, Engine::Color _dark, Engine::Color _darkBackground);
    // Whether the block's text runs long enough to need the popup's tall size.
    virtual bool IsNeedingBigContainer() const { return false; }
};

}  // namespace Velmora::Fight
