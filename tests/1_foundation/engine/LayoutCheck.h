#pragma once

#include "1_foundation/engine/LayoutReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace Velmora::Engine::Testing {

// A layout fault a picture cannot be rid of yet: the rule and a part of the element's path (and
// of its text, when given) that name it. Each entry says, where it is listed, what and why.
struct KnownLayoutFault {
    std::string_view rule;
    std::string_view element;
    std::string_view text = {};
};

inline bool Matches(const KnownLayoutFault& known, const LayoutFinding& finding) {
    return known.rule == finding.rule && finding.element.find(known.element) != std::string::npos &&
           (known.text.empty() || finding.text.find(known.text) != std::string::npos);
}

// One line naming a listed fault: its rule, element and text.
inline std::string DescribeKnown(const KnownLayoutFault& known) {
    std::string line = std::string(known.rule) + " " + std::string(known.element);
    if (!known.text.empty()) line += " \"" + std::string(known.text) + "\"";
    return line;
}

// Fails the test with every layout fault of `report` that `known` does not list, and with every
// entry of `known` that matches none of the faults found: a fault mended leaves no stale entry.
inline void ExpectCleanLayoutReport(const LayoutReport& report, std::string_view what,
                                    std::span<const KnownLayoutFault> known = {}) {
    LayoutReport failing;
    failing.elementsChecked = report.elementsChecked;
    for (const LayoutFinding& finding : report.findings) {
        if (std::none_of(known.begin(), known.end(),
                         [&](const KnownLayoutFault& k) { return Matches(k, finding); }))
            failing.findings.push_back(finding);
    }
    EXPECT_TRUE(failing.findings.empty()) << what << ": layout faults:\n" << failing.Describe();
    for (const KnownLayoutFault& k : known) {
        EXPECT_TRUE(std::any_of(report.findings.begin(), report.findings.end(),
                                [&](const LayoutFinding& finding) { return Matches(k, finding); }))
            << what << ": the listed fault " << DescribeKnown(k) << " is no longer found: remove it";
    }
}

}  // namespace Velmora::Engine::Testing
