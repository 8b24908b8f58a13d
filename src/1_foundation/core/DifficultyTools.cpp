/*
 * Gives a difficulty its fixed English name and, by using that name in a translation key, its
 * displayed rank.
 */
#include "1_foundation/core/DifficultyTools.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/TextCulture.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Core {

std::string DifficultyTools::EToRank(Difficulty _difficulty) {
    if (_difficulty == Difficulty::None) return "-";
    // Hard gives the key "velx.difficulty.hard"; the translated text, not the key, is then
    // upper-cased.
    const std::string key = "velx.difficulty." + Engine::AsciiText::ToLower(Name(_difficulty));
    return Engine::TextCulture::ToUpper(Tools::Internationalization::i18n::t(key));
}

std::string_view DifficultyTools::Name(Difficulty _difficulty) {
    switch (_difficulty) {
        case Difficulty::None:
            return "None";
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
    }
    // Reached only by a value outside the four cases.
    return {};
}

}  // namespace Velmora::Core
