// What the dialogs' custom triggers ask of the space scene: fading objects by layer, the folder
// effects and the final destruction of the battleship shown.
#include "6_screens/space/StellarSystemController.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SystemAmbianceDatabase.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/battleship/FinalDeathExplosion.h"

#include <algorithm>
#include <limits>

namespace Velmora::Space {

namespace {

// Forces the current system into the blue ambiance the folder events end in.
void ForceBlueSystem(StellarSystemController& _scene, Navigation::NavigationSystem& _system) {
    const auto* ambiance = GameConfig::GetDefinition<SystemAmbianceDefinition>(
        DatabaseType::SystemAmbiances, SystemAmbianceDefinition::BLUE_SYSTEM_ID);
    if (ambiance == nullptr) {
        Engine::PlatformLog::Assert("No system ambiance " +
                                    std::string(SystemAmbianceDefinition::BLUE_SYSTEM_ID));
        return;
    }
    // The seed is itself drawn at random, so two runs of the same folder event can end with
    // different suns.
    Tools::SeededRandomizer randomizer(Engine::UnseededRandom::Range(0, std::numeric_limits<int>::max()));
    const Space::SunAmbianceDefinition* sun = ambiance->GetRandomSunAmbiance(randomizer);
    // The system and its sun point take the new definitions before the scene is redrawn, and the
    // scene is handed the same pair, so the navigation data and the picture agree. A system
    // without a sun point still gets the ambiance.
    _system.systemAmbiance = ambiance;
    if (Navigation::POI* sunPoint = _system.Sun()) sunPoint->SetStellarObjectAmbianceDefinition(sun);
    _scene.ApplySystemAndSunAmbiance(ambiance, sun);
    _scene.RefreshSun();
}

}  // namespace

// The layer picks which fade runs and which end event is awaited. One list holds the wait for both
// fade directions, so a new request drops the previous one and the earlier _done is no longer
// called from here.
void StellarSystemController::FadeInObject(const std::string& _layer, const std::string& _id, Done _done) {
    fadeEnded.clear();
    const auto once = [this, done = std::move(_done)] {
        // The first ended event ends the wait on all six.
        fadeEnded.clear();
        if (done) done();
    };
    if (_layer == "fg") {
        // Subscribing comes before the fade starts, so an end event raised during the call itself
        // is still heard.
        fadeEnded.push_back(OnFadeInForegroundEnded.Subscribe(once));
        FadeInForeground(_id);
    } else if (_layer == "mg") {
        fadeEnded.push_back(OnFadeInMiddlegroundEnded.Subscribe(once));
        FadeInEventMiddleground(_id);
    } else if (_layer == "bg") {
        fadeEnded.push_back(OnFadeInBackgroundEnded.Subscribe(once));
        FadeInBackground(_id);
    } else if (_done) {
        _done();
    }
}

// Works as FadeInObject does, but needs no id, since each fade-out acts on whatever its layer is
// showing.
void StellarSystemController::FadeOutObject(const std::string& _layer, Done _done) {
    fadeEnded.clear();
    const auto once = [this, done = std::move(_done)] {
        fadeEnded.clear();
        if (done) done();
    };
    if (_layer == "fg") {
        fadeEnded.push_back(OnFadeOutForegroundEnded.Subscribe(once));
        FadeOutForeground();
    } else if (_layer == "mg") {
        fadeEnded.push_back(OnFadeOutMiddlegroundEnded.Subscribe(once));
        FadeOutEventMiddleground();
    } else if (_layer == "bg") {
        fadeEnded.push_back(OnFadeOutBackgroundEnded.Subscribe(once));
        FadeOutBackGround();
    } else if (_done) {
        _done();
    }
}

// FolderOpen stands with the scene's props (StellarSystemProps.cpp).

void StellarSystemController::FolderEnter(Done _done) {
    Engine::SequenceHandle dive = MoveIntoFolder();
    // _done runs one second before the dive ends: a 3.25 s dive gives 2.25 s. The clamp keeps the
    // time from going negative for a dive shorter than a second.
    const float at = std::max(0.0f, dive.Duration() - 1.0f);
    // The callback runs seconds later, so it looks the scene up through a handle instead of
    // keeping a raw pointer.
    Engine::ObjectHandle<StellarSystemController> self(*this);
    dive.InsertCallback(at, [self, done = std::move(_done)] {
        StellarSystemController* scene = self.Get();
        if (scene != nullptr) {
            const Navigation::POI* poi = scene->CurrentPOI();
            const auto& forcing = Events::EventDatabase::EVENT_FORCING_BLUE_SYSTEMS_AFTER_FOLDER;
            // The system turns blue only when the current point carries an event id and that id is
            // in the forcing list; otherwise its ambiance stays.
            if (poi != nullptr && poi->EventId().has_value() &&
                std::find(forcing.begin(), forcing.end(), *poi->EventId()) != forcing.end()) {
                if (Navigation::NavigationSystem* system = scene->CurrentSystem())
                    ForceBlueSystem(*scene, *system);
            }
        }
        // Outside the scene check on purpose of flow: the dialog continues even if the scene has
        // gone by then.
        if (done) done();
    });
}

// Hiding the folder also ends the wait for its opening animation; the second call then puts bloom,
// field of view and camera back.
void StellarSystemController::FolderReset() {
    HideFolder();
    ResetFolderEffects();
}

// With no ship on show, _done runs at once, so the dialog does not wait for an explosion that
// cannot happen.
void StellarSystemController::DestroyBattleship(Done _done) {
    Fight::BattleshipTopViz* viz = BattleshipVisual();
    if (viz == nullptr) {
        if (_done) _done();
        return;
    }
    // The wait is set up before the destruction starts, and it ends with the main blow.
    finalBlow = viz->FinalDeathExplosionMainBlowCompleted.Subscribe([this, done = std::move(_done)] {
        finalBlow = {};
        if (done) done();
    });
    viz->FinalDestruction();
    // The blast faces the camera as the ship did (the fight's rigs stand flat in their canvas).
    if (Engine::GameObject* parent = viz->gameObject().Parent()) {
        // The search starts at the ship's parent, so a blast standing beside the ship is found as
        // well as one below it.
        if (auto* blast = parent->GetComponentInChildren<Fight::FinalDeathExplosion>())
            blast->transform().SetRotation(viz->gameObject().transform().Rotation());
    }
}

}  // namespace Velmora::Space
