#include "2_rules/events/DialogTextReveal.h"

#include <gtest/gtest.h>

namespace Velmora::Dialogs {
namespace {

std::string Reveal(const std::string& _formatted, const std::string& _raw, int _count) {
    DialogModelTextInfo info;
    info.formattedText = _formatted;
    info.rawText = _raw;
    info.displayedCharactersCount = _count;
    return DialogTextReveal::FormatDialogText(info);
}

TEST(DialogTextReveal, TheTypedPrefixKeepsItsTagsAndTheRestIsThereButTransparent) {
    DialogTextReveal::Reset();
    struct Case {
        std::string formatted, raw;
        int count;
        std::string shown;
    };
    const std::string hidden = "<color=#00000000>";
    for (const Case& c : std::vector<Case>{
             {"<b>Hello</b> you", "Hello you", 3, "<b>Hel</b>" + hidden + "<b>lo</b> you</color>"},
             {"<b>Hello</b> you", "Hello you", 0, hidden + "<b>Hello</b> you</color>"},
             {"<b>Hello</b> you", "Hello you", 40, "<b>Hello</b> you"},
             // Stopped after the last letter, the tag stays open and its closing is in the rest.
             {"Hi <b>you</b>", "Hi you", 6, "Hi <b>you" + hidden + "<b></b></color>"},
             // Colours close in the typed part, and the rest loses them so it stays transparent.
             {"<color=#FF0000>Red</color> end", "Red end", 2,
              "<color=#FF0000>Re</color>" + hidden + "d end</color>"},
             // A stray closing tag closes nothing.
             {"a</i>bc", "abc", 2, "a</i>b" + hidden + "c</color>"},
             // A character of several bytes is revealed whole.
             {"Été ici", "Été ici", 1, "É" + hidden + "té ici</color>"},
         }) {
        EXPECT_EQ(Reveal(c.formatted, c.raw, c.count), c.shown) << c.formatted << " / " << c.count;
    }
}

TEST(DialogTextReveal, LongEntriesAreNotCutShort) {
    std::string raw;
    std::string formatted;
    for (int i = 0; i < 400; ++i) {
        raw += "word ";
        formatted += "<b>word</b> ";
    }
    const std::string shown = Reveal(formatted, raw, static_cast<int>(raw.size()) - 1);
    EXPECT_EQ(shown, formatted.substr(0, formatted.size() - 5) + "</b><color=#00000000><b></b> </color>");
    EXPECT_EQ(DialogTextReveal::CompleteFormattedText(), formatted);
}

}  // namespace
}  // namespace Velmora::Dialogs
