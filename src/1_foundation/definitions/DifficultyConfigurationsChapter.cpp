/*
 * Resolves a chapter number to its difficulty record through two parallel arrays, ids and
 * pointers, where chapter n sits at index n - 1; LinkDifficulties fills the pointers from the ids
 * and must run again if the ids change.
 */
#include "1_foundation/definitions/DifficultyConfigurationsChapter.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora {

const DifficultyConfiguration* DifficultyConfigurationsChapter::GetDifficultyForChapter(int _chapter) const {
    if (_chapter < 1 || _chapter > chapterCount) {
        Engine::PlatformLog::Assert("Unknown chapter " + std::to_string(_chapter));
        _chapter = chapterCount;
    }
    return difficulties[static_cast<std::size_t>(_chapter - 1)];
}

const std::string& DifficultyConfigurationsChapter::GetDifficultyIdForChapter(int _chapter) const {
    static const std::string none;
    // Unlike GetDifficultyForChapter, this gives an empty id without a report.
    if (_chapter < 1 || _chapter > chapterCount) return none;
    return difficultyIds[static_cast<std::size_t>(_chapter - 1)];
}

std::vector<std::string> DifficultyConfigurationsChapter::LinkDifficulties(
    const std::function<const DifficultyConfiguration*(std::string_view)>& _find) {
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < difficultyIds.size(); ++i) {
        // Calling an empty std::function would throw, so without a finder each link becomes null
        // and its id counts as missing.
        difficulties[i] = _find ? _find(difficultyIds[i]) : nullptr;
        if (difficulties[i] == nullptr) missing.push_back(difficultyIds[i]);
    }
    return missing;
}

}  // namespace Velmora
