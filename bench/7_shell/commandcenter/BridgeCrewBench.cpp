#include "AllocationCounter.h"

#include "HubBenchSupport.h"

#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/events/view/EventsViewComponents.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Velmora::CommandCenter {
namespace {

// The bridge of a new run waiting in the system view with six officers standing (three story
// officers and three generated ones), the first speaking in its bubble: each frame runs the
// figures' idle and gimmick timers, and the pointer's hover moves from one officer to the next
// every ten frames, the officer's card following it. Reports the allocations of the steady
// frames (those a hover change does not touch: the card refills on the change and its new
// figure starts the frame after), of each hover change, and of all frames together.
void BM_BridgeFrameWithSixOfficers(benchmark::State& _state) {
    HubBench::Systems systems;
    Engine::EngineLoop& loop = systems.loop;
    Engine::UIComponents::Register();
    Engine::RenderComponents::Register();
    Engine::AnimationComponents::Register();
    Dialogs::EventsViewComponents::Register();
    BridgeCrew::Register();
    Fight::FightSideFactory::Register();
    {
        HubBench::Run run;
        GameState::StartNewRun(2024, true);
        run.game.Run().ResetPlayerPosition(true);
        GameState::SetCurrentScene(SceneName::Exploration, false);
        std::vector<const Fight::OfficerDefinition*> crew;
        for (const char* id : {"mara-voss", "ilan-dresk", "sable-orin"}) {
            const auto* definition =
                GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, id);
            if (definition == nullptr) {
                _state.SkipWithError("a story officer is missing");
                return;
            }
            crew.push_back(definition);
        }
        GameState::CurrentRunState()->SetBattleShip("player-empire", crew);
        const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
        if (battleship == nullptr) {
            _state.SkipWithError("no battleship");
            return;
        }
        Tools::SeededRandomizer randomizer(5, 0);
        for (const char* id : {"officer-procedural-1", "officer-procedural-1", "officer-procedural-2"})
            battleship->AddOfficerFromDefKey(id, randomizer);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
        CommandCenterView& view = hubObject.AddComponent<CommandCenterView>();
        hubObject.AddComponent<CommandCenterController>();
        BridgeCrew& bridge = scene.CreateGameObject("BridgeCrew").AddComponent<BridgeCrew>();
        systems.clock.SetStep(1.0f / 60.0f);
        for (int i = 0; i < 2; ++i) loop.Step();
        AllCharactersController* roster = bridge.Characters();
        if (roster == nullptr || roster->CharacterCount() != 6) {
            _state.SkipWithError("the bridge has not six figures");
            return;
        }
        view.LightenCommandCenter({});
        bridge.ActivateOfficerHoverPanel();
        CommandCenterOfficerVizPrefab* speaker = roster->GetOfficerVizAt(0);
        Dialogs::DialogModelTextInfo line;
        line.speaker = speaker->Key();
        line.rawText = "Helm answers. The relay is two jumps out.";
        line.formattedText = line.rawText;
        line.displayedCharactersCount = static_cast<int>(line.rawText.size());
        speaker->SetText(line, true);
        speaker->Show();
        // Every officer is hovered once before counting, so each card has been built.
        const auto& officers = battleship->Officers();
        for (std::size_t k = 0; k < officers.size() * 2; ++k) {
            officers[k % officers.size()]->SetHovered(true);
            for (int i = 0; i < 10; ++i) loop.Step();
            officers[k % officers.size()]->SetHovered(false);
        }
        // Long enough for every figure's first gimmick (10 to 20 s) and its idle variants to have
        // come round, so that what follows is the bridge's steady state.
        for (int i = 0; i < 1500; ++i) loop.Step();
        SaveWriter::WaitUntilIdle();

        long long frames = 0;
        long long steadyFrames = 0;
        long long steadyAllocations = 0;
        long long hoverChanges = 0;
        long long hoverAllocations = 0;
        std::size_t hovered = 0;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            for (int i = 0; i < 60; ++i) {
                const long long a = Bench::AllocationCount();
                if (i % 10 == 0) {
                    officers[hovered]->SetHovered(false);
                    hovered = (hovered + 1) % officers.size();
                    officers[hovered]->SetHovered(true);
                    ++hoverChanges;
                }
                loop.Step();
                const long long made = Bench::AllocationCount() - a;
                if (i % 10 <= 1) {
                    hoverAllocations += made;
                } else {
                    steadyAllocations += made;
                    ++steadyFrames;
                }
            }
            frames += 60;
        }
        const long long made = Bench::AllocationCount() - before;
        officers[hovered]->SetHovered(false);
        _state.counters["frames"] = static_cast<double>(frames);
        _state.counters["allocs/frame"] =
            static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames);
        // A hover change: the card refilled for another officer and its figure starting.
        _state.counters["allocs/hover"] =
            static_cast<double>(hoverAllocations) / static_cast<double>(hoverChanges);
        _state.counters["all allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
        _state.SetItemsProcessed(frames);
    }
}
BENCHMARK(BM_BridgeFrameWithSixOfficers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::CommandCenter
