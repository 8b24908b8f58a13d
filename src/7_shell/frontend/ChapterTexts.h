#pragma once

#include "1_foundation/definitions/Difficulty.h"

#include <string>
#include <string_view>

namespace Velmora::FrontEnd {

// The texts the front end shows for chapters and difficulties.
class ChapterTexts {
public:
    static constexpr int CHAPTER_NUMBER = 6;

    // "velx.chapter.one" … "velx.chapter.six" for chapters 1 to 6; empty for any other number.
    static std::string_view ChapterKey(int _chapterNumber);
    // The chapter key's translation.
    static std::string ChapterNumberText(int _chapterNumber);
    // The upper-cased translation of the chapter key followed by ".name".
    static std::string ChapterNameText(int _chapterNumber);
    // "easy", "normal", "hard" (lower-cased member names; "none" for none).
    static std::string DifficultyMemberName(Difficulty _difficulty);
    // "-" for none, else the upper-cased translation of "velx.difficulty." + the member name.
    static std::string DifficultyRank(Difficulty _difficulty);
    // Roman numerals I to VI; empty for any other number.
    static std::string_view RomanNumeral(int _chapterNumber);
};

}  // namespace Velmora::FrontEnd
