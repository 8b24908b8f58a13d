/*
 * Stands in for the run that expedition code asks for rewards, and builds officers from inline
 * JSON. Constructing the fake registers it as the run and destroying it resets that registration,
 * so a test keeps one alive for as long as the tested code may ask for outcomes. A request is
 * logged first, then answered from the filter text alone.
 */
#pragma once

#include "2_rules/exploration/ExplorationTestSupport.h"

#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/IExpeditionRun.h"
#include "2_rules/playerstatus/OfficerState.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Expedition::TestSupport {

// Rewards as expedition situations draw them: fuel, unless the filter keeps fuel out, then scrap;
// the filters asked are recorded.
class FakeExpeditionRun : public IExpeditionRun {
public:
    FakeExpeditionRun() { IExpeditionRun::Set(this); }
    ~FakeExpeditionRun() override { IExpeditionRun::Reset(); }
    FakeExpeditionRun(const FakeExpeditionRun&) = delete;
    FakeExpeditionRun& operator=(const FakeExpeditionRun&) = delete;

    std::vector<std::string> filters;
    int simulated = 0;

    // The randomizer is left unnamed and takes no draw, so generation counts in a test come from
    // the tested code.
    Outcomes::OutcomeResult GetExpeditionOutcome(std::string_view _filter, Tools::SeededRandomizer&,
                                                 Outcomes::OutcomeContext _context,
                                                 bool _simulation) override {
        filters.emplace_back(_filter);
        if (_simulation) ++simulated;
        Outcomes::OutcomeResult result(_context, std::string("reward"));
        // A plain substring search: any filter containing "!type=fuel" yields 20 scrap, any other
        // yields 2 fuel.
        if (std::string(_filter).find("!type=fuel") != std::string::npos)
            result.Add(Outcomes::OutcomeItemType::Scrap, 20);
        else
            result.Add(Outcomes::OutcomeItemType::Fuel, 2);
        return result;
    }
};

// An officer with the given skills and life, aboard no battleship.
inline std::shared_ptr<PlayerStatus::OfficerState> MakeOfficer(
    std::vector<OfficerSkill> _skills, float _life, std::shared_ptr<Fight::OfficerDefinition>& _keep) {
    std::string skills;
    // Skills go into the JSON as their enum numbers, so values 5 and 6 become "5, 6"; an empty
    // list leaves "[]".
    for (OfficerSkill skill : _skills)
        skills += (skills.empty() ? "" : ", ") + std::to_string(static_cast<int>(skill));
    // The definition leaves through _keep because the state is built from a reference to it; the
    // caller decides how long it lives.
    _keep = Velmora::TestSupport::LoadedDefinitionFromJson<Fight::OfficerDefinition>(
        R"({"id": "leader", "tags": ["tier=1"], "skills": [)" + skills + R"(], "lifeMax": )" +
        std::to_string(_life) + "}");
    return std::make_shared<PlayerStatus::OfficerState>(*_keep, nullptr);
}

}  // namespace Velmora::Expedition::TestSupport
