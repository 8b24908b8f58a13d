/*
 * Finds a character's script tag by scanning a fixed table of code point ranges, and a run's tag
 * from the first character that has one.
 */
#include "1_foundation/engine/TextScript.h"

namespace Velmora::Engine {

namespace {

struct ScriptRange {
    char32_t first;
    char32_t last;
    std::string_view tag;
};

// The blocks of the scripts the game's languages and fonts cover; anything else is shaped with
// its neighbours' script.
constexpr ScriptRange ranges[] = {
    {U'A', U'Z', "Latn"},     {U'a', U'z', "Latn"},     {0x00C0, 0x00D6, "Latn"}, {0x00D8, 0x00F6, "Latn"},
    {0x00F8, 0x024F, "Latn"}, {0x1E00, 0x1EFF, "Latn"}, {0x0370, 0x03FF, "Grek"}, {0x1F00, 0x1FFF, "Grek"},
    {0x0400, 0x052F, "Cyrl"}, {0x0530, 0x058F, "Armn"}, {0x0590, 0x05FF, "Hebr"}, {0x0600, 0x06FF, "Arab"},
    {0x0750, 0x077F, "Arab"}, {0x0E00, 0x0E7F, "Thai"}, {0x10A0, 0x10FF, "Geor"}, {0x1100, 0x11FF, "Hang"},
    {0x3040, 0x309F, "Hira"}, {0x30A0, 0x30FF, "Kana"}, {0x31F0, 0x31FF, "Kana"}, {0x3130, 0x318F, "Hang"},
    {0x3400, 0x4DBF, "Hani"}, {0x4E00, 0x9FFF, "Hani"}, {0xAC00, 0xD7AF, "Hang"}, {0xF900, 0xFAFF, "Hani"},
    {0xFF21, 0xFF3A, "Latn"}, {0xFF41, 0xFF5A, "Latn"}, {0xFF66, 0xFF9F, "Kana"}, {0x20000, 0x2FFFF, "Hani"},
};

}  // namespace

// Both ends of a range count. The ranges do not overlap, so their order does not affect the
// result. The multiplication sign, 0x00D7, falls between two Latin ranges and gets an empty tag.
std::string_view TextScript::Of(char32_t codePoint) {
    for (const ScriptRange& range : ranges) {
        if (codePoint >= range.first && codePoint <= range.last) return range.tag;
    }
    return {};
}

// For "12 Да" the digits and the blank are passed over and the result is "Cyrl".
std::string_view TextScript::OfRun(std::u32string_view text) {
    for (const char32_t c : text) {
        if (const std::string_view tag = Of(c); !tag.empty()) return tag;
    }
    return "Latn";
}

}  // namespace Velmora::Engine
