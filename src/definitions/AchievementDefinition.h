#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Achievements {

// An achievement. Its content fields (one id per platform) come with the platform services.
class AchievementDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "AchievementDefinition"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Achievements
