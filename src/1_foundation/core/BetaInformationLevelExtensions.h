#pragma once

#include "1_foundation/core/BetaInformationLevel.h"

#include <string_view>

namespace Velmora::Core {

// The translation keys of the update-information prompts of each level; empty for None and any
// other value.
class BetaInformationLevelExtensions {
public:
    static std::string_view ExGetSaveUpdateInfoTitleI18nKey(BetaInformationLevel _level);
    static std::string_view ExGetSaveUpdateInfoMessageI18nKey(BetaInformationLevel _level);
    static std::string_view ExGetRunUpdateInfoTitleI18nKey(BetaInformationLevel _level);
    static std::string_view ExGetRunUpdateInfoMessageI18nKey(BetaInformationLevel _level);
};

}  // namespace Velmora::Core
