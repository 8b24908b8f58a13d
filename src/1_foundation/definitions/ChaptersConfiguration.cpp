/*
 * Turns a chapter number into its text key through a fixed table, after a range check.
 */
#include "1_foundation/definitions/ChaptersConfiguration.h"

#include "1_foundation/engine/PlatformLog.h"

#include <array>
#include <string_view>

namespace Velmora {

std::string ChaptersConfiguration::GetChapterKey(int _chapterNumber) const {
    static constexpr std::array<std::string_view, 6> keys = {"velx.chapter.one",   "velx.chapter.two",
                                                             "velx.chapter.three", "velx.chapter.four",
                                                             "velx.chapter.five",  "velx.chapter.six"};
    // The upper bound follows the table's size, so 0 and 7 are both refused before the index is
    // formed.
    if (_chapterNumber < 1 || _chapterNumber > static_cast<int>(keys.size())) {
        Engine::PlatformLog::Assert("This chapter doesn't exist " + std::to_string(_chapterNumber));
        return {};
    }
    // Chapters count from 1 and the table from 0: chapter 3 reads entry 2.
    return std::string(keys[static_cast<std::size_t>(_chapterNumber - 1)]);
}

}  // namespace Velmora
