/*
 * Feeds markup to RichText::Parse and compares the resulting elements with the expected ones.
 * Describe flattens an element list into one readable string, calling Hex for colours, so a table
 * row can hold markup beside its whole expected result. Colour and size show up in that string
 * where they depart from the base passed in, so parsing and describing must use the same base.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/RichText.h"
#include "1_foundation/engine/Utf8.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Velmora::Engine {
namespace {

// Scales each channel from 0..1 to 0..255 and rounds it, so an alpha of 0.5 becomes 127.5 and
// prints as 80. For channels in that range the buffer exactly fits the hash sign, eight digits and
// the terminating null.
std::string Hex(const Color& c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02lX%02lX%02lX%02lX", std::lround(c.r * 255.0f),
                  std::lround(c.g * 255.0f), std::lround(c.b * 255.0f), std::lround(c.a * 255.0f));
    return text;
}

// The elements in short: "text"{attributes that differ from the base}, sprite:Name, br.
std::string Describe(const std::vector<RichTextElement>& elements, const RichTextStyle& base) {
    std::string out;
    for (const auto& e : elements) {
        if (!out.empty()) out += ' ';
        if (e.kind == RichTextElementKind::LineBreak) {
            out += "br";
            continue;
        }
        if (e.kind == RichTextElementKind::Sprite) {
            out += "sprite:" + e.sprite;
        } else {
            out += '"' + Utf8::Encode(e.text).value_or("?") + '"';
        }
        std::string attributes;
        const auto add = [&](const std::string& a) { attributes += (attributes.empty() ? "" : ",") + a; };
        if (!(e.style.color == base.color)) add(Hex(e.style.color));
        // Sizes are rounded for printing: 80% of a 24 px base is 19.2 and shows as size=19.
        if (e.style.size != base.size) add("size=" + std::to_string(std::lround(e.style.size)));
        // The flags are not compared with the base; they print whenever they are set.
        if (e.style.bold) add("b");
        if (e.style.italic) add("i");
        if (e.style.underline) add("u");
        if (e.style.strikethrough) add("s");
        if (!attributes.empty()) out += "{" + attributes + "}";
    }
    return out;
}

TEST(RichText, ParsesTheGameMarkup) {
    const RichTextStyle base;  // white, 24 px
    const struct {
        std::string markup;
        std::string elements;
    } cases[] = {
        {"Hello <color=#FF0000>world</color>!", R"("Hello " "world"{#FF0000FF} "!")"},
        {"<color=#0FF>a</color><color=#888>b</color>", R"("a"{#00FFFFFF} "b"{#888888FF})"},
        {"<color=#00000000>hidden</color>", R"("hidden"{#00000000})"},
        {"<color=#12345680>q</color>", R"("q"{#12345680})"},
        {"<color=\"#FF0000\">q", R"("q"{#FF0000FF})"},
        {"<COLOR=Red>r</Color>", R"("r"{#FF0000FF})"},
        {"<color=white><alpha=#90><s><size=80%>12</s></color>", R"("12"{#FFFFFF90,size=19,s})"},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         R"("a"{#FF0000FF} "b"{#00FF00FF} "c"{#FF0000FF} "d")"},
        {"<size=30>big</size><size=50%>half</size>", R"("big"{size=30} "half"{size=12})"},
        {"<size=0%> </size>x", R"(" "{size=0} "x")"},
        {"<b>b<i>bi</i></b><u>u</u>", R"("b"{b} "bi"{b,i} "u"{u})"},
        {"<sprite name=\"Controls_Validate\"> go", R"(sprite:Controls_Validate " go")"},
        {"<sprite name=UP_DOWN_ARROW>", "sprite:UP_DOWN_ARROW"},
        {"a<br>b\nc\r\n", R"("a" br "b" br "c" br)"},
        // Not tags of this markup, or unreadable values: shown as written.
        {"<hl>x</hl>", R"("<hl>x</hl>")"},
        {"<color=banana>x", R"("<color=banana>x")"},
        {"<size=-3>x", R"("<size=-3>x")"},
        {"<sprite=3>", R"("<sprite=3>")"},
        {"a < b > c <", R"("a < b > c <")"},
        {"<<b>x", R"("<" "x"{b})"},
        // A closing tag with nothing open is dropped.
        {"</b></color>x", R"("x")"},
        {"bad \xC3 byte", "\"bad \xEF\xBF\xBD byte\""},
        // Escaped text shows its angle brackets and starts no tag.
        {"<b>" + RichText::Escape("x<b>y</b><lt>") + "</b>", R"("x<b>y</b><lt>"{b})"},
    };
    for (const auto& c : cases) {
        // The markup is printed on failure to name the row, and EXPECT lets the remaining rows
        // run.
        EXPECT_EQ(Describe(RichText::Parse(c.markup, base), base), c.elements) << c.markup;
    }
}

TEST(RichText, TagColoursKeepTheLabelAlphaAndUpperCasingSparesTags) {
    RichTextStyle base;
    base.color = {0.2f, 0.4f, 0.6f, 0.5f};
    const auto faded = RichText::Parse("a<color=#FF0000>b</color>", base);
    // Stops the test on a wrong count, since the lines below index both elements.
    ASSERT_EQ(faded.size(), 2u);
    EXPECT_EQ(faded[0].style.color, base.color);
    // Six digits give no alpha, so the red keeps the base's 0.5.
    EXPECT_EQ(faded[1].style.color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));

    // Upper-casing turns ß into SS but leaves the sprite name alone. White equals the default base
    // colour, so the coloured word and the plain text after it come out as one element.
    const auto upper =
        RichText::Parse("<sprite name=\"Icon_go\"><color=white>straße</color> ok", RichTextStyle{}, true);
    EXPECT_EQ(Describe(upper, RichTextStyle{}), R"(sprite:Icon_go "STRASSE OK")");
}

}  // namespace
}  // namespace Velmora::Engine
