/*
 * Picks a capturable for a squadron by scanning the battlefield, leaving out those already
 * captured or being taken by the squadron's own side. FindCapturable does the whole search and
 * keeps no result, so the suitability check and the proposal each run it again on the current
 * state.
 */
#include "4_game/fight/admirals/ai/actions/SquadronCaptureCapturable.h"

#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"

#include <limits>

namespace Velmora::Fight::AI::Actions {

std::shared_ptr<HcoAbstractBattlefieldCapturable> SquadronCaptureCapturable::FindCapturable(
    const HcoSquadron& _squadron, int& _distance) const {
    // Set before the early returns, so a caller that gets null sees the largest int rather than a
    // stale distance.
    _distance = std::numeric_limits<int>::max();
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || _squadron.MainCell() == nullptr) return nullptr;
    const Battlefield::List* capturables =
        battlefield->GetList<HcoAbstractBattlefieldCapturable>(PlayerStatus::Team::all);
    if (capturables == nullptr) return nullptr;
    const Battlefield::List* ownSquadrons = battlefield->GetList<HcoSquadron>(Controller().Team());
    std::shared_ptr<HcoAbstractBattlefieldCapturable> best;
    for (const auto& entry : *capturables) {
        auto capturable = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(entry);
        if (!capturable || capturable->IsFlagCaptured() || capturable->MainCell() == nullptr) continue;
        bool beingTaken = false;
        if (ownSquadrons != nullptr) {
            for (const auto& own : *ownSquadrons) {
                const auto* squadron = dynamic_cast<const HcoSquadron*>(own.get());
                // The destination counts as well as the current cell, so a squadron still on its
                // way reserves its capturable and a second one is not sent after it. The loop does
                // not leave out _squadron itself.
                const HexCell* cell = squadron != nullptr ? squadron->DestinationOrMainCell() : nullptr;
                if (cell != nullptr && HexGrid::Distance(cell, capturable->MainCell()) == 1) {
                    beingTaken = true;
                    break;
                }
            }
        }
        if (beingTaken) continue;
        const int distance = HexGrid::Distance(_squadron.MainCell(), capturable->MainCell());
        // For distances 4, 2 and 2 in list order, the second entry is kept: the third is not
        // strictly nearer.
        if (distance < _distance) {
            _distance = distance;
            best = std::move(capturable);
        }
    }
    return best;
}

bool SquadronCaptureCapturable::SquadronIsSuitable(const HcoSquadron& _squadron, bool _simulation) {
    int distance = 0;
    // The search comes last because it compares capturables with own squadrons; its distance is
    // not needed here.
    return AbstractSquadronAction::SquadronIsSuitable(_squadron, _simulation) && !WillCapture(_squadron) &&
           FindCapturable(_squadron, distance) != nullptr;
}

void SquadronCaptureCapturable::AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                                               std::vector<SquadronAction>& _out) {
    int distance = 0;
    const auto capturable = FindCapturable(*_squadron, distance);
    if (!capturable) return;
    _out.push_back(SquadronAction{_squadron, capturable, capturable->MainCell(), 1, {}, distance});
}

}  // namespace Velmora::Fight::AI::Actions
