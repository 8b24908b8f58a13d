#pragma once

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/tools/IWithInfo.h"

#include <string>
#include <string_view>

namespace Velmora::Fight {

// An unattackable unit that only stands on a cell and carries one ability: the recycling cocoon
// left where a squadron died.
class HcoAbilityHolder : public HexCellObject, public Tools::IWithInfo {
public:
    static constexpr float LIFE = 1.0f;

    HcoAbilityHolder(PlayerStatus::Team _team, std::string_view _typeKey);
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }

    // What the info panels show: the name of its kind, then its timed ability's description and icon.
    std::string Name() const override;
    std::string Info() const override;
    std::string Icon() const override;
};

}  // namespace Velmora::Fight
