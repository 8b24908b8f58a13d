#pragma once

#include "1_foundation/engine/LayoutReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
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

// Fails the test with every layout fault of `report` that `known` does not list.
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
}

}  // namespace Velmora::Engine::Testing
