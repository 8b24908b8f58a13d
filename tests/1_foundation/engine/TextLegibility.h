#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/TextLegibilityReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Velmora::Engine::Testing {

// Fails the test with every text run of `report` that is too small or too faint. `known` names
// runs (their exact glyphs) that a reference cannot pass yet; the caller says why.
inline TextLegibilityReport ExpectLegibleReport(const TextLegibilityReport& report, std::string_view what,
                                                std::initializer_list<std::string_view> known = {}) {
    TextLegibilityReport failing;
    failing.runsChecked = report.runsChecked;
    for (const TextLegibilityFinding& finding : report.findings) {
        if (std::find(known.begin(), known.end(), finding.text) == known.end())
            failing.findings.push_back(finding);
    }
    EXPECT_TRUE(failing.findings.empty()) << what << ": texts below the legible size or contrast:\n"
                                          << failing.Describe();
    return report;
}

// One call per drawn frame, before the scenes change: measures the frame's texts (the art
// direction's small size and 4.5 : 1 contrast) and fails the test on each that falls short.
inline TextLegibilityReport ExpectLegibleTexts(const RenderFrame& frame, const Image& image,
                                               std::string_view what,
                                               std::initializer_list<std::string_view> known = {}) {
    return ExpectLegibleReport(CheckTextLegibility(frame, image), what, known);
}

}  // namespace Velmora::Engine::Testing
