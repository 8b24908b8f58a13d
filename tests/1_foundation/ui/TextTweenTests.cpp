#include "1_foundation/ui/TextTween.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::UI {
namespace {

// One step of turning a caption into another: the settled part of the new caption, then scrambled
// characters up to the length between the two; tags are never cut.
TEST(TextTweenTest, AStepSettlesTheNewCaptionFromTheLeftAndScramblesTheRest) {
    const auto hash = [] { return '#'; };
    struct Case {
        const char* from;
        const char* to;
        float progress;
        bool scramble;
        const char* expected;
    };
    const Case cases[] = {
        {"STAR MAP", "LEAVE", 0.0f, true, "######## "},
        {"STAR MAP", "LEAVE", 1.0f, true, "LEAVE"},
        {"AB", "WXYZ", 0.5f, true, "WX#"},
        {"", "TYPE", 0.5f, false, "TY"},
        {"", "<b>BOLD</b>", 0.5f, false, "<b>BO"},
        {"", "<b>BOLD</b>", 1.0f, false, "<b>BOLD</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const std::string step =
            TextTween::Step(c.from, c.to, c.progress, c.scramble ? hash : std::function<char()>());
        if (std::string(c.expected).back() == ' ') {
            // Scrambled from the start: as long as the old caption, no character settled.
            EXPECT_EQ(step.size(), std::string(c.from).size());
            EXPECT_EQ(step.find_first_not_of("# "), std::string::npos);
        } else {
            EXPECT_EQ(step, c.expected);
        }
    }
}

}  // namespace
}  // namespace Velmora::UI
