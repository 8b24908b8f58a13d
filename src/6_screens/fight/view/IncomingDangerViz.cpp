/*
 * Shows the countdown of an incoming danger on its cell and plays the impact when it strikes.
 * AttachTo subscribes to the danger and copies its place and times; after that Update polls it
 * each frame and redraws the ring from the copied values. The strike and removal callbacks, a
 * danger found expired and a missing battlefield all lead to Terminate. The flags attached,
 * dropped and reachedEnd carry the state between these paths, and a derived visual changes the
 * outcome by overriding the virtual steps.
 */
#include "6_screens/fight/view/IncomingDangerViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/IncomingDanger.h"
#include "4_game/fight/flow/Battlefield.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

constexpr Engine::Color DANGER_COLOR{1.0f, 0.42f, 0.18f, 1.0f};
constexpr Engine::Color IMPACT_COLOR{1.0f, 0.62f, 0.25f, 1.0f};

}  // namespace

// Only the template value is copied. The copy follows no danger, holds no subscriptions and has
// null shape pointers, which is why RefreshMarker checks the ring.
IncomingDangerViz::IncomingDangerViz(const IncomingDangerViz& _other)
    : Engine::ComponentOf<IncomingDangerViz>(_other), impactEffectTemplate(_other.impactEffectTemplate) {}

IncomingDangerViz::~IncomingDangerViz() = default;

IncomingDangerViz& IncomingDangerViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("IncomingDanger");
    auto& viz = object.AddComponent<IncomingDangerViz>();
    const float radius = 0.5f * FightViewStyle::Get().hexCell.radiusFactor;
    viz.area = &FightShapes::Outline(object, "Area", FightShapes::Hexagon(radius * 0.96f),
                                     FightShapes::Fill(0.22f), FightShapes::ORDER_CELL + 1);
    viz.area->color = DANGER_COLOR;
    viz.ring = &FightShapes::Outline(object, "Ring", FightShapes::Hexagon(radius * 0.9f),
                                     FightShapes::Stroke(FightViewStyle::Get().hexCell.outlineWidth * 1.6f),
                                     FightShapes::ORDER_PATH);
    viz.ring->color = DANGER_COLOR;
    // Room for the two subscriptions _Init makes: the strike and the removal.
    viz.subscriptions.reserve(2);
    return viz;
}

// Detach comes first so the old danger's callbacks can no longer reach this visual. The flags are
// set before _Init because overrides read attached and DangerExists there.
void IncomingDangerViz::AttachTo(const std::shared_ptr<IncomingDanger>& _danger) {
    Detach();
    danger = _danger;
    attached = _danger != nullptr;
    dropped = false;
    if (attached) _Init();
    _Refresh();
}

void IncomingDangerViz::Detach() {
    _Reset();
    danger.reset();
    attached = false;
}

// The temporary lock ends on return, so the pointer does not keep the danger alive; use it at once
// and do not store it.
IncomingDanger* IncomingDangerViz::GetIncomingDanger() const {
    return dropped ? nullptr : danger.lock().get();
}

bool IncomingDangerViz::DangerExists() const {
    return attached && !dropped && !reachedEnd;
}

// Copies all that is needed later, so the visual can still be drawn and play its impact after the
// model has let the danger go.
void IncomingDangerViz::_Init() {
    const std::shared_ptr<IncomingDanger> followed = danger.lock();
    if (followed == nullptr) return;
    // Both callbacks capture this, so the subscriptions must not outlive the visual; OnDestroy
    // clears them through Detach.
    subscriptions.push_back(
        followed->OnDangerApplied.Subscribe([this](IncomingDanger& _danger) { OnDangerAppliedCb(_danger); }));
    subscriptions.push_back(
        followed->OnRemove().Subscribe([this](IRemovableUpdatable&) { OnDangerRemovedCb(); }));
    totalLifeSpan = followed->TotalLifeSpan();
    lastTimeLeft = followed->TimeLeft();
    reachedEnd = followed->HasReachedEnd();
    dangerImpactTemplate = followed->ImpactDangerPrefab();
    // Without a cell the last known position is kept, which is the origin on a new visual.
    if (const HexCell* cell = followed->Cell()) cellPosition = cell->Position();
    transform().SetLocalPosition({cellPosition.x, cellPosition.y, 0.0f});
}

void IncomingDangerViz::_Refresh() {
    RefreshMarker();
}

void IncomingDangerViz::_Reset() {
    subscriptions.clear();
}

void IncomingDangerViz::ReadDanger() {
    if (!attached || dropped) return;
    const std::shared_ptr<IncomingDanger> followed = danger.lock();
    // The danger can also expire without the removal callback having run; the time last read then
    // stays as it was.
    if (followed == nullptr) {
        dropped = true;
        subscriptions.clear();
        return;
    }
    // Once set, the end is latched: a countdown that starts over does not bring the warning back.
    reachedEnd = reachedEnd || followed->HasReachedEnd();
    // An ended countdown reads its whole span again: it is shown as over.
    lastTimeLeft = reachedEnd ? 0.0f : followed->TimeLeft();
}

// Impacts are played before Terminate, while the object still stands. FightPosition is virtual, so
// a moving visual plays them where it is rather than on the cell.
void IncomingDangerViz::OnDangerAppliedCb(IncomingDanger& _danger) {
    reachedEnd = true;
    lastTimeLeft = 0.0f;
    if (_danger.IsRootDanger()) {
        if (!dangerImpactTemplate.empty()) PlayImpact(dangerImpactTemplate, FightPosition());
        if (!impactEffectTemplate.empty()) PlayImpact(impactEffectTemplate, FightPosition());
    }
    Terminate();
}

void IncomingDangerViz::OnDangerRemovedCb() {
    // The model lets go of the danger: what was read of it stays, the danger is not read again.
    dropped = true;
    reachedEnd = true;
    subscriptions.clear();
    Terminate();
}

void IncomingDangerViz::Terminate() {
    Destroy(gameObject());
}

// The id only decides whether an effect plays; the hub is given the position, the colour and the
// 1.5, not the template.
void IncomingDangerViz::PlayImpact(const std::string& _templateId, Engine::Vector3 _fightPosition) {
    if (GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _templateId) == nullptr) {
        Engine::PlatformLog::Assert("Unable to find impact prefab with id: " + _templateId);
        return;
    }
    if (BattlefieldUI* hub = BattlefieldUI::Instance()) hub->PlayEffect(_fightPosition, IMPACT_COLOR, 1.5f);
}

void IncomingDangerViz::RefreshMarker() {
    if (ring == nullptr) return;
    // The ring closes in from the cell's edge to a third of it as the countdown runs out.
    const float left = totalLifeSpan > 0.0f ? std::clamp(lastTimeLeft / totalLifeSpan, 0.0f, 1.0f) : 0.0f;
    const float scale = 0.35f + 0.65f * left;
    ring->transform().SetLocalScale({scale, scale, 1.0f});
    ring->color = FightShapes::WithAlpha(DANGER_COLOR, 0.55f + 0.45f * (1.0f - left));
}

void IncomingDangerViz::Update() {
    if (!Battlefield::HasInstance()) {
        // The fight is over: the holder outlives it, its warnings do not.
        Terminate();
        return;
    }
    // This must run before the test below, since it is what marks an expired danger as dropped.
    ReadDanger();
    if (dropped) {
        Terminate();
        return;
    }
    _Refresh();
}

void IncomingDangerViz::OnDestroy() {
    Detach();
}

}  // namespace Velmora::Fight
