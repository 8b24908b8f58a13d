#pragma once

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/tools/IWithInfo.h"

namespace Velmora::Fight {

// A big asteroid: a rock of no side that nobody can attack; it fills its cell and blocks movement.
class HcoAsteroidBig : public HexCellObject, public Tools::IWithInfo {
public:
    HcoAsteroidBig();
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    HexCellObjectKind Kind() const override { return HexCellObjectKind::AsteroidBig; }
    bool ShouldBeRemoved() const override { return State() == HcoState::beingRemoved; }
    std::string Name() const override;
    std::string Info() const override;
};

}  // namespace Velmora::Fight
