/*
 * Moves and animates a ship that rams the enemy battleship, driven by its squadron's ability timer
 * events. Init subscribes to the squadron; OnRamStarted records the start and end of the flight,
 * OnRamUpdated places the ship between them from the timer alone, and OnRamReset goes back to idle
 * after a launch. While a charge has a target, SetDontUpdateTarget(true) keeps the formation
 * movement from competing with these positions. Separately, movement events make the drill bite
 * when a big asteroid lies in the next cell. Remove and Init mirror each other, so a pooled ship
 * can be used again.
 */
#include "6_screens/fight/view/HcoDrillerSquadronShipViz.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/HcoSquadronViz.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"

#include <algorithm>

namespace Velmora::Fight {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The battleship top view's object; a child of it anywhere below may be the driller anchor.
const Engine::GameObject* FindAnchor(const Engine::GameObject& _object) {
    // Tests the object itself before its children and goes depth first, so the first match in
    // child order wins. Null means no anchor below, and OnRamStarted then aims at the top view
    // itself.
    if (_object.Name() == HcoDrillerSquadronShipViz::DRILLER_ANCHOR) return &_object;
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) {
        if (const Engine::GameObject* found = FindAnchor(*_object.GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

HcoDrillerSquadronShipViz::HcoDrillerSquadronShipViz(const HcoDrillerSquadronShipViz& _other)
    : Engine::ComponentOf<HcoDrillerSquadronShipViz, HcoSquadronShipViz>(_other) {}

HcoDrillerSquadronShipViz& HcoDrillerSquadronShipViz::Create(Engine::GameObject& _parent, float _hullSize) {
    auto& ship = CreateAs<HcoDrillerSquadronShipViz>(_parent, _hullSize);
    Engine::GameObject* hull = ship.gameObject().FindChild("Hull");
    // The drill hangs under the hull where there is one, so it follows the hull's transform;
    // otherwise it goes directly under the ship.
    Engine::GameObject& drillObject = (hull != nullptr ? *hull : ship.gameObject()).CreateChild("Drill");
    // A triangle pointing along the ship's local y axis: for a hull size of 1 its base is 0.6 wide
    // at y 0.5 and its tip is at y 0.95.
    ship.drill = &FightShapes::Outline(drillObject, "Tip",
                                       {{-0.3f * _hullSize, 0.5f * _hullSize, 0.0f},
                                        {0.3f * _hullSize, 0.5f * _hullSize, 0.0f},
                                        {0.0f, 0.95f * _hullSize, 0.0f}},
                                       FightShapes::Fill(), FightShapes::ORDER_SHIP + 1);
    ship.drill->color = {0.75f, 0.78f, 0.85f, 1.0f};
    // Remove hides the objects in this list and Init shows them again.
    ship.disableOnRemove.push_back(&drillObject);
    // Init adds five subscriptions; clearing the vector keeps its capacity, so later uses need no
    // new allocation.
    ship.drillerSubscriptions.reserve(5);
    ship.triggers.reserve(8);
    return ship;
}

void HcoDrillerSquadronShipViz::Init(HcoSquadronViz& _squadronViz, Vector3 _offset,
                                     SquadronFormationType _formationType,
                                     std::shared_ptr<VisualPool> _pool) {
    HcoSquadronShipViz::Init(_squadronViz, _offset, _formationType, std::move(_pool));
    // Subscriptions from an earlier use go first, otherwise an event could be handled twice.
    drillerSubscriptions.clear();
    // A ship back from its pool gets back what its removal switched off.
    for (Engine::GameObject* object : disableOnRemove) {
        if (object != nullptr) object->SetActive(true);
    }
    if (HcoSquadron* unit = Squadron()) {
        // The next cell can change both when the destination changes and when a cell is reached,
        // so both events repeat the asteroid check.
        drillerSubscriptions.push_back(
            unit->OnDestinationChanged.Subscribe([this](HexCellObject&) { CheckAsteroid(); }));
        drillerSubscriptions.push_back(
            unit->OnCellReached.Subscribe([this](HexCellObject&, HexCell&) { CheckAsteroid(); }));
        drillerSubscriptions.push_back(
            unit->OnAbilityTimerStarted.Subscribe([this](HexCellObject&, HcoAbilityName _ability) {
                if (_ability == HcoAbilityName::Ram) OnRamStarted();
            }));
        drillerSubscriptions.push_back(unit->OnAbilityTimerUpdated.Subscribe(
            [this](HexCellObject&, HcoAbilityName _ability, float _timer, float _duration) {
                if (_ability == HcoAbilityName::Ram) OnRamUpdated(_timer, _duration);
            }));
        drillerSubscriptions.push_back(
            unit->OnAbilityTimerReset.Subscribe([this](HexCellObject&, HcoAbilityName _ability) {
                if (_ability == HcoAbilityName::Ram) OnRamReset();
            }));
    }
    // An earlier use may have ended in mid-charge, so the hold on the target and the charge state
    // are cleared even when there is no squadron.
    SetDontUpdateTarget(false);
    drillLaunched = false;
    drillIdle = false;
    chargeHasTarget = false;
    warmupTime = -1.0f;
    triggers.clear();
}

void HcoDrillerSquadronShipViz::SetTrigger(std::string_view _trigger) {
    // Stores a view, not a copy: triggers must come from storage that outlives the ship, as the
    // TRIGGER_ constants do.
    triggers.push_back(_trigger);
    if (drillerAnimator != nullptr) drillerAnimator->SetTrigger(_trigger);
    if (drill != nullptr) {
        // The drill sticks out when it bites.
        const float length = _trigger == TRIGGER_IDLE ? 1.0f : 1.6f;
        // Scaling along y moves the whole triangle outwards: with a hull size of 1 a factor of 1.6
        // takes the tip from 0.95 to 1.52 and the base from 0.5 to 0.8.
        drill->transform().SetLocalScale({1.0f, length, 1.0f});
    }
}

void HcoDrillerSquadronShipViz::CheckAsteroid() {
    const HcoSquadron* unit = Squadron();
    const HexCell* next = unit != nullptr ? unit->NextCellAfterMainCell() : nullptr;
    if (next == nullptr || !next->HasBigAsteroid()) return;
    SetTrigger(TRIGGER_ASTEROID);
    // The drill is no longer idle, so the next OnRamReset has to send the idle trigger.
    drillIdle = false;
}

void HcoDrillerSquadronShipViz::OnRamStarted() {
    const HcoSquadron* unit = Squadron();
    const FightController* controller = FightController::Instance();
    IBattleshipTopViz* topViz = unit != nullptr && controller != nullptr
                                    ? controller->GetBattleshipTopVizForTeam(
                                          PlayerStatus::TeamExtensions::GetOppositeTeam(unit->Team()))
                                    : nullptr;
    // The cast gives null for a null view too, so the one check below covers a missing squadron,
    // controller or top view, as well as a view that is not a component.
    const auto* topComponent = dynamic_cast<const Engine::Component*>(topViz);
    if (topComponent == nullptr) {
        // Nowhere to fly: the ship keeps to its formation through this charge.
        chargeHasTarget = false;
        drillLaunched = false;
        return;
    }
    const Engine::GameObject* anchor = FindAnchor(topComponent->gameObject());
    const Engine::GameObject& target = anchor != nullptr ? *anchor : topComponent->gameObject();
    drillerFinalPosition = FightController::GetFightPosition(target.transform().Position());
    // Keeps the flight's end in the z = 0 plane.
    drillerFinalPosition.z = 0.0f;
    // Start and end are recorded once, so OnRamUpdated depends on the timer and not on the frame
    // rate.
    drillerInitialPosition = Position();
    const Vector3 heading = drillerFinalPosition - drillerInitialPosition;
    // Forward stays on the z axis and the heading is passed as up, which turns the ship's y axis,
    // where the drill points, towards the target. A ship already at the target has no heading and
    // keeps its rotation.
    drillerFinalOrientation =
        heading.SqrMagnitude() > 0.0f ? Quaternion::LookRotation({0.0f, 0.0f, 1.0f}, heading) : Rotation();
    drillerInitialOrientation = Rotation();
    drillLaunched = false;
    chargeHasTarget = true;
    SetDontUpdateTarget(true);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Sfx_Driller_Attack);
}

// With a duration of 5 a fifth is 1: up to 1 the ship turns, from there to 3 it flies, and above 3
// the drill launches. At 0.5 the turn is half done, and at 2 so is the flight. With a duration of
// 0 a positive timer goes straight to the launch branch, so nothing is divided by zero.
void HcoDrillerSquadronShipViz::OnRamUpdated(float _timer, float _duration) {
    // Once launched, later updates of the same charge do nothing; OnRamStarted clears the flag.
    if (drillLaunched) return;
    const float fifth = _duration / 5.0f;
    if (_timer > 3.0f * fifth) {
        drillLaunched = true;
        SetTrigger(TRIGGER_BATTLESHIP);
        drillIdle = false;
    } else if (fifth < _timer) {
        if (chargeHasTarget) {
            const float t = std::clamp((_timer - fifth) / (2.0f * fifth), 0.0f, 1.0f);
            SetPosition(drillerInitialPosition + (drillerFinalPosition - drillerInitialPosition) * t);
        }
    } else if (_timer > 0.0f) {
        if (chargeHasTarget)
            SetShipRotation(
                Quaternion::Slerp(drillerInitialOrientation, drillerFinalOrientation, _timer / fifth));
    }
    // The warm-up spans the turn and the flight together, and plays without a target too: 1.5 of 5
    // gives 0.5. The animation is set to that time on each update, so it follows the ability
    // timer.
    if (_timer > 0.0f && _timer <= 3.0f * fifth) {
        warmupTime = _timer / (3.0f * fifth);
        if (drillerAnimator != nullptr) drillerAnimator->Play(WARMUP_STATE, 0, warmupTime);
    }
}

void HcoDrillerSquadronShipViz::OnRamReset() {
    // Once idle, further resets return here; a launch, an asteroid or Init clears the flag.
    if (drillIdle) return;
    SetTrigger(TRIGGER_IDLE);
    drillIdle = true;
    chargeHasTarget = false;
    SetDontUpdateTarget(false);
}

void HcoDrillerSquadronShipViz::Remove() {
    drillerSubscriptions.clear();
    for (Engine::GameObject* object : disableOnRemove) {
        if (object != nullptr) object->SetActive(false);
    }
    const HcoSquadron* unit = Squadron();
    // Must run before the base removal, while the ship can still be turned into a wreck. The
    // IsDying check avoids starting the destruction twice.
    if (unit != nullptr && unit->Life() > 0.0f && drillLaunched && !IsDying()) DestroyShip();
    HcoSquadronShipViz::Remove();
}

}  // namespace Velmora::Fight
