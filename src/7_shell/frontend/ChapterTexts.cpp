/*
 * Turns chapter numbers and difficulties into translation keys and display texts. Chapter numbers
 * count from 1, and one outside the range yields an empty result instead of an error, which
 * callers have to expect. The chapter texts build on ChapterKey, and the difficulty rank on
 * DifficultyMemberName.
 */
#include "7_shell/frontend/ChapterTexts.h"

#include "1_foundation/core/DifficultyTools.h"
#include "1_foundation/engine/TextCulture.h"
#include "1_foundation/tools/i18n.h"

#include <array>
#include <cctype>

namespace Velmora::FrontEnd {

namespace {
using Tools::Internationalization::i18n;
// Both tables are indexed by chapter number minus one, so CHAPTER_NUMBER must not exceed their six
// entries.
constexpr std::array<std::string_view, 6> kChapterKeys = {"velx.chapter.one",   "velx.chapter.two",
                                                          "velx.chapter.three", "velx.chapter.four",
                                                          "velx.chapter.five",  "velx.chapter.six"};
constexpr std::array<std::string_view, 6> kRoman = {"I", "II", "III", "IV", "V", "VI"};
}  // namespace

std::string_view ChapterTexts::ChapterKey(int _chapterNumber) {
    // Chapter 3 reads index 2; 0 must be stopped here, since 0 - 1 would become a huge index.
    if (_chapterNumber < 1 || _chapterNumber > CHAPTER_NUMBER) return {};
    return kChapterKeys[static_cast<std::size_t>(_chapterNumber - 1)];
}

std::string ChapterTexts::ChapterNumberText(int _chapterNumber) {
    const std::string_view key = ChapterKey(_chapterNumber);
    return key.empty() ? std::string() : i18n::t(key);
}

std::string ChapterTexts::ChapterNameText(int _chapterNumber) {
    const std::string_view key = ChapterKey(_chapterNumber);
    // The empty key is caught first, otherwise ".name" alone would be looked up.
    return key.empty() ? std::string() : Engine::TextCulture::ToUpper(i18n::t(std::string(key) + ".name"));
}

std::string ChapterTexts::DifficultyMemberName(Difficulty _difficulty) {
    std::string name(Core::DifficultyTools::Name(_difficulty));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string ChapterTexts::DifficultyRank(Difficulty _difficulty) {
    // No difficulty shows as a dash, without a translation lookup.
    if (_difficulty == Difficulty::None) return "-";
    return Engine::TextCulture::ToUpper(i18n::t("velx.difficulty." + DifficultyMemberName(_difficulty)));
}

std::string_view ChapterTexts::RomanNumeral(int _chapterNumber) {
    if (_chapterNumber < 1 || _chapterNumber > CHAPTER_NUMBER) return {};
    return kRoman[static_cast<std::size_t>(_chapterNumber - 1)];
}

}  // namespace Velmora::FrontEnd
