/*
 * Draws shots in flight and follows them to their end, either as the view of a model Projectile
 * (Init) or as a staged shot that flies by itself (FakeInit). Update moves the visual; StartDying,
 * reached through the model's removal event or on arrival at the staged target, leads to Die at
 * once or after a fade, and a later Update waits for the hit effect before releasing the object.
 * Objects are reused, so both init methods begin with CleanUp and Park(false), and state of an
 * earlier shot stays unless they overwrite it.
 */
#include "6_screens/fight/view/ProjectileViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/ProjectileImpactSound.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/Bijector.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Fight {

namespace {

float Distance(Engine::Vector3 _a, Engine::Vector3 _b) {
    const Engine::Vector3 d = _a - _b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Blends the colour channels only: 0 gives _a, 1 gives the channels of _b, and the alpha stays
// that of _a.
Engine::Color Mix(Engine::Color _a, Engine::Color _b, float _t) {
    return {_a.r + (_b.r - _a.r) * _t, _a.g + (_b.g - _a.g) * _t, _a.b + (_b.b - _a.b) * _t, _a.a};
}

// The parts of a shot's drawing, in its dot renderer's order.
enum Part : std::size_t { CORE = 0, DART = 1, RING = 2, PELLET_LEFT = 3, PELLET_RIGHT = 4 };

// What each look draws: the core's size (a share of the style's radius, 0 hides it), the trail's
// width (a share of the radius), its opacity and its stretch behind the shot, how far its points
// zig-zag across its way, and which of the dart, the ring and the pellets it shows.
struct LookStyle {
    float core;
    float trailWidth;
    float trailAlpha;
    float stretch;
    float zigzag;
    bool dart;
    bool ring;
    bool pellets;
};

// The styles are static, so the returned reference stays valid. Basic shares the final return with
// any value the switch does not name.
const LookStyle& StyleOf(ProjectileViz::Look _look) {
    using Look = ProjectileViz::Look;
    static const LookStyle basic{1.0f, 0.9f, 0.45f, 1.0f, 0.0f, false, false, false};
    static const LookStyle laser{0.55f, 0.45f, 0.9f, 2.4f, 0.0f, false, false, false};
    // A core of 0 hides the disc, and the dart is drawn in its place.
    static const LookStyle missile{0.0f, 1.6f, 0.25f, 1.3f, 0.0f, true, false, false};
    static const LookStyle flak{0.6f, 0.5f, 0.35f, 0.45f, 0.0f, false, false, true};
    static const LookStyle tesla{0.75f, 0.4f, 0.85f, 1.1f, 0.05f, false, false, false};
    static const LookStyle mine{0.55f, 0.6f, 0.3f, 0.6f, 0.0f, false, true, false};
    switch (_look) {
        case Look::Laser:
            return laser;
        case Look::Missile:
            return missile;
        case Look::Flak:
            return flak;
        case Look::Tesla:
            return tesla;
        case Look::Mine:
            return mine;
        case Look::Basic:
            break;
    }
    return basic;
}

}  // namespace

// An empty or unlisted id falls back to Basic.
ProjectileViz::Look ProjectileViz::LookOfWeaponViz(std::string_view _weaponVizId) {
    static constexpr std::pair<std::string_view, Look> looks[] = {{"weapon-viz-laser", Look::Laser},
                                                                  {"weapon-viz-missile", Look::Missile},
                                                                  {"weapon-viz-flak", Look::Flak},
                                                                  {"weapon-viz-tesla", Look::Tesla},
                                                                  {"weapon-viz-mine-layer", Look::Mine}};
    for (const auto& [id, shown] : looks)
        if (id == _weaponVizId) return shown;
    return Look::Basic;
}

// Changes the look through the alphas of existing shapes instead of adding or removing any, so the
// indices in Part stay valid. Tint and DrawTrail follow because the trail's colour, stretch and
// zig-zag depend on the look.
void ProjectileViz::SetLook(Look _look) {
    look = _look;
    const LookStyle& style = StyleOf(_look);
    const float radius = FightViewStyle::Get().projectile.radius;
    if (dot != nullptr) {
        const auto show = [this](std::size_t _part, bool _shown) {
            if (Engine::VectorShape* shape = dot->ShapeAt(_part)) {
                // A part gets back only the paint its style uses, so showing an outline does not
                // fill it.
                shape->style.fillColor.a = _shown && shape->style.filled ? 1.0f : 0.0f;
                shape->style.strokeColor.a = _shown && shape->style.stroked ? 1.0f : 0.0f;
            }
        };
        // The floor keeps the radius above zero for a look whose core is 0; the alpha set next is
        // what hides it.
        if (Engine::VectorShape* core = dot->ShapeAt(CORE))
            core->radius = radius * std::max(style.core, 0.01f);
        show(CORE, style.core > 0.0f);
        show(DART, style.dart);
        show(RING, style.ring);
        show(PELLET_LEFT, style.pellets);
        show(PELLET_RIGHT, style.pellets);
    }
    if (trail != nullptr) {
        if (Engine::VectorShape* line = trail->ShapeAt(0)) {
            line->style.strokeWidth = radius * style.trailWidth;
            line->style.strokeColor.a = style.trailAlpha;
        }
    }
    Tint();
    DrawTrail();
}

// Copies the component base alone. The callbacks held in subscriptions capture the original's
// this, so they must not pass to a copy.
ProjectileViz::ProjectileViz(const ProjectileViz& _other) : Engine::ComponentOf<ProjectileViz>(_other) {}

ProjectileViz::~ProjectileViz() = default;

ProjectileViz& ProjectileViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("Projectile");
    auto& viz = object.AddComponent<ProjectileViz>();
    const FightViewStyle::ProjectileShape& shape = FightViewStyle::Get().projectile;
    viz.trail = &object.AddComponent<Engine::VectorShapeRenderer>();
    viz.trail->Add(Engine::VectorShape::Polyline(std::vector<Engine::Vector3>(TRAIL_POINTS), false,
                                                 FightShapes::Stroke(shape.radius * 0.9f, 0.45f)));
    viz.trail->sortingOrder = FightShapes::ORDER_PROJECTILE;
    // The dot gets its own child object so that it can move while the trail's object stays at the
    // origin.
    Engine::GameObject& dotObject = object.CreateChild("Dot");
    viz.dot = &dotObject.AddComponent<Engine::VectorShapeRenderer>();
    // The five shapes are added in the order of Part, which is how SetLook and DrawTrail find
    // them.
    viz.dot->Add(Engine::VectorShape::Disc({}, shape.radius, FightShapes::Fill()));
    // Points along +x to begin with; DrawTrail rewrites these four points for the actual heading.
    viz.dot->Add(Engine::VectorShape::Polyline(
        {{0.11f, 0.0f, 0.0f}, {-0.06f, 0.045f, 0.0f}, {-0.025f, 0.0f, 0.0f}, {-0.06f, -0.045f, 0.0f}}, true,
        FightShapes::Fill()));
    viz.dot->Add(
        Engine::VectorShape::Disc({}, shape.radius * 1.7f, FightShapes::Stroke(shape.radius * 0.35f)));
    viz.dot->Add(Engine::VectorShape::Disc({}, shape.radius * 0.5f, FightShapes::Fill()));
    viz.dot->Add(Engine::VectorShape::Disc({}, shape.radius * 0.5f, FightShapes::Fill()));
    viz.dot->sortingOrder = FightShapes::ORDER_PROJECTILE + 1;
    viz.SetLook(Look::Basic);
    // Room for the three subscriptions Init makes; clearing the vector keeps that capacity for the
    // next shot.
    viz.subscriptions.reserve(3);
    return viz;
}

// The root stays at its local origin because the trail's points already hold full positions;
// moving it too would shift the trail twice.
void ProjectileViz::SetPosition(Engine::Vector3 _position) {
    position = _position;
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (dot != nullptr) dot->transform().SetLocalPosition(_position);
}

float ProjectileViz::DistanceToFakeTarget() const {
    return Distance(position, fakeTargetPosition);
}

// Switches only the renderers and leaves the object active. Update tests the flag, so a parked
// visual does not move either.
void ProjectileViz::Park(bool _parked) {
    if (parked == _parked) return;
    parked = _parked;
    if (dot != nullptr) dot->SetEnabled(!_parked);
    if (trail != nullptr) trail->SetEnabled(!_parked);
}

// CleanUp comes first, to cut the ties to the former shot before new ones are made. It raises
// OnProjectileDestruction, so listeners hear that event on each start as well as at the end.
void ProjectileViz::Init(const std::shared_ptr<Projectile>& _projectile, std::shared_ptr<VisualPool> _pool) {
    CleanUp();
    Park(false);
    pool = std::move(_pool);
    projectile = _projectile;
    isFake = false;
    if (_projectile == nullptr) return;
    // These callbacks capture this, so CleanUp, StartDying and OnDestroy all clear them.
    subscriptions.push_back(
        _projectile->OnRemove().Subscribe([this](IRemovableUpdatable&) { StartDying(); }));
    subscriptions.push_back(_projectile->OnImpact.Subscribe(
        [this](Projectile&, Engine::Vector3 _position) { ImpactCb(_position); }));
    subscriptions.push_back(_projectile->OnCellHit.Subscribe(
        [this](Projectile&, HexCell& _cell, bool _hitSomething) { CellHitCb(_cell, _hitSomething); }));
    const ProjectileData& data = _projectile->Data();
    oneCentralVizOnly = data.oneCentralVizOnly;
    damageUnitOnly = data.damageUnitOnly;
    noFieldDamage = data.noFieldDamage;
    heatAdditional = data.additionalHeat;
    // A battleship weapon's shot looks like its class; anything else fires the plain bolt.
    Look shotLook = Look::Basic;
    if (const std::shared_ptr<Weapon> weapon = _projectile->WeaponOrigin()) {
        if (const BattleshipWeaponDefinition* definition = ProjectileImpactSound::BattleshipWeaponOf(*weapon))
            shotLook = LookOfWeaponViz(definition->WeaponVizId());
    }
    SetLook(shotLook);
    SetPosition(_projectile->Position());
    previousPosition = position;
    // Without a target the destination is the shot's own position: the trail collapses to a point
    // and the heading stays as it was.
    FillTrailTowards(_projectile->Target() != nullptr ? _projectile->Target()->Position() : position);
    team = _projectile->Team();
    // A model shot disappears as soon as it is removed; the fade is for staged misses.
    willHit = true;
    // SetLook has already tinted, but with the former shot's team, so the colours are set again
    // now that the team is known.
    Tint();
    SetAlpha(1.0f);
    if (_projectile->Target() == nullptr)
        Engine::PlatformLog::Assert("Projectile should always have a target at init");
    isDying = false;
    isDeadAndWaitingForRemoval = false;
    // This push repeats the starting point, so no movement is measured and the heading stays as
    // the trail fill left it.
    PushTrail();
}

// Starts a shot with no model behind it: there is nothing to subscribe to, and Update flies it in
// a straight line at _speed. Being reusable, it is parked rather than destroyed at the end when it
// has no pool.
void ProjectileViz::FakeInit(const IWithPosition& _source, std::shared_ptr<VisualPool> _pool,
                             const IWithPosition& _target, float _speed, bool _hit,
                             PlayerStatus::Team _team) {
    CleanUp();
    Park(false);
    pool = std::move(_pool);
    isFake = true;
    isReusable = true;
    willHit = _hit;
    fakeSourcePosition = _source.Position();
    // The aim is scattered on each axis, four times as wide for a miss as for a hit.
    const float spread = _hit ? 0.05f : 0.2f;
    Engine::Vector3 offset;
    for (float* axis : {&offset.x, &offset.y, &offset.z}) {
        // A value s from 0 to 1 is mapped to the range from -spread to +spread: 0.5 gives no
        // offset, and 0.75 with a spread of 0.05 gives 0.025.
        const float s =
            Tools::Bijector::DoubleOddPolynomialSeat(Engine::UnseededRandom::Value(), 0.5f, 1.0f, 0.5f);
        *axis = 2.0f * spread * s - spread;
    }
    // The target's position is read once, so the shot does not follow a target that moves later.
    fakeTargetPosition = _target.Position() + offset;
    fakeSpeed = _speed;
    SetLook(Look::Basic);
    SetPosition(fakeSourcePosition);
    previousPosition = position;
    FillTrailTowards(fakeTargetPosition);
    team = _team;
    Tint();
    SetAlpha(1.0f);
    isDying = false;
    isDeadAndWaitingForRemoval = false;
    oneCentralVizOnly = false;
    damageUnitOnly = false;
    PushTrail();
}

// Lightens the dot towards white, a team channel of 0 becoming 0.3 and one of 0.5 becoming 0.65.
// The alphas of both renderers are carried over, because SetAlpha owns them.
void ProjectileViz::Tint() {
    const Engine::Color color = PlayerStatus::TeamExtensions::GetTeamColor(team);
    if (dot != nullptr)
        dot->color = {std::min(1.0f, color.r * 0.7f + 0.3f), std::min(1.0f, color.g * 0.7f + 0.3f),
                      std::min(1.0f, color.b * 0.7f + 0.3f), dot->color.a};
    // A laser's beam burns near white, a tesla arc crackles pale blue, a missile leaves grey smoke.
    Engine::Color trailColor = color;
    // With a share of 0.45, a team channel of 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56.
    if (look == Look::Laser) trailColor = Mix(color, {1.0f, 1.0f, 1.0f, 1.0f}, 0.45f);
    if (look == Look::Tesla) trailColor = Mix(color, {0.75f, 0.9f, 1.0f, 1.0f}, 0.55f);
    if (look == Look::Missile) trailColor = Mix(color, {0.62f, 0.62f, 0.68f, 1.0f}, 0.55f);
    if (trail != nullptr) trail->color = FightShapes::WithAlpha(trailColor, trail->color.a);
}

// Fades whole renderers and leaves the alphas of single shapes alone, so parts hidden by SetLook
// stay hidden.
void ProjectileViz::SetAlpha(float _alpha) {
    spriteAlpha = _alpha;
    if (dot != nullptr) dot->color.a = _alpha;
    if (trail != nullptr) trail->color.a = _alpha;
}

// Spreads the points evenly over 0.3 units behind the shot. From (0, 0) towards (1, 0), the last
// point lies at (-0.3, 0) and the heading is (1, 0).
void ProjectileViz::FillTrailTowards(Engine::Vector3 _destination) {
    // A shot leaves with its trail already drawn behind it, so a paused shot reads as flying.
    Engine::Vector3 back = position - _destination;
    const float length = Distance(position, _destination);
    back = length > 0.0f ? back / length : Engine::Vector3{};
    const float step = 0.3f / static_cast<float>(TRAIL_POINTS - 1);
    for (std::size_t i = 0; i < TRAIL_POINTS; ++i)
        trailPoints[i] = position + back * (step * static_cast<float>(i));
    // At zero distance there is no direction to take, so the previous heading is kept.
    if (length > 0.0f) heading = back * -1.0f;
    DrawTrail();
}

void ProjectileViz::PushTrail() {
    // Index 0 is the newest point. The shift runs from the tail forward; the other way round, the
    // first point would be copied over all the others.
    for (std::size_t i = TRAIL_POINTS - 1; i > 0; --i) trailPoints[i] = trailPoints[i - 1];
    trailPoints[0] = position;
    const float moved = Distance(trailPoints[0], trailPoints[1]);
    // A shot that has hardly moved keeps its heading, which avoids dividing by almost nothing.
    if (moved > 0.0001f) heading = (trailPoints[0] - trailPoints[1]) / moved;
    DrawTrail();
}

void ProjectileViz::DrawTrail() {
    const LookStyle& style = StyleOf(look);
    // The heading turned a quarter left in the plane: (1, 0) gives (0, 1).
    const Engine::Vector3 across{-heading.y, heading.x, 0.0f};
    if (trail != nullptr) {
        if (Engine::VectorShape* shape = trail->ShapeAt(0)) {
            for (std::size_t i = 0; i < TRAIL_POINTS && i < shape->points.size(); ++i) {
                // The stretch scales the distance from the shot for drawing only; the stored
                // points do not change. At 2.4, a point 0.1 behind is drawn 0.24 behind. The
                // zig-zag below skips point 0, so the arc still starts at the shot.
                Engine::Vector3 p = position + (trailPoints[i] - position) * style.stretch;
                // A jagged arc: every other point thrown to one side or the other of the way.
                if (style.zigzag > 0.0f && i > 0)
                    p = p + across * (i % 2 == 1 ? style.zigzag : -style.zigzag);
                shape->points[i] = p;
            }
        }
    }
    if (dot == nullptr) return;
    if (style.dart) {
        // The size is checked because four points are written. They are relative to the dot's
        // object, which SetPosition has already moved to the shot.
        if (Engine::VectorShape* dart = dot->ShapeAt(DART); dart != nullptr && dart->points.size() == 4) {
            // A dart pointing where the missile flies, notched at its tail.
            dart->points[0] = heading * 0.11f;
            dart->points[1] = heading * -0.06f + across * 0.045f;
            dart->points[2] = heading * -0.025f;
            dart->points[3] = heading * -0.06f - across * 0.045f;
        }
    }
    // The pellets trail the dot unevenly: for a heading of (1, 0) they sit at (-0.04, 0.075) and
    // (-0.06, -0.075).
    if (style.pellets) {
        if (Engine::VectorShape* left = dot->ShapeAt(PELLET_LEFT))
            left->center = across * 0.075f - heading * 0.04f;
        if (Engine::VectorShape* right = dot->ShapeAt(PELLET_RIGHT))
            right->center = across * -0.075f - heading * 0.06f;
    }
}

// An effect that is gone or has been deactivated counts as finished, so the visual need not wait
// for it.
bool ProjectileViz::HasPendingHitEffect() const {
    const Engine::GameObject* effect = instantiatedHitEffect.Get();
    return effect != nullptr && effect->ActiveSelf();
}

void ProjectileViz::StartDying() {
    // The last position has to be read before the projectile is released below.
    if (const std::shared_ptr<Projectile> shot = projectile.lock()) SetPosition(shot->Position());
    // The model drops the projectile after this: from now on the visual keeps its last place.
    subscriptions.clear();
    projectile.reset();
    isDying = true;
    if (willHit) {
        // A staged shot gets no impact event from a model, so its sound is triggered here; a model
        // shot's sound comes from ImpactCb.
        if (isFake) {
            // The blast is heard from where the shot lands.
            const Engine::SoundPlacement::Scope place(position, Engine::SoundPlacement::SourceOf(team));
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                Tools::Audio::WwiseEventLinkNames::Sfx_Fight_Explosion);
        }
        Die();
        return;
    }
    // A miss is not removed yet: Update moves it on while it fades and then calls Die.
    fading = true;
    fadeElapsed = 0.0f;
}

// Only hides the visual and marks it. The object stays until Update finds no hit effect pending.
void ProjectileViz::Die() {
    fading = false;
    SetAlpha(0.0f);
    isDeadAndWaitingForRemoval = true;
}

void ProjectileViz::ReallyRemoveProjectileViz() {
    isDeadAndWaitingForRemoval = false;
    CleanUp();
    // The pool pointer is emptied before the object is given back, so a visual lying in the pool
    // holds no reference to it; Init or FakeInit sets it again.
    if (const std::shared_ptr<VisualPool> owner = std::exchange(pool, nullptr)) {
        owner->Give(gameObject());
    } else if (!isReusable) {
        gameObject().SetActive(false);
        Destroy(gameObject());
    } else {
        // Kept for its owner to fire again: parked rather than deactivated, which would cost a
        // walk of the scene each time.
        Park(true);
    }
}

// The event is raised last, when the visual has already let go of its projectile and
// subscriptions.
void ProjectileViz::CleanUp() {
    fading = false;
    subscriptions.clear();
    projectile.reset();
    OnProjectileDestruction.Raise(*this);
}

// Releases the same things as CleanUp but raises no event.
void ProjectileViz::OnDestroy() {
    fading = false;
    subscriptions.clear();
    projectile.reset();
}

// The burst at the point of impact is for shots with one of these two flags; others get theirs
// from CellHitCb. The sound is requested for each impact, whatever the flags.
void ProjectileViz::ImpactCb(Engine::Vector3 _position) {
    if (oneCentralVizOnly || damageUnitOnly) SpawnHit(_position);
    if (const std::shared_ptr<Projectile> shot = projectile.lock()) ProjectileImpactSound::Play(*shot);
}

void ProjectileViz::CellHitCb(HexCell& _cell, bool _hitSomething) {
    if (oneCentralVizOnly) return;
    // A cell where nothing was hit still gets a burst if the shot damages fields or adds heat.
    if (!_hitSomething && noFieldDamage && !(heatAdditional > 0.0f)) return;
    SpawnHit(_cell.Position());
}

void ProjectileViz::SpawnHit(Engine::Vector3 _fightPosition) {
    BattlefieldUI* hub = BattlefieldUI::Instance();
    if (hub == nullptr) return;
    // Staged shots and shots that damage only units burst where the visual is, not at the position
    // passed in.
    const Engine::Vector3 place = isFake || damageUnitOnly ? position : _fightPosition;
    // The burst grows with the damage the shot carries: a drone's peck stays small, a missile's
    // blast fills its cell.
    const std::shared_ptr<Projectile> shot = projectile.lock();
    const float damage = shot != nullptr ? shot->Damages() : 0.0f;
    // The scale runs from 0.7 to 2.0: a damage of 6 gives 1.2, and from 15.6 upwards it stays at
    // 2.0. Without a model shot the damage is 0, which gives 0.7.
    EffectRingViz* effect = hub->PlayImpact(place, PlayerStatus::TeamExtensions::GetTeamColor(team),
                                            std::clamp(0.7f + damage / 12.0f, 0.7f, 2.0f));
    // Only the latest effect is remembered, and Update holds the visual back until that one ends.
    // Without an effect the handle is empty and nothing is waited for.
    instantiatedHitEffect = effect != nullptr
                                ? Engine::ObjectHandle<Engine::GameObject>(&effect->gameObject())
                                : Engine::ObjectHandle<Engine::GameObject>();
}

void ProjectileViz::Update() {
    if (parked) return;
    const float dt = Engine::Time::DeltaTime();
    // Tested before isDying, which is still set after Die and would otherwise return before the
    // removal.
    if (isDeadAndWaitingForRemoval) {
        if (const std::shared_ptr<Projectile> shot = projectile.lock()) SetPosition(shot->Position());
        if (!HasPendingHitEffect()) ReallyRemoveProjectileViz();
        return;
    }
    if (isDying) {
        if (!fading) return;
        // A staged miss flies on past its target in the direction of its last step.
        Engine::Vector3 direction = position - previousPosition;
        const float length = Distance(position, previousPosition);
        direction = length > 0.0f ? direction / length : Engine::Vector3{};
        previousPosition = position;
        SetPosition(position + direction * (fakeSpeed * dt));
        PushTrail();
        fadeElapsed += dt;
        // Fades in a straight line: halfway through FADE_OUT_DURATION the alpha is 0.5.
        SetAlpha(std::max(0.0f, 1.0f - fadeElapsed / FADE_OUT_DURATION));
        if (fadeElapsed >= FADE_OUT_DURATION) Die();
        return;
    }
    // While time stands still nothing is pushed, as repeated equal points would shrink the trail
    // to nothing.
    if (dt <= 0.0f) return;
    previousPosition = position;
    if (!isFake) {
        if (const std::shared_ptr<Projectile> shot = projectile.lock()) SetPosition(shot->Position());
        PushTrail();
        return;
    }
    const float remaining = DistanceToFakeTarget();
    const float step = fakeSpeed * dt;
    // The last step lands exactly on the target instead of passing it, and this branch also keeps
    // a remaining distance of 0 out of the division below. With 0.5 left and a step of 0.1, the
    // shot covers a fifth of the way.
    if (remaining <= step) {
        SetPosition(fakeTargetPosition);
    } else {
        SetPosition(position + (fakeTargetPosition - position) * (step / remaining));
    }
    PushTrail();
    // After landing on the target the distance is 0, so dying starts in the same frame.
    if (DistanceToFakeTarget() < 0.0001f) StartDying();
}

}  // namespace Velmora::Fight
