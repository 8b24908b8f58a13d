#pragma once

#include "definitions/AIConfig.h"
#include "definitions/GenericDatabase.h"

namespace Velmora {

// The enemy admirals' configurations.
class AiConfigDatabase : public GenericDatabase<Fight::AI::AIConfig> {
public:
    std::string_view ClassName() const override { return "AiConfigDatabase"; }
};

}  // namespace Velmora
