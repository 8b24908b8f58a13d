#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/RichTextElement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The markup of the game's labels. Tags, with names in any case:
//   <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> … </color>   (the label's alpha still applies)
//   <alpha=#AA> … </alpha>          <size=N> or <size=N%> (of the label's size) … </size>
//   <b> <i> <u> <s> and their closing tags (bold, italic, underline, strike-through)
//   <sprite name="Icon"> (quotes optional): an inline icon      <br>: a line break
//   <lt>: a literal '<' (what Escape writes)
// A line feed breaks the line as well. Anything else between < and >, or a tag with a value it
// cannot read, is shown as written, so stray angle brackets in a text stay visible. A closing
// tag with nothing open is dropped. Bytes that are not UTF-8 show as U+FFFD.
class RichText {
public:
    // The elements of `markup` styled from `base`; with `upperCase` the text (not the tags or
    // sprite names) is put in capitals.
    static std::vector<RichTextElement> Parse(std::string_view markup, const RichTextStyle& base,
                                              bool upperCase = false);
    // A colour value of the color tag: hexadecimal forms or one of the names black, blue, green,
    // orange, purple, red, white, yellow.
    static std::optional<Color> ParseColor(std::string_view value);
    // The text with every '<' written as <lt>, so that it shows exactly as given inside markup.
    static std::string Escape(std::string_view text);
};

}  // namespace Velmora::Engine
