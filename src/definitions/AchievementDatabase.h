/*
 * Ties the generic database to AchievementDefinition and adds only its class name; the rest is
 * inherited from GenericDatabase.
 */
#pragma once

#include "definitions/AchievementDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Achievements {

// The achievements.
class AchievementDatabase : public GenericDatabase<AchievementDefinition> {
public:
    std::string_view ClassName() const override { return "AchievementDatabase"; }
};

}  // namespace Velmora::Achievements
