#pragma once

#include "1_foundation/definitions/OutcomeContext.h"

#include <string>

namespace Velmora::Outcomes {

// The texts of the outcome panel for one context: its title, header title and header text.
struct OutcomePanelInfo {
    OutcomeContext outcomeContext = OutcomeContext::Unknown;
    std::string panelTitle;
    std::string panelHeaderTitle;
    std::string panelHeaderText;

    OutcomePanelInfo() = default;
    explicit OutcomePanelInfo(OutcomeContext _context);
    // The three keys translated for a context.
    static void Keys(OutcomeContext _context, std::string& _title, std::string& _headerTitle,
                     std::string& _headerText);
};

}  // namespace Velmora::Outcomes
