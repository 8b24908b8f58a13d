/*
 * Stores AIConfig definitions through GenericDatabase, adding only the class name by which this
 * database identifies itself.
 */
#pragma once

#include "1_foundation/definitions/AIConfig.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora {

// The enemy admirals' configurations.
class AiConfigDatabase : public GenericDatabase<Fight::AI::AIConfig> {
public:
    std::string_view ClassName() const override { return "AiConfigDatabase"; }
};

}  // namespace Velmora
