/*
 * Runs the steps that lead up to an expedition as a chain of stages. Init puts the screen in
 * WaitingForScan; from there the scan, the move to the ground, the scan result and the predictions
 * each start the next step from the completion callback of their sequence. The stage field is what
 * holds the chain together: clicks and callbacks compare it before acting, so a step that was
 * abandoned cannot push the flow on. Officer selections reach the screen through a subscription on
 * the expedition host that is taken once the scan result is over. The flow leaves through one of
 * two events, raised after the stage has been changed and the subscription dropped.
 */
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"

#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionGround.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionIntelBlackMarketViz.h"
#include "6_screens/expedition/view/ExpeditionModifierListViz.h"
#include "6_screens/expedition/view/ExpeditionSimulationViz.h"
#include "6_screens/expedition/view/ExpeditionSituationRailroad.h"
#include "6_screens/expedition/view/FakePredictiveAdequationViz.h"
#include "6_screens/expedition/view/IExpeditionHost.h"
#include "6_screens/expedition/view/Radar.h"
#include "6_screens/expedition/view/UnownedModel.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"

namespace Velmora::Expedition {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// Null when there is no player state or no ship. The pointer is borrowed from the player state, so
// callers use it within one call and do not keep it.
PlayerStatus::BattleshipState* PlayerShip() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

}  // namespace

// The recorded scene durations stay at -1 in a copy, so it records its own at its first Init.
// Handles to running sequences are left out on purpose of safety of control: sharing them would
// let the copy kill the source's tweens.
ExpeditionOfficerChoiceScreen::ExpeditionOfficerChoiceScreen(const ExpeditionOfficerChoiceScreen& _other)
    : ComponentOf(_other),
      simulationDuration(_other.simulationDuration),
      scanningDuration(_other.scanningDuration),
      mapAppearingDuration(_other.mapAppearingDuration) {}

// Extra commandos for the pirate mutator, 0 when the ship or the configuration is absent. Both
// counts below pass it to the model, so the comparison behind the commando warning rests on the
// same extra on each side.
int ExpeditionOfficerChoiceScreen::PirateExtra() {
    PlayerStatus::BattleshipState* ship = PlayerShip();
    const Configuration* configuration = GameConfig::Configuration();
    if (ship == nullptr || configuration == nullptr) return 0;
    return ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorPirate)
               ? configuration->ExpeditionConfiguration().PirateExpeditionTeamDifference()
               : 0;
}

int ExpeditionOfficerChoiceScreen::CommandosToEmbark() const {
    // Without a model this and ShuttleSize both give 0, and 0 < 0 keeps the commando warning off.
    return model != nullptr ? model->GetCommandoCountToEmbark(PirateExtra()) : 0;
}

int ExpeditionOfficerChoiceScreen::ShuttleSize() const {
    return model != nullptr ? model->GetMaxCommandos(PirateExtra()) : 0;
}

// Keeps only a pointer to the model, which therefore has to outlive its use by the screen and its
// widgets. Can be called again for a later expedition: everything a previous run may have left
// behind is reset here before the stage opens the scan button.
void ExpeditionOfficerChoiceScreen::Init(ExpeditionModel& _model) {
    // The scene's durations are kept, so that a second expedition does not halve them again.
    if (sceneScanningDuration < 0.0f) {
        // A negative value means nothing has been recorded yet, so this branch runs at the first
        // Init only, before the lines below overwrite the public durations.
        sceneScanningDuration = scanningDuration;
        sceneSimulationDuration = simulationDuration;
        sceneMapAppearingDuration = mapAppearingDuration;
    }
    const SaveState* profile = GameState::CurrentSaveState();
    // Quick mode also decides whether the player may leave the screen, see AbortExpedition.
    quickMode = (profile != nullptr && profile->hasDoneFirstExpedition) || UI::ConfinedMode::IsOn();
    scanningDuration = quickMode ? 1.1f : sceneScanningDuration;
    // Computed from the recorded value and not from the current one: a scene value of 1.0 s gives
    // 0.5 s at every quick Init, where halving the field itself would give 0.25 s the second time.
    simulationDuration = quickMode ? sceneSimulationDuration / 2.0f : sceneSimulationDuration;
    mapAppearingDuration = quickMode ? 0.9f : sceneMapAppearingDuration;
    model = &_model;
    model->RefreshOfficersAdditionalSkills(false);
    startInteractable = false;
    awaitingConfirmation = false;
    selectedOfficer.reset();
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->ActivateOfficerHoverPanel(false);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartPreparation);
    // A prediction sequence left running from an earlier expedition would still end in
    // PredictionsDone, which shows the broker's entry point whatever the stage is.
    KillTweens();
    // Has to come before the widgets are used below, since it fills the handles that the scene
    // left empty.
    EnsureWidgets();
    if (ExpeditionCentralPOI* poi = expeditionCentralPOI.Get()) {
        poi->CheckSettings();
        poi->Prepare();
    }
    // The broker is attached by the scan result list.
    if (ExpeditionSimulationViz* simulation = expeditionSimulationViz.Get())
        simulation->AttachTo(Unowned(*model));
    if (ExpeditionModifierListViz* list = expeditionModifierListViz.Get()) list->AttachTo(Unowned(*model));
    // Killing the broker's tweens leaves these flags wherever the opening or closing had got to,
    // so they are put back by hand.
    intelEntryShown = intelBubbleShown = intelShopShown = intelCloseShown = intelInputEnabled = false;
    intelContainerActive = false;
    expeditionInfoShown = true;
    if (ExpeditionIntelBlackMarketViz* broker = intelBrokerViz.Get()) broker->gameObject().SetActive(false);
    clearAttachedOfficerCoroutineEnumerator.Stop();
    if (ExpeditionIndicatorOfficerUI* indicator = selectedOfficerIndicatorUI.Get()) {
        indicator->AttachTo(nullptr, model, false);
        indicator->gameObject().SetActive(false);
    }
    StopRadar();
    // Set last: the scan button is refused until the widgets are attached and reset.
    stage = Stage::WaitingForScan;
}

// Each handle is tested before anything is made, so repeated calls do not create a widget twice
// and those given by the scene are kept. The ground is the exception: it is only looked up on the
// screen's own object, and its handle stays empty when it is not there. The broker is made before
// the scan result list because the list is handed the broker's handle.
void ExpeditionOfficerChoiceScreen::EnsureWidgets() {
    if (expeditionGround.Get() == nullptr) {
        if (auto* ground = gameObject().GetComponent<ExpeditionGround>())
            expeditionGround = Engine::ObjectHandle<ExpeditionGround>(*ground);
    }
    if (expeditionCentralPOI.Get() == nullptr) {
        Engine::GameObject& object = gameObject().CreateChild("PlanetHologram");
        expeditionCentralPOI =
            Engine::ObjectHandle<ExpeditionCentralPOI>(object.AddComponent<ExpeditionCentralPOI>());
    }
    if (intelBrokerViz.Get() == nullptr) {
        Engine::GameObject& object = gameObject().CreateChild("IntelBroker");
        auto& broker = object.AddComponent<ExpeditionIntelBlackMarketViz>();
        broker.skillsShop = Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid>(
            InfoPanels::OfficerSkillsGrid::Create(object, "SkillsShop", {0, 0}));
        intelBrokerViz = Engine::ObjectHandle<ExpeditionIntelBlackMarketViz>(broker);
        object.SetActive(false);
    }
    if (expeditionModifierListViz.Get() == nullptr) {
        Engine::GameObject& object = gameObject().CreateChild("ModifierList");
        expeditionModifierListViz =
            Engine::ObjectHandle<ExpeditionModifierListViz>(object.AddComponent<ExpeditionModifierListViz>());
    }
    // The list attaches the broker to the expedition, so it needs this handle before Init attaches
    // the list. A broker already set on the list is kept.
    if (ExpeditionModifierListViz* list = expeditionModifierListViz.Get();
        list->intelBlackMarketViz.Get() == nullptr)
        list->intelBlackMarketViz = intelBrokerViz;
    if (expeditionSimulationViz.Get() == nullptr) {
        Engine::GameObject& object = gameObject().CreateChild("Predictions");
        expeditionSimulationViz =
            Engine::ObjectHandle<ExpeditionSimulationViz>(object.AddComponent<ExpeditionSimulationViz>());
    }
    // Runs for a widget from the scene as well as for one made just above.
    expeditionSimulationViz.Get()->EnsureIndicators();
    if (selectedOfficerIndicatorUI.Get() == nullptr) {
        Engine::GameObject& object = gameObject().CreateChild("SelectedOfficerIndicator");
        selectedOfficerIndicatorUI = Engine::ObjectHandle<ExpeditionIndicatorOfficerUI>(
            object.AddComponent<ExpeditionIndicatorOfficerUI>());
        object.SetActive(false);
    }
}

bool ExpeditionOfficerChoiceScreen::IntelBrokerAvailable() {
    PlayerStatus::BattleshipState* ship = PlayerShip();
    // Level 1 is not enough: the test gives false at 1 and true from 2 on. A ship without an
    // upgrade model counts as having no broker.
    return ship != nullptr && ship->UpgradeModel() != nullptr &&
           ship->UpgradeModel()->GetUpgradeCurrentLevel(
               PlayerStatus::UpgradeType::ExpeditionImprovedRetreat) > 1;
}

// Stops the sequences but does not restore what they were changing. Killing radarSteps also drops
// the callback that would hide the search square, which is why Init and AbortExpedition call
// StopRadar afterwards.
void ExpeditionOfficerChoiceScreen::KillTweens() {
    scanTween.Kill();
    radarSteps.Kill();
    transitionPoiToGroundSequence.Kill();
    modifierTween.Kill();
    simulationTween.Kill();
    KillIntelBrokerTween();
}

// Kills no sequence. A scan, move or scan result that is still running ends there because its
// completion callback finds another stage than its own. Started is kept, so hiding the screen
// after the start does not erase that the expedition was launched.
void ExpeditionOfficerChoiceScreen::HideScreen() {
    if (stage != Stage::Started) stage = Stage::Hidden;
}

void ExpeditionOfficerChoiceScreen::OnScanButtonClicked() {
    // The stage changes on the first click, so a second click during the scan is ignored and
    // cannot start another sequence.
    if (stage != Stage::WaitingForScan) return;
    stage = Stage::Scanning;
    scanTween.Kill();
    ExpeditionCentralPOI* poi = expeditionCentralPOI.Get();
    // Without a hologram there is nothing to animate; the flow goes straight to the next step so
    // that the player is not left on a dead scan button.
    if (poi == nullptr) {
        Engine::PlatformLog::Assert("The officer choice screen has no planet hologram");
        StartPoiToGround();
        return;
    }
    scanTween = poi->BuildScanningPlanetSequence(scanningDuration);
    StartRadar();
    scanTween.OnComplete([this] {
        // The stage is different when the screen was hidden during the scan; neither the sounds
        // nor the move may follow then.
        if (stage != Stage::Scanning) return;
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStopRadarMovement);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartRadarZoom);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_ScanPlanet_Zoom);
        StartPoiToGround();
    });
}

void ExpeditionOfficerChoiceScreen::StartPoiToGround() {
    stage = Stage::MovingToGround;
    // The planet leaves for the ground: its reticles and timer fade out over half the move.
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    ExpeditionCentralPOI* poi = expeditionCentralPOI.Get();
    if (poi != nullptr) {
        // The tween can outlive the hologram, so its functions hold a handle and look the
        // component up at each step instead of keeping the pointer.
        Engine::ObjectHandle<ExpeditionCentralPOI> handle(*poi);
        sequence.Insert(
            0.0f, Engine::Tweens::To(
                      [handle] { return handle.Get() != nullptr ? handle.Get()->HologramAlpha() : 0.0f; },
                      [handle](float _alpha) {
                          if (ExpeditionCentralPOI* shown = handle.Get()) shown->SetHologramAlpha(_alpha);
                      },
                      0.0f, mapAppearingDuration / 2.0f));
    }
    // Appended behind the fade, so the step lasts the whole duration: at 0.9 s, 0.45 s of fade and
    // then 0.45 s of pause. Without a hologram only the pause is left.
    sequence.AppendInterval(mapAppearingDuration / 2.0f);
    sequence.OnComplete([this] {
        if (stage == Stage::MovingToGround) StartScanResult();
    });
    transitionPoiToGroundSequence = sequence;
    UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, sequence);
}

// The sequence belongs to the caller: it is not stored here, so KillTweens does not reach it.
// Building it already changes the scene, as the planet is put at its starting pose and the ground
// is activated during this call. Without a ground an empty sequence is returned and the hologram
// is left as it is.
Engine::SequenceHandle ExpeditionOfficerChoiceScreen::BuildTransitionGroundToMissionSequence() {
    // Looked up again because the handle may still be empty if the ground was added after
    // EnsureWidgets ran.
    if (expeditionGround.Get() == nullptr) {
        if (auto* found = gameObject().GetComponent<ExpeditionGround>())
            expeditionGround = Engine::ObjectHandle<ExpeditionGround>(*found);
    }
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    ExpeditionGround* ground = expeditionGround.Get();
    if (ground == nullptr) return sequence;
    const float duration = mapAppearingDuration;
    Engine::ObjectHandle<ExpeditionGround> face(*ground);
    if (ExpeditionCentralPOI* poi = expeditionCentralPOI.Get()) {
        poi->planetLocalPosition = {0.0f, 0.0f, 10.0f};
        poi->planetLocalScale = 1.0f;
        poi->planetAlpha = 1.0f;
        // StartPoiToGround has faded this alpha to 0, so it is restored before the fade below
        // takes it down again along with the planet.
        poi->SetHologramAlpha(1.0f);
        // The anchor is the ground's own face: its centre, from the frame's centre, and its size.
        const Engine::Vector2 centre = ground->PlanetCentre();
        // Moves the origin from the frame's corner to its centre. In a frame 800 wide, a planet
        // centre at x = 500 gives 500 - 400 = 100.
        const Engine::Vector3 anchor{centre.x - ground->frameSize.x / 2.0f,
                                     centre.y - ground->frameSize.y / 2.0f, 0.0f};
        // At scale 1 the planet has PLANET_RADIUS, so the ratio makes it end at exactly the
        // ground's radius; a ground twice as large gives 2.
        const float scale = ground->PlanetRadius() / ExpeditionCentralPOI::PLANET_RADIUS;
        Engine::ObjectHandle<ExpeditionCentralPOI> planet(*poi);
        // Inserts a tween on one float field of the hologram, chosen by member pointer. The
        // sequence is captured by reference, which holds because the helper is only called within
        // this function; the inner functions run later and so copy the handle and the member
        // pointer.
        const auto tween = [&sequence, planet](float _at, float ExpeditionCentralPOI::*_field, float _end,
                                               float _length) {
            sequence.Insert(
                _at, Engine::Tweens::To(
                         [planet, _field] { return planet.Get() != nullptr ? planet.Get()->*_field : 0.0f; },
                         [planet, _field](float _value) {
                             if (ExpeditionCentralPOI* shown = planet.Get()) shown->*_field = _value;
                         },
                         _end, _length));
        };
        sequence.Insert(0.0f, Engine::Tweens::To(
                                  [planet] {
                                      return planet.Get() != nullptr ? planet.Get()->planetLocalPosition
                                                                     : Engine::Vector3{};
                                  },
                                  [planet](Engine::Vector3 _position) {
                                      if (ExpeditionCentralPOI* shown = planet.Get())
                                          shown->planetLocalPosition = _position;
                                  },
                                  anchor, duration));
        tween(0.0f, &ExpeditionCentralPOI::planetLocalScale, scale, duration);
        // The ground's rotation is read once, while building. A rotation changed afterwards is not
        // followed.
        tween(0.0f, &ExpeditionCentralPOI::planetRotation, ground->rotation, duration);
        tween(0.0f, &ExpeditionCentralPOI::planetAlpha, 0.0f, duration);
        sequence.Insert(
            0.0f, Engine::Tweens::To(
                      [planet] { return planet.Get() != nullptr ? planet.Get()->HologramAlpha() : 0.0f; },
                      [planet](float _alpha) {
                          if (ExpeditionCentralPOI* shown = planet.Get()) shown->SetHologramAlpha(_alpha);
                      },
                      0.0f, duration / 2.0f));
    }
    // Happens as the sequence is built, not when it plays, so the ground is already active when
    // its first tween begins.
    ground->Activate();
    // The same helper for the ground's float fields, with its own handle so that the tweens do
    // nothing once the ground is gone.
    const auto groundTween = [&sequence, face](float _at, float ExpeditionGround::*_field, float _end,
                                               float _length) {
        return sequence.Insert(
            _at,
            Engine::Tweens::To([face, _field] { return face.Get() != nullptr ? face.Get()->*_field : 0.0f; },
                               [face, _field](float _value) {
                                   if (ExpeditionGround* shown = face.Get()) shown->*_field = _value;
                               },
                               _end, _length));
    };
    // Both ground tweens end together with the planet's move. With 1.5 s the colour runs from 0.5
    // s to 1.5 s and the relief from 1.0 s to 1.5 s, so the surface is already partly visible when
    // it starts to rise.
    groundTween(duration / 3.0f, &ExpeditionGround::colorAlpha, 1.0f, duration * 2.0f / 3.0f);
    groundTween(duration * 2.0f / 3.0f, &ExpeditionGround::displacement, ExpeditionGround::SHOWN_DISPLACEMENT,
                duration / 3.0f);
    return sequence;
}

// The radar is optional: without one the scan runs the same, only without the search square. The
// steps are a sequence of their own, apart from the hologram's scan, so the two do not wait for
// each other.
void ExpeditionOfficerChoiceScreen::StartRadar() {
    radarSteps.Kill();
    Radar* zone = radar.Get();
    if (zone == nullptr) return;
    // Reseeded at each start, so the draws do not depend on how many scans came before. The seed
    // is 0 when there is no model.
    radarRandomizer = Tools::SeededRandomizer(model != nullptr ? model->Randomizer().Seed() : 0);
    zone->gameObject().SetActive(true);
    zone->Init(RADAR_REDUCTIONS, radarRandomizer);
    zone->ShowRadar();
    // The reductions follow one another, each once the last one's move and zoom are over, from the
    // start of the scan on; the square goes a moment after the last. It does not follow the
    // speed-up, and may stay over the planet a little into the scan result.
    Engine::ObjectHandle<Radar> handle(*zone);
    // Copied for the callbacks: a change of radarTarget during the scan has no effect until the
    // next one.
    const Engine::Vector2 target = radarTarget;
    // One move plus one zoom, each lasting MOVE_DURATION. If that were 0.5 s, the three reductions
    // would start at 0, 1 and 2 s and the square would go at 3 + 0.3 = 3.3 s.
    const float step = 2.0f * Radar::MOVE_DURATION;
    Engine::SequenceHandle steps = Engine::Tweens::Sequence();
    for (int reduction = 0; reduction < RADAR_REDUCTIONS; ++reduction) {
        steps.InsertCallback(step * static_cast<float>(reduction), [handle, target] {
            if (Radar* shown = handle.Get()) shown->Reduce({target.x, target.y, 0.0f});
        });
    }
    steps.InsertCallback(step * static_cast<float>(RADAR_REDUCTIONS) + RADAR_LINGER, [handle] {
        if (Radar* shown = handle.Get()) {
            shown->HideRadar();
            shown->gameObject().SetActive(false);
        }
    });
    radarSteps = steps;
}

// Can be called with no scan running. The steps are killed first, so no pending reduction acts on
// a radar that has just been hidden.
void ExpeditionOfficerChoiceScreen::StopRadar() {
    radarSteps.Kill();
    Radar* zone = radar.Get();
    if (zone == nullptr) return;
    zone->HideRadar();
    zone->gameObject().SetActive(false);
}

void ExpeditionOfficerChoiceScreen::StartScanResult() {
    stage = Stage::ShowingScanResult;
    ExpeditionModifierListViz* list = expeditionModifierListViz.Get();
    // A missing list skips the display but not the step, so the predictions still run and an
    // officer can still be chosen.
    if (list == nullptr) {
        Engine::PlatformLog::Assert("The officer choice screen has no scan result list");
        AfterScanCompleted();
        return;
    }
    modifierTween = list->BuildDisplayingSequence();
    modifierTween.OnComplete([this] {
        if (stage == Stage::ShowingScanResult) AfterScanCompleted();
    });
    UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, modifierTween);
}

// Opens the officer selection while the predictions are still running, so the player may select
// and even start before they are over.
void ExpeditionOfficerChoiceScreen::AfterScanCompleted() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionSkillMatchingStartComputing);
    stage = Stage::Predicting;
    IExpeditionHost* host = ExpeditionHost::Get();
    if (host != nullptr) {
        // The stage is already Predicting and the subscription comes before the selection is
        // enabled, so a selection reported during the enabling would be heard and accepted. The
        // callback holds a plain pointer to the screen, which is why OnDestroy has to drop the
        // subscription.
        officerSelected =
            host->ListenToOfficerSelected([this](std::shared_ptr<PlayerStatus::OfficerState> _officer, int) {
                OfficerSelectedCb(std::move(_officer));
            });
        host->EnableOfficerSelection(true, true);
    }
    // The broker's entry point waits for PredictionsDone.
    intelEntryShown = false;
    ExpeditionSimulationViz* simulation = expeditionSimulationViz.Get();
    if (simulation == nullptr) {
        Engine::PlatformLog::Assert("The officer choice screen has no prediction list");
        PredictionsDone();
        return;
    }
    simulationTween = simulation->BuildSimulationSequence(simulationDuration);
    simulationTween.OnComplete([this] { PredictionsDone(); });
    UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, simulationTween);
}

void ExpeditionOfficerChoiceScreen::PredictionsDone() {
    // The player may have started during the predictions; Started must then stay. The entry point
    // below can still be set in that case, but OnShowIntelBrokerButtonClickedCb refuses it outside
    // Choosing and Predicting.
    if (stage == Stage::Predicting) stage = Stage::Choosing;
    if (IntelBrokerAvailable()) {
        intelEntryShown = true;
        CommandCenter::TutorialController::TryStartTutorial("xp_intel_broker_start", 1.0f, false);
    }
}

void ExpeditionOfficerChoiceScreen::KillIntelBrokerTween() {
    intelBrokerTween.Kill();
    intelBrokerClosing.Kill();
}

void ExpeditionOfficerChoiceScreen::OnShowIntelBrokerButtonClickedCb() {
    // The container only becomes active 0.25 s after the click. Until then it is the cleared entry
    // flag that keeps a second click from restarting the opening.
    if (!intelEntryShown || intelContainerActive || (stage != Stage::Choosing && stage != Stage::Predicting))
        return;
    KillIntelBrokerTween();
    expeditionInfoShown = false;
    intelEntryShown = false;
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The opening is staggered: container and bubble at 0.25 s, shop at 0.5 s, close button at
    // 0.75 s, input at 1 s. The container flag set here is also what lets the close button's
    // handler act.
    sequence.InsertCallback(0.25f, [this] {
        intelInputEnabled = false;
        intelContainerActive = true;
        if (ExpeditionIntelBlackMarketViz* broker = intelBrokerViz.Get())
            broker->gameObject().SetActive(true);
        intelBubbleShown = true;
    });
    sequence.InsertCallback(0.5f, [this] { intelShopShown = true; });
    sequence.InsertCallback(0.75f, [this] { intelCloseShown = true; });
    sequence.InsertCallback(1.0f, [this] { intelInputEnabled = true; });
    sequence.OnComplete([this] {
        intelBrokerTween = {};
        if (ExpeditionIntelBlackMarketViz* broker = intelBrokerViz.Get()) broker->Refresh(true);
    });
    intelBrokerTween = sequence;
}

void ExpeditionOfficerChoiceScreen::OnCloseIntelBrokerButtonClickedCb() {
    if (!intelContainerActive) return;
    // An opening that is still running has to stop first, or its later callbacks would show the
    // shop and the close button again during the closing.
    KillIntelBrokerTween();
    if (ExpeditionIntelBlackMarketViz* broker = intelBrokerViz.Get()) {
        broker->SetIsShowingWithoutIntel(false);
        broker->TryUnselectSelectedSkill();
    }
    intelInputEnabled = false;
    intelBubbleShown = false;
    intelCloseShown = false;
    // Bubble, close button and input go at once, while the shop and the broker's object stay for
    // 0.35 s more. The container counts as open during that time, so another close click starts
    // the delay afresh.
    intelBrokerClosing = Engine::Tweens::DelayedCall(
        0.35f,
        [this] {
            intelShopShown = false;
            intelContainerActive = false;
            if (ExpeditionIntelBlackMarketViz* broker = intelBrokerViz.Get())
                broker->gameObject().SetActive(false);
            expeditionInfoShown = true;
            intelEntryShown = true;
            intelBrokerClosing = {};
        },
        true);
}

void ExpeditionOfficerChoiceScreen::OfficerSelectedCb(std::shared_ptr<PlayerStatus::OfficerState> _officer) {
    if (stage != Stage::Choosing && stage != Stage::Predicting) return;
    // A detachment still pending from earlier in the frame is dropped. A deselection followed by a
    // new selection in the same frame therefore leaves the new officer attached to the indicator.
    clearAttachedOfficerCoroutineEnumerator.Stop();
    if (_officer == nullptr) {
        // Deselecting keeps the officer selected last and the start button as it was; only the
        // detailed indicator lets go of it, at the end of the frame.
        if (IsActiveAndEnabled())
            clearAttachedOfficerCoroutineEnumerator = StartRoutine(ClearAttachedOfficerAtEndOfFrame());
        else if (ExpeditionIndicatorOfficerUI* indicator = selectedOfficerIndicatorUI.Get())
            indicator->AttachTo(nullptr, model, false);
        return;
    }
    selectedOfficer = std::move(_officer);
    // Nothing but Init turns this off again, since a deselection keeps the last officer ready to
    // start.
    startInteractable = true;
    if (ExpeditionIndicatorOfficerUI* indicator = selectedOfficerIndicatorUI.Get()) {
        indicator->gameObject().SetActive(false);
        indicator->AttachTo(selectedOfficer, model, false);
        indicator->gameObject().SetActive(true);
        indicator->SetSelectable(true);
    }
}

Engine::Routine ExpeditionOfficerChoiceScreen::ClearAttachedOfficerAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame{};
    if (ExpeditionIndicatorOfficerUI* indicator = selectedOfficerIndicatorUI.Get())
        indicator->AttachTo(nullptr, model, false);
}

// Works in Choosing only, so unlike a selection on the bridge it does not act during the
// predictions. The officer is not set here: selectedOfficer changes when the selection comes back
// through OfficerSelectedCb.
void ExpeditionOfficerChoiceScreen::CycleOfficer(int _step) {
    IExpeditionHost* host = ExpeditionHost::Get();
    if (stage != Stage::Choosing || host == nullptr) return;
    const int position = selectedOfficer != nullptr ? host->FigureIndexOf(selectedOfficer.get()) : -1;
    // With no officer selected, or one without a figure, both directions pick the first figure.
    // With four figures and the last one selected, next gives 3 + 1 = 4, which the bounds check
    // turns down.
    const int index = position < 0 ? 0 : position + _step;
    // Next from the last figure and previous from the first do nothing.
    if (index < 0 || index >= host->FigureCount()) return;
    host->SelectOfficerFigure(index);
}

bool ExpeditionOfficerChoiceScreen::AwaitingStartConfirmation() const {
    // The frame the panel closes still belongs to it: its key must not act on the screen too.
    return awaitingConfirmation || confirmationClosedFrame == Engine::Time::FrameCount();
}

void ExpeditionOfficerChoiceScreen::StartExpeditionButtonClick() {
    if ((stage != Stage::Choosing && stage != Stage::Predicting) || !startInteractable ||
        selectedOfficer == nullptr || AwaitingStartConfirmation())
        return;
    if (Tools::PlatformOverride::IsSwitch() && intelContainerActive) {
        using Tools::Internationalization::i18n;
        // Set before the panel is displayed, because the callback drops an answer that arrives
        // while the flag is off.
        awaitingConfirmation = true;
        // The panel may still be open when the screen is gone, so the callback goes through a
        // handle.
        Engine::ObjectHandle<ExpeditionOfficerChoiceScreen> self(*this);
        UI::ConfirmPanel::Display(i18n::t("velx.ui.confirmation"),
                                  i18n::t("velx.expedition.startExpeditionIntelBroker.confirmation"),
                                  i18n::t("velx.expedition.ui.button.start"),
                                  i18n::t("global.buttons.cancel.label"), [self](bool _confirmed) {
                                      ExpeditionOfficerChoiceScreen* owner = self.Get();
                                      // The flag is also cleared by Init, so an answer to a panel
                                      // left from an earlier expedition does not start the new
                                      // one.
                                      if (owner == nullptr || !owner->awaitingConfirmation) return;
                                      owner->awaitingConfirmation = false;
                                      // Closing at frame 500 keeps AwaitingStartConfirmation true
                                      // for the rest of frame 500 and false from 501 on.
                                      owner->confirmationClosedFrame = Engine::Time::FrameCount();
                                      if (_confirmed) owner->CommitStart();
                                  });
        return;
    }
    CommitStart();
}

void ExpeditionOfficerChoiceScreen::CommitStart() {
    // Checked again because the stage can change while the confirmation is open, for example
    // through HideScreen.
    if ((stage != Stage::Choosing && stage != Stage::Predicting) || selectedOfficer == nullptr) return;
    Engine::PlatformLog::Write(Engine::LogType::Log, "Commit Expedition Start");
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartButtonClick);
    // Dropped before the selection is disabled, so a change reported by the disabling no longer
    // reaches this screen.
    officerSelected.Reset();
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->DisableOfficerSelection();
    stage = Stage::Started;
    // Raised after the stage is Started: a handler that calls HideScreen keeps that stage, and one
    // that calls AbortExpedition is refused.
    OnOfficerChosen.Raise(selectedOfficer);
}

void ExpeditionOfficerChoiceScreen::AbortExpedition() {
    // Outside quick mode the player cannot leave. The confirmation check keeps the key that closes
    // the panel from also aborting in the same frame.
    if (!quickMode || stage == Stage::Started || stage == Stage::Hidden || AwaitingStartConfirmation())
        return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionAbortPreparation);
    // Leaving mid-scan must not let the scan's steps go on.
    KillTweens();
    StopRadar();
    officerSelected.Reset();
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->DisableOfficerSelection();
    stage = Stage::Left;
    // Raised last, when the sequences are stopped and the stage is Left, so a handler finds the
    // screen already at rest.
    OnAborted.Raise();
}

// Only the broker's opening and closing stop here; the scan, result and prediction sequences are
// not killed by disabling the screen.
void ExpeditionOfficerChoiceScreen::OnDisable() {
    KillIntelBrokerTween();
}

void ExpeditionOfficerChoiceScreen::OnDestroy() {
    officerSelected.Reset();
    clearAttachedOfficerCoroutineEnumerator.Stop();
    // Completion callbacks and the broker's steps capture a plain pointer to this screen, so none
    // of them may run after it is destroyed.
    KillTweens();
}

// Registers the screen together with widgets it works with, so that one call is enough for the
// group.
void ExpeditionOfficerChoiceScreen::Register() {
    Engine::ComponentRegistry::Register<ExpeditionOfficerChoiceScreen>("ExpeditionOfficerChoiceScreen");
    ExpeditionCentralPOI::Register();
    ExpeditionModifierListViz::Register();
    ExpeditionSimulationViz::Register();
    ExpeditionIntelBlackMarketViz::Register();
    FakePredictiveAdequationViz::Register();
    // The map's widgets register with the screen's.
    ExpeditionSituationRailroad::Register();
    Radar::Register();
}

}  // namespace Velmora::Expedition
