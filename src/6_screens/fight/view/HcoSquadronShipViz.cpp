/*
 * Draws and moves one ship of a squadron: its hull, trail, cosmetic shots, fades and fall when
 * destroyed. Dress builds the child objects, and Init then ties the ship to a squadron and clears
 * what an earlier life in the pool left behind. On each running frame Update picks a target pose
 * from the squadron, lays a curve to it, moves the ship along that curve and records the trail.
 * The squadron is held weakly and locked at each use, so most steps do nothing once it is gone.
 * DestroyShip switches the ship to a separate death path, which ends in Remove and hands the
 * object back to its pool or destroys it.
 */
#include "6_screens/fight/view/HcoSquadronShipViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/HcoSquadronViz.h"
#include "6_screens/fight/view/PooledEffects.h"
#include "6_screens/fight/view/PositionTransform.h"
#include "6_screens/fight/view/ProjectileViz.h"
#include "6_screens/fight/view/SquadronSpriteChanger.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/ShipVizDestructionParams.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"
#include "5_kit/behaviours/SceneBehaviours.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr Vector3 DEPTH{0.0f, 0.0f, 1.0f};

// The rotation about the depth axis that turns the up axis onto `_direction`.
Quaternion HeadingTowards(Vector3 _direction) {
    // A zero vector has no heading, so the unrotated pose stands in for it.
    if (_direction.SqrMagnitude() <= 0.0f) return Quaternion::Identity();
    return Quaternion::LookRotation(DEPTH, _direction);
}

// An unrotated hull points along +y, so rotating that axis gives the direction the ship faces.
Vector3 Nose(Quaternion _rotation) {
    return _rotation * Vector3{0.0f, 1.0f, 0.0f};
}

Quaternion RotateTowards(Quaternion _from, Quaternion _to, float _maxDegrees) {
    const float angle = Quaternion::Angle(_from, _to);
    if (angle <= 0.0f) return _to;
    // Slerp takes a share of the whole turn, so the degree limit is divided by the angle between
    // the two. With 90 degrees to go and a limit of 6, the share is 1/15 and the ship turns 6
    // degrees. The early return above keeps a zero angle out of the division.
    return Quaternion::Slerp(_from, _to, std::min(1.0f, _maxDegrees / angle));
}

// A quarter turn clockwise in the battlefield plane.
Vector3 QuarterTurn(Vector3 _v) {
    // The cross product gives (y, -x, 0): up (0, 1, 0) becomes right (1, 0, 0), and any depth in
    // the input is dropped.
    return Vector3::Cross(_v, DEPTH);
}

}  // namespace

// Copies just the tuning values. The squadron, pool, subscriptions and child renderers belong to
// one ship, and Dress and Init set them up for each ship.
HcoSquadronShipViz::HcoSquadronShipViz(const HcoSquadronShipViz& _other)
    : Engine::ComponentOf<HcoSquadronShipViz>(_other),
      maxDriftingAmount(_other.maxDriftingAmount),
      driftingDisplacementSpeed(_other.driftingDisplacementSpeed),
      driftingRotationSpeed(_other.driftingRotationSpeed),
      startDelayMax(_other.startDelayMax),
      startingSpeedPerSec(_other.startingSpeedPerSec),
      accelerationPerSec(_other.accelerationPerSec),
      maxMovementSpeedFactor(_other.maxMovementSpeedFactor) {}

HcoSquadronShipViz::~HcoSquadronShipViz() = default;

HcoSquadronShipViz& HcoSquadronShipViz::Create(Engine::GameObject& _parent, float _hullSize) {
    return CreateAs<HcoSquadronShipViz>(_parent, _hullSize);
}

void HcoSquadronShipViz::Dress(HcoSquadronShipViz& _ship, float _hullSize) {
    HcoSquadronShipViz& ship = _ship;
    Engine::GameObject& object = ship.gameObject();
    ship.trailBaseWidth = std::max(0.012f, _hullSize * 0.28f);
    Engine::GameObject& trailObject = object.CreateChild("Trail");
    ship.trail = &trailObject.AddComponent<Engine::VectorShapeRenderer>();
    // The polyline gets its full number of points here, and PushTrail later overwrites them in
    // place as shape 0.
    ship.trail->Add(Engine::VectorShape::Polyline(std::vector<Vector3>(TRAIL_POINTS), false,
                                                  FightShapes::Stroke(ship.trailBaseWidth, 0.35f)));
    ship.trail->sortingOrder = FightShapes::ORDER_SHIP - 1;
    Engine::GameObject& hullObject = object.CreateChild("Hull");
    ship.hull = &hullObject.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style = FightShapes::FillAndStroke(0.85f, std::max(0.008f, _hullSize * 0.12f));
    style.strokeColor = {1.0f, 1.0f, 1.0f, 1.0f};
    ship.hull->Add(Engine::VectorShape::Polyline(FightShapes::Hull(_hullSize), true, style));
    ship.hull->sortingOrder = FightShapes::ORDER_SHIP;
    // Both anchors sit at the nose and turn with the hull.
    const Vector3 nose = FightShapes::Hull(_hullSize).front();
    Engine::GameObject& rangedAnchor = hullObject.CreateChild("RangedProjectileAnchor");
    rangedAnchor.transform().SetLocalPosition(nose);
    // The anchors are shared pointers because weapons are given them as their source.
    // ReleaseWeaponSources later compares these same pointers to tell whether a weapon still fires
    // from this ship.
    ship.rangedSource = std::make_shared<PositionTransform>(rangedAnchor);
    Engine::GameObject& cacAnchor = hullObject.CreateChild("CacProjectileAnchor");
    cacAnchor.transform().SetLocalPosition(nose);
    ship.cacSource = std::make_shared<PositionTransform>(cacAnchor);
    // Init adds at most two subscriptions, one for teleports and one for captures.
    ship.subscriptions.reserve(2);
    ship.skirmishProjectiles.reserve(8);
}

void HcoSquadronShipViz::Init(HcoSquadronViz& _squadronViz, Vector3 _offset,
                              SquadronFormationType _formationType, std::shared_ptr<VisualPool> _pool) {
    // Has to run before the squadron field is replaced, since it hands the weapons of the previous
    // squadron back through that field.
    Reset();
    squadronViz = _squadronViz;
    pool = std::move(_pool);
    const std::shared_ptr<HcoSquadron> unit = _squadronViz.SquadronShared();
    squadron = unit;
    team = unit != nullptr ? unit->Team() : PlayerStatus::Team::none;
    cosmetics = unit != nullptr && unit->SquadronDef() != nullptr
                    ? unit->SquadronDef()->SkirmishFireCosmetics()
                    : WeaponShotCosmetics();
    formationOffset = _offset;
    formationType = _formationType;
    // Cleared first, so that a reused ship whose new squadron has no sound key stays silent
    // instead of keeping the old sound.
    skirmishSoundKey.clear();
    if (unit != nullptr && unit->SquadronDef() != nullptr) {
        const auto key = Tools::Audio::WwiseEventLinks::GetContextualKey(
            *unit->SquadronDef(), SquadronDefinition::SKIRMISH_WEAPON_CONTEXT);
        if (key) skirmishSoundKey = *key;
    }
    // No wanted alpha is negative, so -1 makes the first RefreshStealth see a change and start a
    // fade from full alpha to the right value.
    shipAlpha = -1.0f;
    currentAlpha = 1.0f;
    alphaRunning = false;
    // A ship revived from its pool starts clean: collider on, no death, no motion left over.
    colliderEnabled = true;
    dying = false;
    deadColor = false;
    dontUpdateTarget = false;
    showMoveFeedback = false;
    hasDelayedMovement = false;
    startDelay = 0.0f;
    speedPerSec = startingSpeedPerSec;
    hasCurve = false;
    bezierAmountAlreadyMoved = 0.0f;
    fireCounter = 0;
    trailWidthMultiplier = 1.0f;
    if (unit != nullptr) {
        // The callback captures this ship, so the subscription must not outlive it. Reset and
        // OnDestroy both clear the list.
        subscriptions.push_back(unit->OnTeleported.Subscribe(
            [this](HexCellObject&, Vector3, Vector3 _end) { TeleportedCb(_end); }));
    }
    if (auto* capturable = dynamic_cast<HcoAbstractBattlefieldCapturable*>(unit.get())) {
        subscriptions.push_back(capturable->OnCaptured.Subscribe([this](HcoAbstractBattlefieldCapturable&) {
            if (capturableAnimator != nullptr) capturableAnimator->SetTrigger(DEPLOY_TRIGGER);
        }));
        // The turret is made once and kept while the ship goes through the pool, so a later Init
        // finds it and skips the loading. If loading fails the pointer stays null, and
        // IsReadyToFire then reports the ship as ready.
        if (capturableAnimator == nullptr) {
            if (auto controller = Engine::AnimatorController::Load(CAPTURABLE_ANIMATOR_PATH)) {
                capturableAnimator =
                    &gameObject().CreateChild("CapturableTurret").AddComponent<Engine::Animator>();
                capturableAnimator->SetController(std::move(controller));
            } else {
                Engine::PlatformLog::Assert("Unable to load the capturable turret's animator " +
                                            std::string(CAPTURABLE_ANIMATOR_PATH) +
                                            ": the battery fires without it");
            }
        }
    }
    // A ship revived from its pool starts with its turret folded.
    if (capturableAnimator != nullptr) {
        // A deploy trigger still pending from the previous life would unfold the turret again
        // right after the default state starts, so it is cleared before Play.
        capturableAnimator->ResetTrigger(DEPLOY_TRIGGER);
        const Engine::AnimatorController* controller = capturableAnimator->Controller();
        if (controller != nullptr && !controller->Layers().empty()) {
            const Engine::AnimatorLayerRecord& layer = controller->Layers().front();
            if (layer.defaultState < layer.states.size())
                capturableAnimator->Play(layer.states[layer.defaultState].name, 0, 0.0f);
        }
    }
    SetPosition(_squadronViz.Position() + _offset);
    rotation = Quaternion::Identity();
    SetRotation(rotation);
    // Target and previous poses all start on the ship itself, so nothing measures a move from the
    // place where the ship last was. UpdateTarget below then sets the real goal.
    targetPosition = position;
    previousTargetPosition = position;
    previousPosition = position;
    targetOrientation = rotation;
    lastOffsetFromHcoSquadronViz = _offset;
    // Every trail point starts at the ship, otherwise a revived ship would draw a streak from its
    // old position.
    trailPoints.fill(position);
    isActiveOnBattlefield = true;
    UpdateTarget();
    BindRangedWeaponSource();
    fireDelay = RealFireDelay();
    // Spreads the first bursts of ships that are already engaged. With a delay of 2 s the timer
    // starts between -1 and 1, so the first shot comes about 1 to 3 s later.
    fireTimer = Engine::UnseededRandom::Range(-fireDelay * 0.5f, fireDelay * 0.5f);
    if (unit != nullptr && unit->HasSkirmishWeapon() && cosmetics.shotByFire > 0 && !(fireDelay > 0.0f)) {
        // A burst every 0 s would fire every frame: such a ship does not fire cosmetic shots.
        Engine::PlatformLog::Assert("Skirmish fire cosmetics of " + unit->DebugName() +
                                    " have no fire delay: no cosmetic shots");
    }
    // A burst and the misses still fading from the one before: made now, so firing makes nothing.
    if (unit != nullptr && unit->HasSkirmishWeapon()) {
        Engine::GameObject* parent = gameObject().Parent();
        // A burst of 4 shots gets 7 projectiles. They are created under the ship's parent where
        // there is one, so they do not move along with the ship once fired, and Reset has to
        // destroy them itself.
        while (static_cast<int>(skirmishProjectiles.size()) < cosmetics.shotByFire + 3) {
            ProjectileViz& shot = ProjectileViz::Create(parent != nullptr ? *parent : gameObject());
            shot.SetIsReusable(true);
            shot.Park(true);
            skirmishProjectiles.push_back(&shot);
        }
    }
    RefreshColor();
    RefreshStealth();
    ChangeSprites(true);
}

// DestroyShip leaves the sprites in their destroyed look, so becoming active again restores the
// intact one.
void HcoSquadronShipViz::OnEnable() {
    ChangeSprites(true);
}

// Collects the changers again on each call, so children added since the last call are included.
void HcoSquadronShipViz::ChangeSprites(bool _intact) {
    spriteChangers.clear();
    gameObject().GetComponentsInChildren(spriteChangers, true);
    for (SquadronSpriteChanger* changer : spriteChangers) {
        if (_intact) {
            changer->ChangeToIntactSprite();
        } else {
            changer->ChangeToDestroyedSprite();
        }
    }
}

// Ends the ship's current life while keeping its own children. It is shared by Init and Remove,
// and calling it on a ship with nothing bound has no effect.
void HcoSquadronShipViz::Reset() {
    ReleaseWeaponSources();
    alphaRunning = false;
    dying = false;
    subscriptions.clear();
    for (ProjectileViz* shot : skirmishProjectiles) Destroy(shot->gameObject());
    skirmishProjectiles.clear();
}

// The weapons are handed back first, so none is left pointing at an anchor whose object is going
// away.
void HcoSquadronShipViz::OnDestroy() {
    ReleaseWeaponSources();
    subscriptions.clear();
    skirmishProjectiles.clear();
}

void HcoSquadronShipViz::Remove() {
    Reset();
    squadronViz.Reset();
    // Emptying the field first means a ship lying in the pool no longer shares ownership of that
    // pool, while the local pointer keeps the pool alive until Give has returned.
    if (const std::shared_ptr<VisualPool> owner = std::exchange(pool, nullptr)) {
        owner->Give(gameObject());
    } else {
        Destroy(gameObject());
    }
}

// Only a capturable unit with a loaded turret has to wait, until the turret's animator reaches its
// ready state. In the other cases the answer is yes, including when the squadron is gone.
bool HcoSquadronShipViz::IsReadyToFire() const {
    const HcoSquadron* unit = Squadron();
    if (unit == nullptr || !unit->IsCapturable() || capturableAnimator == nullptr) return true;
    return capturableAnimator->IsInState(READY_TO_FIRE_STATE, 0);
}

// Falls back to the ship's own position when the nose anchor cannot be used, so callers get a
// valid reference for as long as the ship exists.
const IWithPosition& HcoSquadronShipViz::CacProjectileAnchor() const {
    if (cacSource != nullptr && cacSource->Object() != nullptr && PositionTransform::HasFightSpace())
        return *cacSource;
    return *this;
}

// Makes the ranged weapon fire from this ship's nose. A weapon has one source, so among several
// ships of a squadron the last to bind is the one the shots leave from. A weapon with a base rate
// of 0 is left as it is.
void HcoSquadronShipViz::BindRangedWeaponSource() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    Weapon* weapon = unit != nullptr ? unit->RangedWeapon() : nullptr;
    if (weapon == nullptr || weapon->BaseFireBySeconds() == 0.0f) return;
    if (rangedSource == nullptr) {
        Engine::PlatformLog::Assert("Squadron with ranged must have a ranged projectile anchor");
        return;
    }
    if (PositionTransform::HasFightSpace()) weapon->SetSource(rangedSource);
}

// Does the same for the skirmish weapon, and ReleaseWeaponSources undoes it.
void HcoSquadronShipViz::BindSkirmishWeaponSource() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    if (unit == nullptr || !unit->HasSkirmishWeapon() || cacSource == nullptr) return;
    if (PositionTransform::HasFightSpace()) unit->SkirmishWeapon()->SetSource(cacSource);
}

void HcoSquadronShipViz::ReleaseWeaponSources() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    if (unit == nullptr) return;
    for (Weapon* weapon : {unit->SkirmishWeapon(), unit->RangedWeapon()}) {
        if (weapon == nullptr) continue;
        const std::shared_ptr<IWithPosition> source = weapon->Source();
        // Takes back only a source that is one of this ship's anchors, because another ship may
        // have bound the weapon since. The null test comes first so that an empty source does not
        // match an anchor that was never made.
        if (source == nullptr || (source != rangedSource && source != cacSource)) continue;
        // The squadron itself becomes the source again, so the weapon keeps a position to fire
        // from.
        weapon->SetSource(std::weak_ptr<HexCellObject>(unit));
    }
}

// Values listed in fireDelayDraws come first, in order, and the last one is repeated: 1 and 3 give
// 1, 3, 3 and so on. With an empty list the delay is spread evenly around its average, so 2 s with
// a range of 0.5 gives 1.5 to 2.5 s.
float HcoSquadronShipViz::RealFireDelay() {
    if (!fireDelayDraws.empty()) {
        const float draw = fireDelayDraws.front();
        if (fireDelayDraws.size() > 1) fireDelayDraws.erase(fireDelayDraws.begin());
        return draw;
    }
    return cosmetics.fireDelay - cosmetics.fireDelayAvgRange +
           Engine::UnseededRandom::Range(0.0f, 2.0f * cosmetics.fireDelayAvgRange);
}

// The field and the transform must change together, since the movement code reads the field and
// the renderer follows the transform. The position is local to the parent.
void HcoSquadronShipViz::SetPosition(Vector3 _position) {
    position = _position;
    transform().SetLocalPosition(_position);
}

Quaternion HcoSquadronShipViz::Rotation() const {
    return rotation;
}

// Only the hull turns. The ship's root stays unrotated, which lets PushTrail place trail points by
// plain subtraction.
void HcoSquadronShipViz::SetRotation(Quaternion _rotation) {
    rotation = _rotation;
    if (hull != nullptr) hull->transform().SetLocalRotation(_rotation);
}

Engine::Color HcoSquadronShipViz::HullColor() const {
    return hull != nullptr ? hull->color : baseColor;
}

void HcoSquadronShipViz::RefreshColor() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    // The team is read again each time so that a change of side shows at once. When the squadron
    // is gone, the last known team still gives the colour.
    if (unit != nullptr) team = unit->Team();
    Engine::Color c = PlayerStatus::TeamExtensions::GetTeamColor(team);
    if (unit != nullptr && unit->IsDeactivated()) c = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a};
    if (deadColor) {
        c = FightShapes::Palette("DefaultDeactivated");
        deadColor = false;
    }
    baseColor = c;
    if (hull != nullptr) hull->color = FightShapes::WithAlpha(c, currentAlpha);
    // The trail does not fade with the hull: it is hidden as soon as the alpha drops below 1.
    if (trail != nullptr) trail->color = FightShapes::WithAlpha(c, currentAlpha < 1.0f ? 0.0f : 1.0f);
}

// Picks full alpha for a visible squadron, 0.35 for a stealthed one that may still be seen and 0
// for a hidden one. It compares with the last alpha asked for, not the current one, so a fade in
// progress is not restarted on every frame.
void HcoSquadronShipViz::RefreshStealth() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    if (unit == nullptr) return;
    const HcoSquadronViz* viz = squadronViz.Get();
    float wanted = 1.0f;
    if (!unit->IsVisible()) wanted = viz != nullptr && viz->IsStealthedButVisible() ? 0.35f : 0.0f;
    if (std::abs(wanted - shipAlpha) < 1e-5f) return;
    StartAlphaSequence(wanted, 0.3f, 0.0f);
    shipAlpha = wanted;
}

void HcoSquadronShipViz::StartAlphaSequence(float _alpha, float _duration, float _delay) {
    // Starting from the current alpha lets a new fade interrupt a running one without a jump.
    alphaFrom = currentAlpha;
    alphaTo = _alpha;
    alphaDuration = _duration;
    alphaDelay = _delay;
    alphaElapsed = 0.0f;
    alphaRunning = true;
    // The hull must be enabled before fading in, because StepAlpha disables it at the end of a
    // fade to 0.
    if (hull != nullptr && _alpha != 0.0f) hull->SetEnabled(true);
}

// Advances the fade and changes currentAlpha alone; RefreshColor puts it on the renderers. Halfway
// through a 0.3 s fade from 1 to 0.35 the alpha is 0.675. A duration of 0 jumps to the end once
// the delay is over.
void HcoSquadronShipViz::StepAlpha(float _dt) {
    if (!alphaRunning) return;
    alphaElapsed += _dt;
    if (alphaElapsed < alphaDelay) return;
    const float t = alphaDuration > 0.0f ? std::min((alphaElapsed - alphaDelay) / alphaDuration, 1.0f) : 1.0f;
    currentAlpha = alphaFrom + (alphaTo - alphaFrom) * t;
    if (t < 1.0f) return;
    alphaRunning = false;
    if (alphaTo == 0.0f && hull != nullptr) hull->SetEnabled(false);
}

void HcoSquadronShipViz::TeleportedCb(Vector3 _end) {
    // An end point at positive infinity is not a place to move to, so the ship stays where it is.
    if (std::isinf(_end.x) && _end.x > 0.0f) return;
    const HcoSquadron* unit = Squadron();
    if (unit == nullptr) return;
    // Keeps the ship's last offset from its squadron, so the formation looks the same after the
    // jump. The target moves along with it, so the ship has no old goal to fly back to.
    SetPosition(unit->Position() + lastOffsetFromHcoSquadronViz);
    targetPosition = position;
    targetOrientation = rotation;
}

// An engaged squadron uses the skirmish rules even when dontUpdateTarget is set; that flag holds
// back just the formation target.
void HcoSquadronShipViz::UpdateTarget() {
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    const HcoSquadronViz* viz = squadronViz.Get();
    if (unit == nullptr || viz == nullptr) return;
    previousTargetPosition = targetPosition;
    if (unit->EngagedTargetHco() != nullptr && Battlefield::HasInstance()) {
        UpdateTargetForSkirmish(*unit);
    } else if (!dontUpdateTarget) {
        UpdateFormationTarget(*unit, *viz);
    }
}

void HcoSquadronShipViz::UpdateFormationTarget(const HcoSquadron& _squadron, const HcoSquadronViz& _viz) {
    if (_squadron.HasAPathToFollow()) {
        targetOrientation = _squadron.Orientation();
        targetPosition = _squadron.Position() + _squadron.Orientation() * formationOffset;
    } else {
        // Without a path the offset follows the squadron visual's own rotation, and the target
        // orientation keeps its earlier value.
        targetPosition = _viz.Position() + _viz.transform().LocalRotation() * formationOffset;
    }
}

void HcoSquadronShipViz::UpdateTargetForSkirmish(const HcoSquadron& _squadron) {
    const HexCellObject* target = _squadron.EngagedTargetHco();
    if (target == nullptr || _squadron.MainCell() == nullptr || target->MainCell() == nullptr) {
        const float now = Battlefield::HasInstance() ? Battlefield::Instance()->Time() : 0.0f;
        // The message could otherwise be logged on every frame by each affected ship, so it is
        // held back until the minimum delay has passed.
        if (now - lastUpdateTargetForSkirmishAssertAt >= MIN_DELAY_BETWEEN_ASSERT) {
            lastUpdateTargetForSkirmishAssertAt = now;
            const auto flag = [](bool _present) {
                return _present ? std::string("True") : std::string("False");
            };
            std::string message =
                "Calling UpdateTargetForSkirmish on a faulty HcoSquadronViz - Squadron: True";
            message += " - Squadron.EngagedTargetHco: " + flag(target != nullptr) +
                       " - Squadron.MainCell: " + flag(_squadron.MainCell() != nullptr);
            if (target != nullptr)
                message += " - Squadron.EngagedTargetHco.MainCell: " + flag(target->MainCell() != nullptr);
            Engine::PlatformLog::Assert(message);
        }
        return;
    }
    const Vector3 s = _squadron.Position();
    const Vector3 toTarget = target->Position() - s;
    switch (formationType) {
        case SquadronFormationType::allAtCenter:
            targetPosition = s;
            // The ship shows its side to the enemy: with the target straight up, the nose points
            // right.
            targetOrientation = HeadingTowards(QuarterTurn(toTarget));
            return;
        case SquadronFormationType::centerAndFixed:
            targetPosition = s;
            targetOrientation = Quaternion::Identity();
            return;
        case SquadronFormationType::line: {
            const Quaternion r = HeadingTowards(toTarget);
            // Turns the whole line to face the target by rotating each ship's offset, then gives
            // every hull a further 22.5 degrees about the depth axis.
            targetPosition = s + r * formationOffset;
            targetOrientation = r * Quaternion::AngleAxis(22.5f, DEPTH);
            return;
        }
        case SquadronFormationType::arrowhead:
        case SquadronFormationType::grid:
        case SquadronFormationType::hexa:
            break;
    }
    // The remaining formations fly back and forth between points. A new point is drawn only after
    // the last one is reached and while the squadron has no path, otherwise the goal would jump on
    // every frame.
    if (_squadron.HasAPathToFollow() || Vector3::Distance(position, targetPosition) > 0.001f) return;
    const Vector3 a = _squadron.MainCell()->Position();
    const Vector3 b = target->MainCell()->Position();
    const bool nearerIsTarget = Vector3::Distance(position, a) > Vector3::Distance(position, b);
    const HexCell* nearerCell = nearerIsTarget ? target->MainCell() : _squadron.MainCell();
    if (nearerCell == _squadron.MainCell()) {
        // From its own side the ship heads two thirds of the way to the enemy cell, with a random
        // sideways shift. With cells at (0, 0) and (3, 0), p is (2, 0) and the goal lies between
        // (2, -1) and (2, 1). Equal distances count as its own side.
        const Vector3 p = (a + 2.0f * b) / 3.0f;
        const Vector3 l = QuarterTurn(p - a);
        targetPosition = p + l * (Engine::UnseededRandom::Value() - 0.5f);
    } else {
        const float u1 = Engine::UnseededRandom::Value();
        const float u2 = Engine::UnseededRandom::Value();
        // From the enemy side it returns to within half a unit of its own cell's centre on each
        // axis.
        targetPosition = a + Vector3{u1 - 0.5f, u2 - 0.5f, 0.0f};
    }
    // The ship should arrive side-on to the line from the squadron to its new point, and the
    // random flip below chooses which side.
    Vector3 heading = QuarterTurn(targetPosition - s);
    if (Engine::UnseededRandom::Value() > 0.5f) heading = -heading;
    targetOrientation = HeadingTowards(heading);
}

void HcoSquadronShipViz::UpdateCurve(const HcoSquadron& _squadron) {
    // While the target stays the same the ship keeps its curve and the distance already covered. A
    // changed target starts a new curve from the current position, with that distance back at 0.
    if (hasCurve && bezierPath.endPoint == targetPosition) return;
    // Sets how far the control points lie from the two ends. Outside a skirmish a distance of 0.6
    // gives 0.2, and from 1.2 upwards it stays at 0.4.
    const float k = _squadron.State() == HcoState::skirmish
                        ? 0.2f
                        : std::min(Vector3::Distance(position, targetPosition) / 3.0f, 0.4f);
    // The first control point lies ahead of the nose and the second behind the target, so the ship
    // leaves along its present heading and arrives along the wanted one.
    bezierPath.UpdatePath(position, position + Nose(rotation) * k,
                          targetPosition - Nose(targetOrientation) * k, targetPosition);
    hasCurve = true;
    bezierAmountAlreadyMoved = 0.0f;
}

void HcoSquadronShipViz::MoveAlongCurve(float _dt) {
    // OrientFromDisplacement and DestroyShip both read the last displacement from this, so it is
    // stored before the position changes.
    previousPosition = position;
    const float amount = bezierAmountAlreadyMoved + speedPerSec * _dt;
    Vector3 next;
    bezierPath.GetPointAtDistance(amount, next);
    bezierAmountAlreadyMoved = amount;
    SetPosition(next);
}

// First points the nose along the step just flown, then bends it towards the target by at most 60
// degrees per second, or 1.2 degrees at a dt of 0.02. The equality tests skip steps that have no
// direction.
void HcoSquadronShipViz::OrientFromDisplacement(const HcoSquadron& _squadron, float _dt) {
    if (_squadron.Speed() > 0.0f && !(position == previousPosition))
        SetRotation(HeadingTowards(position - previousPosition));
    if (!(targetPosition == position))
        SetRotation(RotateTowards(rotation, HeadingTowards(targetPosition - position), 60.0f * _dt));
}

// Chooses one movement case per frame, in order of priority, and then sets the speed that
// MoveAlongCurve will use on the next frame.
void HcoSquadronShipViz::UpdateMoving(const HcoSquadron& _squadron, float _dt) {
    const float distance = Vector3::Distance(position, targetPosition);
    const Vector3 toTarget = distance > 0.0f ? (targetPosition - position) / distance : Vector3{};
    const bool skirmish = _squadron.State() == HcoState::skirmish;
    // A ship close to its place but with the target more than 60 degrees off its nose (dot product
    // below 0.5) slides straight there instead of flying a loop. The step is capped at the
    // distance left, so it does not overshoot.
    if (_squadron.Speed() > 0.0f && distance > 0.0f && distance < maxDriftingAmount &&
        Vector3::Dot(Nose(rotation), toTarget) < 0.5f) {
        previousPosition = position;
        const float step = std::min(distance, driftingDisplacementSpeed * 2.0f * _dt);
        SetPosition(position + toTarget * step);
        SetRotation(RotateTowards(rotation, targetOrientation, driftingRotationSpeed * 2.0f * _dt));
        showMoveFeedback = _squadron.HasAPathToFollow();
        hasDelayedMovement = false;
        state = HcoSquadronShipVizState::Stabilizing;
    } else if (startDelay > 0.0f) {
        startDelay -= _dt;
        showMoveFeedback = false;
        hasDelayedMovement = true;
        state = HcoSquadronShipVizState::Delayed;
    } else if (distance > 0.0f) {
        // Outside a skirmish a ship at rest first draws a random delay, so the squadron does not
        // set off as one block. hasDelayedMovement records that the delay was drawn; without it
        // the ship would draw a new one each time and never leave.
        if (showMoveFeedback || hasDelayedMovement || skirmish) {
            if (!dontUpdateTarget) {
                MoveAlongCurve(_dt);
                OrientFromDisplacement(_squadron, _dt);
                showMoveFeedback = true;
            }
        } else {
            startDelay = Engine::UnseededRandom::Value() * startDelayMax;
            showMoveFeedback = false;
            hasDelayedMovement = true;
        }
        state = HcoSquadronShipVizState::Moving;
    } else if (!dontUpdateTarget) {
        SetRotation(RotateTowards(rotation, targetOrientation, 360.0f * _dt));
        showMoveFeedback = false;
        // While the squadron still has a path the flag is kept, so a brief stop on the way does
        // not cost another start delay.
        if (!_squadron.HasAPathToFollow()) hasDelayedMovement = false;
        state = HcoSquadronShipVizState::Orienting;
    }
    if (!showMoveFeedback) {
        speedPerSec = startingSpeedPerSec;
        return;
    }
    float cap = 0.5f * _squadron.Speed();
    // A skirmishing ship flies at a constant speed, while others gain speed with time. With a
    // squadron speed of 2 the cap is 1; the movement factor raises or lowers it when there is no
    // target, and a ship more than 0.7 behind gets three times the cap to catch up.
    if (skirmish) {
        speedPerSec = startingSpeedPerSec + 0.3f * accelerationPerSec;
    } else {
        speedPerSec += _dt * accelerationPerSec;
        if (!_squadron.HasRangedTarget() && _squadron.EngagedTargetHco() == nullptr)
            cap *= maxMovementSpeedFactor;
        if (distance > 0.7f) cap *= 3.0f;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    speedPerSec = std::clamp(speedPerSec, 0.0f, std::max(cap, 0.0f));
}

void HcoSquadronShipViz::UpdateFakeFire(const HcoSquadron& _squadron, float _dt) {
    if (_squadron.EngagedTargetHco() == nullptr || !Battlefield::HasInstance() || fireDelay <= 0.0f ||
        Vector3::Distance(position, targetPosition) > 0.7f) {
        // The value -1 marks a ship that is not firing. When it can fire again, a random start
        // within the delay is drawn so that ships do not fire in step.
        fireTimer = -1.0f;
        return;
    }
    if (fireTimer == -1.0f) fireTimer = Engine::UnseededRandom::Range(0.0f, fireDelay);
    fireTimer += _dt;
    // Fires at most one shot per call. With a delay of 2 s, 0.1 s between shots and 3 shots, they
    // leave once the timer passes 2, 2.1 and 2.2. Then a new delay is drawn and taken off the
    // timer.
    if (fireTimer > fireDelay &&
        fireTimer > fireDelay + cosmetics.delayBetweenShot * static_cast<float>(fireCounter)) {
        FireOneShot(_squadron);
        ++fireCounter;
        if (fireCounter >= cosmetics.shotByFire) {
            fireCounter = 0;
            fireDelay = RealFireDelay();
            fireTimer -= fireDelay;
        }
    }
}

// Draws a cosmetic shot at the target, or at a random ship of an enemy squadron when the cosmetics
// do not ask for its centre. The cast to a squadron relies on the Kind test before it.
void HcoSquadronShipViz::FireOneShot(const HcoSquadron& _squadron) {
    HexCellObject* target = _squadron.EngagedTargetHco();
    const HcoSquadronViz* viz = squadronViz.Get();
    if (target == nullptr || viz == nullptr) return;
    const IWithPosition* aim = target;
    if (!cosmetics.targetMainHcoCenter && target->Kind() == HexCellObjectKind::Squadron) {
        if (const BattlefieldUI* hub = BattlefieldUI::Instance()) {
            if (const HcoSquadronViz* enemy =
                    hub->GetSquadronVizFromSquadron(static_cast<const HcoSquadron*>(target))) {
                const auto& ships = enemy->SquadronShipVizList();
                if (!ships.empty())
                    aim = ships[static_cast<std::size_t>(
                        Engine::UnseededRandom::Range(0, static_cast<int>(ships.size())))];
            }
        }
    }
    ProjectileViz* shot = nullptr;
    // Reuses a projectile that has finished, and adds one to the list when all are busy, so Reset
    // will destroy it with the rest.
    for (ProjectileViz* candidate : skirmishProjectiles) {
        if (candidate->IsParked() || !candidate->gameObject().ActiveSelf()) {
            shot = candidate;
            break;
        }
    }
    Engine::GameObject* parent = gameObject().Parent();
    if (shot == nullptr) {
        shot = &ProjectileViz::Create(parent != nullptr ? *parent : gameObject());
        skirmishProjectiles.push_back(shot);
    }
    shot->gameObject().SetActive(true);
    // The share of shots drawn as hits follows the share of real shots in all the ships' cosmetic fire.
    const float delay = RealFireDelay();
    const float fireBySeconds = delay > 0.0f ? static_cast<float>(cosmetics.shotByFire) / delay : 0.0f;
    const float denominator = fireBySeconds * static_cast<float>(viz->SquadronShipVizList().size());
    const Weapon* weapon = _squadron.SkirmishWeapon();
    bool hit = false;
    if (denominator > 0.0f && weapon != nullptr) {
        // With 3 shots every 1.5 s a ship fires 2 per second, and 4 ships fire 8. If the real
        // weapon fires 2 per second, a quarter of the drawn shots are hits.
        hit = Engine::UnseededRandom::Value() < weapon->FireBySecond() / denominator;
    } else {
        Engine::PlatformLog::Assert("Fake fire of " + _squadron.DebugName() +
                                    " has no cosmetic fire rate or no ship: its shots are drawn as misses");
    }
    shot->FakeInit(CacProjectileAnchor(), nullptr, *aim, cosmetics.projectileSpeed, hit, team);
    if (!skirmishSoundKey.empty()) {
        // The shot is heard from the ship's nose.
        const Engine::SoundPlacement::Scope place(CacProjectileAnchor().Position(),
                                                  Engine::SoundPlacement::SourceOf(team));
        Tools::Audio::WwiseEventLinks::TriggerFromKey(skirmishSoundKey);
    }
}

void HcoSquadronShipViz::DestroyShip() {
    // A wreck fires nothing: the squadron's shots no longer leave from it.
    ReleaseWeaponSources();
    colliderEnabled = false;
    isActiveOnBattlefield = false;
    // The dying ship leaves its squadron visual: it finishes its fall on its own and goes back to
    // its own pool, whatever becomes of the visual.
    squadronViz.Reset();
    deadColor = true;
    trailWidthMultiplier = 0.0f;
    ChangeSprites(false);
    if (BattlefieldUI* hub = BattlefieldUI::Instance()) hub->PlayEffect(position, {1.0f, 0.7f, 0.3f, 0.9f});
    const ShipVizDestructionParams& params = ShipVizDestructionParams::Get();
    SpawnDebris(params);
    deathDuration = params.RandomGlideDuration();
    Vector3 direction = previousPosition - position;
    if (direction.SqrMagnitude() > 0.0f) {
        direction = direction.Normalized();
    } else {
        // A ship that has not moved gets a random direction, drawn again until it lies inside the
        // unit sphere; (0.9, 0.9, 0.9) has a squared length of 2.43 and is rejected. It is not
        // normalized, so such a wreck may glide a shorter way.
        do {
            direction = {Engine::UnseededRandom::Range(-1.0f, 1.0f),
                         Engine::UnseededRandom::Range(-1.0f, 1.0f),
                         Engine::UnseededRandom::Range(-1.0f, 1.0f)};
        } while (direction.SqrMagnitude() > 1.0f);
    }
    deathStart = position;
    // The depth variation only moves the wreck towards or away from the viewer.
    deathEnd = position + direction * params.RandomGlideDistance() + DEPTH * params.RandomHeightVariation();
    deathStartRotation = rotation;
    deathEndRotation = Quaternion::Euler(params.RandomGlideRotation());
    deathElapsed = 0.0f;
    dying = true;
    // A negative delay starts the fade partway through: with a duration of 2 and a delay of -0.5,
    // a quarter of it is already done at time 0.
    StartAlphaSequence(0.0f, std::max({0.0f, deathDuration, -params.DelayBeforeFade()}),
                       params.DelayBeforeFade());
}

void HcoSquadronShipViz::SpawnDebris(const ShipVizDestructionParams& _params) {
    const PrefabDefinition* debris = PooledEffects::Find(_params.DestructionPrefabId());
    if (debris == nullptr) return;
    Engine::GameObject* instance =
        PooledEffects::Spawn(*debris, gameObject().Parent(), transform().Position(), transform().Rotation());
    if (instance == nullptr || instance->GetComponent<InfoPanels::SquadronDestructionColor>() == nullptr)
        return;
    // A wreck's sprite lies one of four ways: as drawn, or flipped along one axis or both.
    if (auto* sprite = instance->GetComponent<Engine::SpriteRenderer>()) {
        // The two low bits of a number from 0 to 3 each control one axis, so 0 leaves the sprite
        // as drawn and 3 flips it both ways.
        const int outcome = Engine::UnseededRandom::Range(0, 4);
        sprite->flipX = (outcome & 1) != 0;
        sprite->flipY = (outcome & 2) != 0;
    }
}

// Glides and turns the wreck evenly from its start pose to its end pose. Remove comes last because
// the object may then be in the pool or marked for destruction, so nothing should use the ship
// after it.
void HcoSquadronShipViz::StepDeath(float _dt) {
    if (!dying) return;
    deathElapsed += _dt;
    const float t = deathDuration > 0.0f ? std::min(deathElapsed / deathDuration, 1.0f) : 1.0f;
    SetPosition(deathStart + (deathEnd - deathStart) * t);
    SetRotation(Quaternion::Slerp(deathStartRotation, deathEndRotation, t));
    if (t >= 1.0f) {
        dying = false;
        Remove();
    }
}

void HcoSquadronShipViz::PushTrail(bool _moving, float _dt) {
    if (!_moving)
        trailWidthMultiplier *= std::max(0.0f, (0.5f - _dt) * 2.0f);
    else
        trailWidthMultiplier = 1.0f;
    // Shifts from the tail forward so that no point is overwritten before it is copied, then the
    // newest position goes in front.
    for (std::size_t i = TRAIL_POINTS - 1; i > 0; --i) trailPoints[i] = trailPoints[i - 1];
    trailPoints[0] = position;
    if (trail == nullptr) return;
    if (Engine::VectorShape* shape = trail->ShapeAt(0)) {
        // The trail's points are in the ship's own space, which follows the ship.
        for (std::size_t i = 0; i < TRAIL_POINTS && i < shape->points.size(); ++i)
            shape->points[i] = trailPoints[i] - position;
        shape->style.strokeWidth = trailBaseWidth * trailWidthMultiplier;
    }
}

void HcoSquadronShipViz::Update() {
    const float dt = Engine::Time::DeltaTime();
    state = HcoSquadronShipVizState::Idle;
    // Runs before RefreshColor so that the new alpha is drawn on this same frame.
    StepAlpha(dt);
    RefreshColor();
    RefreshStealth();
    // Checked before the active flag, because DestroyShip clears that flag and the wreck still has
    // to finish its fall.
    if (dying) {
        StepDeath(dt);
        return;
    }
    if (!isActiveOnBattlefield || dt == 0.0f) return;
    const std::shared_ptr<HcoSquadron> unit = squadron.lock();
    if (unit == nullptr) return;
    if (unit->IsBeingRepelled()) {
        // A repelled squadron carries its ships rigidly at their last offset. The target moves
        // with them, so they do not try to fly back.
        SetPosition(unit->Position() + lastOffsetFromHcoSquadronViz);
        targetPosition = position;
        targetOrientation = rotation;
        showMoveFeedback = false;
    } else {
        UpdateFakeFire(*unit, dt);
        // The order matters: the curve needs this frame's target, and the movement needs the curve
        // that leads to it.
        UpdateTarget();
        UpdateCurve(*unit);
        UpdateMoving(*unit, dt);
    }
    PushTrail(showMoveFeedback, dt);
    // Stored after the movement, so a teleport or a repel on a later frame keeps the ship where it
    // was last seen relative to the squadron.
    lastOffsetFromHcoSquadronViz = position - unit->Position();
}

}  // namespace Velmora::Fight
