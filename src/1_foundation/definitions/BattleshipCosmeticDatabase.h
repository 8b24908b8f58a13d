/*
 * Gives GenericDatabase its element type, the cosmetics definition, and a class name; all other
 * behaviour comes from the base.
 */
#pragma once

#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The looks of battleships.
class BattleshipCosmeticDatabase : public GenericDatabase<BattleshipCosmeticsDefinition> {
public:
    std::string_view ClassName() const override { return "BattleshipCosmeticDatabase"; }
};

}  // namespace Velmora::Fight
