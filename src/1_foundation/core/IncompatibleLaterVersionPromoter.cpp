/*
 * Compares a save's version with the running game's and logs an error when the save is newer.
 */
#include "1_foundation/core/IncompatibleLaterVersionPromoter.h"

namespace Velmora::Core {

// The "0.0.0" bounds given to the base play no part in matching, because MatchesVersion accepts
// everything.
IncompatibleLaterVersionPromoter::IncompatibleLaterVersionPromoter(std::string_view _currentVersion)
    : AbstractSerializableStatePromoter("0.0.0", "0.0.0"), currentVersion(ParseVersion(_currentVersion)) {}

bool IncompatibleLaterVersionPromoter::MatchesVersion(std::string_view) const {
    return true;
}

Engine::Json IncompatibleLaterVersionPromoter::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    const std::string version = TreeVersion(_tree);
    // Strictly greater: a save of the running version passes without an entry.
    if (ParseVersion(version) > currentVersion) {
        LogApplying();
        LogError(
            "Your save file version is incompatible with the current version of the game. Please update the "
            "game. (Save: " +
                version + ", Runtime: " + currentVersion.ToString() + ")",
            std::nullopt, SerializationErrorType::IncompatibleLaterVersion);
    }
    return _tree;
}

}  // namespace Velmora::Core
