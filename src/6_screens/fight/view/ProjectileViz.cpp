#include "6_screens/fight/view/ProjectileViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/ProjectileImpactSound.h"
#include "6_screens/fight/view/VisualPool.h"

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
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

namespace {

float Distance(Engine::Vector3 _a, Engine::Vector3 _b) {
    const Engine::Vector3 d = _a - _b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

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
    Engine::GameObject& dotObject = object.CreateChild("Dot");
    viz.dot = &dotObject.AddComponent<Engine::VectorShapeRenderer>();
    viz.dot->Add(Engine::VectorShape::Disc({}, shape.radius, FightShapes::Fill()));
    viz.dot->sortingOrder = FightShapes::ORDER_PROJECTILE + 1;
    viz.subscriptions.reserve(3);
    return viz;
}

void ProjectileViz::SetPosition(Engine::Vector3 _position) {
    position = _position;
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (dot != nullptr) dot->transform().SetLocalPosition(_position);
}

float ProjectileViz::DistanceToFakeTarget() const {
    return Distance(position, fakeTargetPosition);
}

void ProjectileViz::Park(bool _parked) {
    if (parked == _parked) return;
    parked = _parked;
    if (dot != nullptr) dot->SetEnabled(!_parked);
    if (trail != nullptr) trail->SetEnabled(!_parked);
}

void ProjectileViz::Init(const std::shared_ptr<Projectile>& _projectile, std::shared_ptr<VisualPool> _pool) {
    CleanUp();
    Park(false);
    pool = std::move(_pool);
    projectile = _projectile;
    isFake = false;
    if (_projectile == nullptr) return;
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
    SetPosition(_projectile->Position());
    previousPosition = position;
    FillTrailTowards(_projectile->Target() != nullptr ? _projectile->Target()->Position() : position);
    team = _projectile->Team();
    willHit = true;
    Tint();
    SetAlpha(1.0f);
    if (_projectile->Target() == nullptr)
        Engine::PlatformLog::Assert("Projectile should always have a target at init");
    isDying = false;
    isDeadAndWaitingForRemoval = false;
    PushTrail();
}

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
    const float spread = _hit ? 0.05f : 0.2f;
    Engine::Vector3 offset;
    for (float* axis : {&offset.x, &offset.y, &offset.z}) {
        const float s =
            Tools::Bijector::DoubleOddPolynomialSeat(Engine::UnseededRandom::Value(), 0.5f, 1.0f, 0.5f);
        *axis = 2.0f * spread * s - spread;
    }
    fakeTargetPosition = _target.Position() + offset;
    fakeSpeed = _speed;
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

void ProjectileViz::Tint() {
    const Engine::Color color = PlayerStatus::TeamExtensions::GetTeamColor(team);
    if (dot != nullptr)
        dot->color = {std::min(1.0f, color.r * 0.7f + 0.3f), std::min(1.0f, color.g * 0.7f + 0.3f),
                      std::min(1.0f, color.b * 0.7f + 0.3f), dot->color.a};
    if (trail != nullptr) trail->color = FightShapes::WithAlpha(color, trail->color.a);
}

void ProjectileViz::SetAlpha(float _alpha) {
    spriteAlpha = _alpha;
    if (dot != nullptr) dot->color.a = _alpha;
    if (trail != nullptr) trail->color.a = _alpha;
}

void ProjectileViz::FillTrailTowards(Engine::Vector3 _destination) {
    // A shot leaves with its trail already drawn behind it, so a paused shot reads as flying.
    Engine::Vector3 back = position - _destination;
    const float length = Distance(position, _destination);
    back = length > 0.0f ? back / length : Engine::Vector3{};
    const float step = 0.3f / static_cast<float>(TRAIL_POINTS - 1);
    for (std::size_t i = 0; i < TRAIL_POINTS; ++i)
        trailPoints[i] = position + back * (step * static_cast<float>(i));
    if (trail == nullptr) return;
    if (Engine::VectorShape* shape = trail->ShapeAt(0)) {
        for (std::size_t i = 0; i < TRAIL_POINTS && i < shape->points.size(); ++i)
            shape->points[i] = trailPoints[i];
    }
}

void ProjectileViz::PushTrail() {
    for (std::size_t i = TRAIL_POINTS - 1; i > 0; --i) trailPoints[i] = trailPoints[i - 1];
    trailPoints[0] = position;
    if (trail == nullptr) return;
    if (Engine::VectorShape* shape = trail->ShapeAt(0)) {
        for (std::size_t i = 0; i < TRAIL_POINTS && i < shape->points.size(); ++i)
            shape->points[i] = trailPoints[i];
    }
}

bool ProjectileViz::HasPendingHitEffect() const {
    const Engine::GameObject* effect = instantiatedHitEffect.Get();
    return effect != nullptr && effect->ActiveSelf();
}

void ProjectileViz::StartDying() {
    if (const std::shared_ptr<Projectile> shot = projectile.lock()) SetPosition(shot->Position());
    // The model drops the projectile after this: from now on the visual keeps its last place.
    subscriptions.clear();
    projectile.reset();
    isDying = true;
    if (willHit) {
        if (isFake) {
            // The blast is heard from where the shot lands.
            const Engine::SoundPlacement::Scope place(position, Engine::SoundPlacement::SourceOf(team));
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                Tools::Audio::WwiseEventLinkNames::Sfx_Fight_Explosion);
        }
        Die();
        return;
    }
    fading = true;
    fadeElapsed = 0.0f;
}

void ProjectileViz::Die() {
    fading = false;
    SetAlpha(0.0f);
    isDeadAndWaitingForRemoval = true;
}

void ProjectileViz::ReallyRemoveProjectileViz() {
    isDeadAndWaitingForRemoval = false;
    CleanUp();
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

void ProjectileViz::CleanUp() {
    fading = false;
    subscriptions.clear();
    projectile.reset();
    OnProjectileDestruction.Raise(*this);
}

void ProjectileViz::OnDestroy() {
    fading = false;
    subscriptions.clear();
    projectile.reset();
}

void ProjectileViz::ImpactCb(Engine::Vector3 _position) {
    if (oneCentralVizOnly || damageUnitOnly) SpawnHit(_position);
    if (const std::shared_ptr<Projectile> shot = projectile.lock()) ProjectileImpactSound::Play(*shot);
}

void ProjectileViz::CellHitCb(HexCell& _cell, bool _hitSomething) {
    if (oneCentralVizOnly) return;
    if (!_hitSomething && noFieldDamage && !(heatAdditional > 0.0f)) return;
    SpawnHit(_cell.Position());
}

void ProjectileViz::SpawnHit(Engine::Vector3 _fightPosition) {
    BattlefieldUI* hub = BattlefieldUI::Instance();
    if (hub == nullptr) return;
    const Engine::Vector3 place = isFake || damageUnitOnly ? position : _fightPosition;
    // The burst grows with the damage the shot carries: a drone's peck stays small, a missile's
    // blast fills its cell.
    const std::shared_ptr<Projectile> shot = projectile.lock();
    const float damage = shot != nullptr ? shot->Damages() : 0.0f;
    EffectRingViz* effect = hub->PlayImpact(place, PlayerStatus::TeamExtensions::GetTeamColor(team),
                                            std::clamp(0.7f + damage / 12.0f, 0.7f, 2.0f));
    instantiatedHitEffect = effect != nullptr
                                ? Engine::ObjectHandle<Engine::GameObject>(&effect->gameObject())
                                : Engine::ObjectHandle<Engine::GameObject>();
}

void ProjectileViz::Update() {
    if (parked) return;
    const float dt = Engine::Time::DeltaTime();
    if (isDeadAndWaitingForRemoval) {
        if (const std::shared_ptr<Projectile> shot = projectile.lock()) SetPosition(shot->Position());
        if (!HasPendingHitEffect()) ReallyRemoveProjectileViz();
        return;
    }
    if (isDying) {
        if (!fading) return;
        Engine::Vector3 direction = position - previousPosition;
        const float length = Distance(position, previousPosition);
        direction = length > 0.0f ? direction / length : Engine::Vector3{};
        previousPosition = position;
        SetPosition(position + direction * (fakeSpeed * dt));
        PushTrail();
        fadeElapsed += dt;
        SetAlpha(std::max(0.0f, 1.0f - fadeElapsed / FADE_OUT_DURATION));
        if (fadeElapsed >= FADE_OUT_DURATION) Die();
        return;
    }
    if (dt <= 0.0f) return;
    previousPosition = position;
    if (!isFake) {
        if (const std::shared_ptr<Projectile> shot = projectile.lock()) SetPosition(shot->Position());
        PushTrail();
        return;
    }
    const float remaining = DistanceToFakeTarget();
    const float step = fakeSpeed * dt;
    if (remaining <= step) {
        SetPosition(fakeTargetPosition);
    } else {
        SetPosition(position + (fakeTargetPosition - position) * (step / remaining));
    }
    PushTrail();
    if (DistanceToFakeTarget() < 0.0001f) StartDying();
}

}  // namespace Velmora::Fight
