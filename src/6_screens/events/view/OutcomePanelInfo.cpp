/*
 * Turns an outcome context into the three translated texts the panel shows. Keys picks a group
 * name for the context and builds the translation keys from it, and the constructor passes those
 * keys through i18n, so the texts are fixed in the language current at construction.
 */
#include "6_screens/events/view/OutcomePanelInfo.h"

#include "1_foundation/tools/i18n.h"

namespace Velmora::Outcomes {

void OutcomePanelInfo::Keys(OutcomeContext _context, std::string& _title, std::string& _headerTitle,
                            std::string& _headerText) {
    // Stays in place for an event's outcome and for every context the switch doesn't list, Unknown
    // included.
    std::string group = "eventOutcome";
    switch (_context) {
        case OutcomeContext::ExpeditionSuccess:
            group = "expeditionSuccess";
            break;
        case OutcomeContext::ExpeditionFailure:
            group = "expeditionFailure";
            break;
        case OutcomeContext::FightDefeat:
            group = "fightDefeat";
            break;
        case OutcomeContext::FightVictory:
        case OutcomeContext::FightVictoryInHostilePOI:
            group = "fightVictory";
            break;
        case OutcomeContext::PrepareToFight:
            group = "prepareToFight";
            break;
        case OutcomeContext::ExpeditionRetreatWithoutScrap:
            group = "expeditionRetreat";
            break;
        default:
            break;
    }
    // For FightDefeat the title key becomes velx.outcome.outcomePanel.fightDefeat.panelTitle.
    const std::string root = "velx.outcome.outcomePanel." + group + ".";
    _title = root + "panelTitle";
    _headerTitle = root + "panelHeaderTitle";
    // A victory in a hostile place shares both titles with a plain victory; only this text has a
    // key of its own, outside the panel's root.
    _headerText = _context == OutcomeContext::FightVictoryInHostilePOI
                      ? "velx.fight.victory.panel.rewardTextOnHostileSystem"
                      : root + "panelHeaderText";
}

OutcomePanelInfo::OutcomePanelInfo(OutcomeContext _context) : outcomeContext(_context) {
    using Tools::Internationalization::i18n;
    std::string title, headerTitle, headerText;
    Keys(_context, title, headerTitle, headerText);
    panelTitle = i18n::t(title);
    panelHeaderTitle = i18n::t(headerTitle);
    panelHeaderText = i18n::t(headerText);
}

}  // namespace Velmora::Outcomes
