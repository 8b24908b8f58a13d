/*
 * Binds the generic database to fight definitions and adds nothing but its own class name.
 */
#pragma once

#include "definitions/FightDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Fight {

// The authored fights.
class FightDatabase : public GenericDatabase<FightDefinition> {
public:
    std::string_view ClassName() const override { return "FightDatabase"; }
};

}  // namespace Velmora::Fight
