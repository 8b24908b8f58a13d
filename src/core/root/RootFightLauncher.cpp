/*
 * Watches the current run and starts a fight when that run announces one. Update() keeps a single
 * subscription, on whichever run is current. The callback builds the fight descriptor for the
 * player, then switches the scene and sends the root event for entering the fight.
 */
#include "core/root/RootFightLauncher.h"

#include "core/root/RootScene.h"

#include "core/SceneName.h"
#include "core/SceneNameExtensions.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "engine/ComponentRegistry.h"
#include "engine/PlatformLog.h"
#include "navigation/NavigationContext.h"
#include "navigation/POI.h"
#include "playerstatus/FightDescriptor.h"
#include "playerstatus/player/PlayerState.h"

namespace Velmora::Root {

void RootFightLauncher::OnFightGeneratedCb(const std::string& _fightData) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    RunState* run = GameState::CurrentRunState();
    if (player == nullptr || run == nullptr) return;
    Navigation::POI* poi =
        Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI() : nullptr;
    // A child randomizer comes from the current POI when there is one, otherwise from the run.
    Tools::SeededRandomizer randomizer =
        poi != nullptr ? poi->Randomizer().CreateChild() : run->CurrentRunRandomizer().CreateChild();
    // Stored before the event is sent, so whatever reacts to it can find the descriptor on the
    // player.
    player->SetCurrentFightDescriptor(std::make_shared<PlayerStatus::FightDescriptor>(randomizer, _fightData));
    const SceneName scene = GameState::MainScene();
    if (scene != SceneName::Exploration) {
        Engine::PlatformLog::Assert("Fight not handled for scene other than exploration for the moment " +
                                    std::string(SceneNameExtensions::ToString(scene)));
        return;
    }
    GameState::SetCurrentScene(SceneName::Fight);
    RootScene::TriggerEvent(FIGHT_ENTER_EVENT);
}

void RootFightLauncher::Update() {
    const std::shared_ptr<RunState> run = GameState::CurrentRunStatePtr();
    // An unchanged run, or none both times, needs no work. `followed` is locked for the comparison
    // and does not keep an old run alive.
    if (run == followed.lock()) return;
    followed = run;
    fightGenerated.Reset();
    if (run) fightGenerated = run->OnFightGenerated.Subscribe(&RootFightLauncher::OnFightGeneratedCb);
}

void RootFightLauncher::OnDestroy() {
    fightGenerated.Reset();
}

void RootFightLauncher::Register() {
    Engine::ComponentRegistry::Register<RootFightLauncher>("RootFightLauncher");
}

}  // namespace Velmora::Root
