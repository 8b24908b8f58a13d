/*
 * Keeps a list of risk entries and answers sums over it, either by the source that projects them
 * or by hostility to a team. Adding and removing both end in the change callback, while the
 * queries only read.
 */
#include "2_rules/fight/model/CellRisks.h"

#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::Fight {

void CellRisks::AddRisk(std::shared_ptr<const PlayerStatus::ITeamed> _source, CellRiskType _type,
                        float _value) {
    risks.push_back(CellRisk{_value, _type, std::move(_source)});
    RaiseChanged();
}

void CellRisks::RemoveAllRisksFrom(const PlayerStatus::ITeamed* _source, std::optional<CellRiskType> _type) {
    // Walks from the back so that erasing an entry shifts only entries already examined; a forward
    // walk would skip the one after each erasure.
    for (std::size_t i = risks.size(); i-- > 0;) {
        if (risks[i].source.get() == _source && (!_type || risks[i].type == *_type))
            risks.erase(risks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    RaiseChanged();
}

float CellRisks::GetRiskOf(const PlayerStatus::ITeamed* _source, std::optional<CellRiskType> _type) const {
    float sum = 0.0f;
    for (const CellRisk& risk : risks) {
        if (risk.source.get() == _source && (!_type || risk.type == *_type)) sum += risk.value;
    }
    return sum;
}

float CellRisks::GetRiskFor(PlayerStatus::Team _team, std::optional<CellRiskType> _type) const {
    float sum = 0.0f;
    for (const CellRisk& risk : risks) {
        if (_type && risk.type != *_type) continue;
        // An entry without a source is judged as team none, so the enemy rule decides whether it
        // counts.
        const PlayerStatus::Team sourceTeam = risk.source ? risk.source->Team() : PlayerStatus::Team::none;
        if (PlayerStatus::TeamExtensions::IsEnemyOf(_team, sourceTeam)) sum += risk.value;
    }
    return sum;
}

void CellRisks::RaiseChanged() const {
    if (OnRiskChanged) OnRiskChanged();
}

}  // namespace Velmora::Fight
