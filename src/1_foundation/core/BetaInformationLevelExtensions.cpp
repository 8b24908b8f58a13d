/*
 * Chooses translation keys for update prompts, with one switch per combination of save or run and
 * title or message. The returned views point at string literals, so they stay valid for the whole
 * program. The switches are independent: a new level gives an empty key in each of them until it
 * has its own case there.
 */
#include "1_foundation/core/BetaInformationLevelExtensions.h"

namespace Velmora::Core {

std::string_view BetaInformationLevelExtensions::ExGetSaveUpdateInfoTitleI18nKey(
    BetaInformationLevel _level) {
    switch (_level) {
        case BetaInformationLevel::BeforeBigUpdate:
            return "serialization.bigUpdate.title";
        case BetaInformationLevel::BeforeBrenvale:
            return "serialization.brenvaleUpdate.title";
        default:
            return {};
    }
}

std::string_view BetaInformationLevelExtensions::ExGetSaveUpdateInfoMessageI18nKey(
    BetaInformationLevel _level) {
    switch (_level) {
        case BetaInformationLevel::BeforeBigUpdate:
            return "serialization.bigUpdate.message";
        case BetaInformationLevel::BeforeBrenvale:
            return "serialization.brenvaleUpdate.message";
        default:
            return {};
    }
}

// The BeforeBigUpdate run keys sit directly under "serialization.runUpgrade", while the
// BeforeBrenvale ones have a further segment, so the keys cannot be built from one pattern.
std::string_view BetaInformationLevelExtensions::ExGetRunUpdateInfoTitleI18nKey(BetaInformationLevel _level) {
    switch (_level) {
        case BetaInformationLevel::BeforeBigUpdate:
            return "serialization.runUpgrade.title";
        case BetaInformationLevel::BeforeBrenvale:
            return "serialization.runUpgrade.brenvaleUpdate.title";
        default:
            return {};
    }
}

std::string_view BetaInformationLevelExtensions::ExGetRunUpdateInfoMessageI18nKey(
    BetaInformationLevel _level) {
    switch (_level) {
        case BetaInformationLevel::BeforeBigUpdate:
            return "serialization.runUpgrade.message";
        case BetaInformationLevel::BeforeBrenvale:
            return "serialization.runUpgrade.brenvaleUpdate.message";
        default:
            return {};
    }
}

}  // namespace Velmora::Core
