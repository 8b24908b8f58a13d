#pragma once

#include "1_foundation/engine/Color.h"

#include <string>
#include <string_view>

namespace Velmora::Tools {

class SeededRandomizer;

// Text helpers used across the game: rich-text colour and bold wrappers, repetition,
// capitalisation and word counting. Texts are UTF-8 and a character is one code point.
class StringExtension {
public:
    // EColorize with "#" and the colour's RRGGBBAA hexadecimal form, each channel held in 0..1 and
    // rounded to 0..255.
    static std::string EColorize(std::string_view text, const Engine::Color& colour);
    // "<color={htmlColour}>{text}</color>".
    static std::string EColorize(std::string_view text, std::string_view htmlColour);
    // "<b>{text}</b>".
    static std::string EBoldify(std::string_view text);
    // The text `count` times; empty when count ≤ 0.
    static std::string ERepeat(std::string_view text, int count);
    // The first character upper-cased; without firstLetterOnly, that of every blank-separated part.
    static std::string ECapitalize(std::string_view text, bool firstLetterOnly = false);
    // Words of the text once punctuation is dropped and white space runs collapse to one blank;
    // `characterCount` is the length of that collapsed text. A leading or trailing blank counts
    // as an empty word, and an empty text counts 1.
    static int ECountWords(std::string_view text, int& characterCount);
    static int ECountWords(std::string_view text);
    // `length` characters of the alphabet, each at the index Range(0, alphabet length) draws (one
    // draw per character). Without a randomizer, one on a fresh seed is used. An empty alphabet
    // is reported and gives the empty text.
    static std::string ERandom(std::string_view alphabet, int length, SeededRandomizer* randomizer = nullptr);
};

}  // namespace Velmora::Tools
