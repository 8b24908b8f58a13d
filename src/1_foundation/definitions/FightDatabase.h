/*
 * Supplies the database type whose entries are fight definitions; storage, id lookup and filtered
 * picks are all inherited.
 */
#pragma once

#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The authored fights.
class FightDatabase : public GenericDatabase<FightDefinition> {
public:
    std::string_view ClassName() const override { return "FightDatabase"; }
};

}  // namespace Velmora::Fight
