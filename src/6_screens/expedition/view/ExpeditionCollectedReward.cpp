/*
 * Keeps the running tally of an expedition and the texts and artefact slots shown for it. Init
 * sets the totals and empties everything, then UpdateWith is called once for each situation met,
 * as every call adds to the counts. A situation's type decides what it changes: the predicament
 * count, the artefact count and a slot, or the scrap and fuel found. Refresh rebuilds both texts
 * from the counts.
 */
#include "6_screens/expedition/view/ExpeditionCollectedReward.h"

#include "2_rules/expedition/ExpeditionSituation.h"
#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/definitions/OutcomeFeedbackType.h"
#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Expedition {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

constexpr Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// The neutral colour at half alpha: an artefact the team could not take.
constexpr Engine::Color NOT_COLLECTED = Palette::WithAlpha(Palette::NEUTRAL, 0.5f);
constexpr const char* NOT_COLLECTED_ICON = "sprites/expedition/artefact-not-collected";

}  // namespace

void ExpeditionCollectedReward::Init(int _artefactCount, int _predicamentCount) {
    totalArtefactCount = _artefactCount;
    totalPredicamentCount = _predicamentCount;
    artefactCount = predicamentCount = scrapCount = fuelCount = 0;
    // SetArtefactData goes by the empty sprite, so a slot left filled would push the first new
    // artefact into the second place.
    artefact1 = {};
    artefact2 = {};
    Refresh();
}

void ExpeditionCollectedReward::SetArtefactData(const std::string& _sprite, const std::string& _name,
                                                Engine::Color _color) {
    // The first slot is used while its sprite is empty. Once it is filled, every later artefact
    // goes to the second and replaces what is there.
    ArtefactSlot& slot = artefact1.sprite.empty() ? artefact1 : artefact2;
    slot = {_sprite, _name, _color};
}

void ExpeditionCollectedReward::Refresh() {
    // For example "2/5" after two predicaments of five.
    predicamentText = std::to_string(predicamentCount) + "/" + std::to_string(totalPredicamentCount);
    artefactText = std::to_string(artefactCount) + "/" + std::to_string(totalArtefactCount);
}

void ExpeditionCollectedReward::UpdateWith(const ExpeditionSituation& _situation) {
    switch (_situation.Type()) {
        case ExpeditionSituationType::Predicament:
            ++predicamentCount;
            break;
        case ExpeditionSituationType::Artefact: {
            // Counts artefacts met, including those the team could not take.
            ++artefactCount;
            // Empty both when there is no outcome and when the outcome has no main item; either
            // way the slot shows the artefact as not collected.
            const std::optional<Outcomes::OutcomeItem> main =
                _situation.HasOutcome() ? _situation.MainOutcome() : std::nullopt;
            if (main.has_value()) {
                std::string name = main->ItemName(Outcomes::OutcomeFeedbackType::None);
                if (main->type == Outcomes::OutcomeItemType::Scrap) {
                    scrapCount += main->amount;
                    // Scrap shows its amount in the slot, as the translated name followed by
                    // "(12)", and also adds to the scrap total.
                    name = Outcomes::OutcomeItemTypeExtensions::I8nName(Outcomes::OutcomeItemType::Scrap) +
                           " (" + std::to_string(main->amount) + ")";
                }
                const std::string icon = main->GetIcon();
                // The type's name stands in for a missing icon, because an empty sprite would
                // leave the slot looking free.
                SetArtefactData(
                    icon.empty() ? std::string(Outcomes::OutcomeItemTypeExtensions::Name(main->type)) : icon,
                    name, WHITE);
            } else {
                SetArtefactData(NOT_COLLECTED_ICON, i18n::t("expedition.artefact.notcollected"),
                                NOT_COLLECTED);
            }
            break;
        }
        default: {
            // The check for no results protects the back() call below. Just the last result's
            // items are added.
            if (!_situation.HasOutcome() || _situation.SituationResults().empty()) break;
            for (const Outcomes::OutcomeItem& item :
                 _situation.SituationResults().back().outcomeResult.OutcomeItems()) {
                if (item.type == Outcomes::OutcomeItemType::Fuel)
                    fuelCount += item.amount;
                else if (item.type == Outcomes::OutcomeItemType::Scrap)
                    scrapCount += item.amount;
                else
                    Engine::PlatformLog::Assert("Unhandled expedition outcome " + item.ToString());
            }
            break;
        }
    }
    Refresh();
}

}  // namespace Velmora::Expedition
