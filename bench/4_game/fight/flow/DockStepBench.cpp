/*
 * Measures the time and the allocations of stepping officers seated in docks together with
 * officers left outside them. The run first sets the static fight state (scene, speed,
 * battlefield, action maker), then builds the officers and the docks that share them as
 * candidates. A warm-up comes before the allocation count is first read, so the reported figure
 * covers the timed frames alone. Teardown takes back the scene, battlefield and action maker,
 * which would otherwise carry over into the next benchmark of the process.
 */
#include "AllocationCounter.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

// A room action that fills over half a second and fires, as the busiest officers do.
class BenchAction : public OfficerAction {
public:
    using OfficerAction::OfficerAction;
    // In seconds: at steps of 1/60 s a charge takes about 30 frames.
    float GetActionDelay() const override { return 0.5f; }
    bool HasAutoAction() const override { return true; }
    bool CanDoTimedAction() const override { return true; }
    void DoTimedAction() override { ++acted; }
    long long acted = 0;
};

// 12 support docks, each with a seated officer whose action charges and fires, and 8 more officers
// stepped outside any dock, in a fight in progress; each frame steps all of them by 1/60 s.
// Reports the allocations made per frame.
void BM_TwelveDocksAndTwentyDeployablesPerFrame(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    GameState::SetCurrentScene(SceneName::Fight, false);
    Battlefield::ResetSpeed();
    Battlefield::CreateInstance();
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    DeployableOfficer::SetActionMaker(DockType::supportSquadron, [](DeployableOfficer& _officer) {
        return std::make_unique<BenchAction>(_officer, PlayerStatus::BattleshipRoom::Squadrons);
    });

    auto definition = std::make_shared<OfficerDefinition>();
    if (const auto json =
            Engine::ParseJson(R"({"id": "bench-officer", "officerAbillity": 6, "lifeMax": 4})", "bench")) {
        // If the text does not parse, the definition keeps its default values and the run goes on
        // without an error.
        Engine::JsonRecord::FromJson(*json, *definition);
    }
    std::vector<std::shared_ptr<PlayerStatus::OfficerState>> states;
    std::vector<std::shared_ptr<DeployableOfficer>> officers;
    for (int i = 0; i < 20; ++i) {
        states.push_back(std::make_shared<PlayerStatus::OfficerState>(*definition, nullptr));
        officers.push_back(std::make_shared<DeployableOfficer>(states.back()));
    }
    auto candidates = std::make_shared<DeployableCandidates>(officers.begin(), officers.end());
    std::vector<std::shared_ptr<Dock>> docks;
    for (int i = 0; i < 12; ++i) {
        docks.push_back(
            std::make_shared<Dock>(candidates, DockType::supportSquadron, PlayerStatus::Team::player));
        // Dock i takes officer i, so officers 0 to 11 are seated and 12 to 19 stay out.
        docks.back()->StartDeploying(officers[static_cast<std::size_t>(i)], true, true);
    }
    auto frame = [&] {
        for (const auto& dock : docks) dock->Update(1.0f / 60.0f);
        // Starts at 12, the number of docks, so a seated officer gets no direct Update from this
        // loop.
        for (std::size_t i = 12; i < officers.size(); ++i) officers[i]->Update(1.0f / 60.0f);
    };
    // 120 frames are 2 s of fight, four times the action's delay, so first charges and first-use
    // allocations fall before the count starts.
    for (int i = 0; i < 120; ++i) frame();

    long long frames = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        // One benchmark iteration is 600 frames, or 10 s of fight, so the time shown per iteration
        // is for 600 frames; the items rate is per frame.
        for (int i = 0; i < 600; ++i) frame();
        frames += 600;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["frames"] = static_cast<double>(frames);
    _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
    _state.SetItemsProcessed(frames);

    // The vectors are emptied while the battlefield instance still exists.
    docks.clear();
    officers.clear();
    DeployableOfficer::ResetActionMakers();
    Battlefield::Clear();
    GameState::SetCurrentScene(SceneName::none, false);
}
BENCHMARK(BM_TwelveDocksAndTwentyDeployablesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight
