#pragma once

#include "2_rules/fight/model/CellRiskType.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/Team.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Fight {

// The risk ledger of one cell: what each unit or hazard projects on it, by kind. Path searches sum
// it many times a frame, so it stays a flat list of value records.
class CellRisks {
public:
    struct CellRisk {
        float value = 0.0f;
        CellRiskType type = CellRiskType::Skirmish;
        // The unit or object projecting the risk, compared by identity.
        std::shared_ptr<const PlayerStatus::ITeamed> source;
    };

    // Called after every change; the owning cell forwards it as its own event.
    std::function<void()> OnRiskChanged;

    void AddRisk(std::shared_ptr<const PlayerStatus::ITeamed> _source, CellRiskType _type, float _value);
    // Removes every entry of that source (of that kind when one is given) and reports a change even
    // when nothing was removed.
    void RemoveAllRisksFrom(const PlayerStatus::ITeamed* _source,
                            std::optional<CellRiskType> _type = std::nullopt);
    // The sum of that source's own entries.
    float GetRiskOf(const PlayerStatus::ITeamed* _source,
                    std::optional<CellRiskType> _type = std::nullopt) const;
    // The sum of the entries projected by enemies of `_team` (ensured enemies of all count for
    // every side).
    float GetRiskFor(PlayerStatus::Team _team, std::optional<CellRiskType> _type = std::nullopt) const;

    const std::vector<CellRisk>& Risks() const { return risks; }

private:
    void RaiseChanged() const;

    std::vector<CellRisk> risks;
};

}  // namespace Velmora::Fight
