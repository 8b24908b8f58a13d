/*
 * Shows a tower's charge as a ring that fills with its pulse timer, and plays a blast at each
 * pulse. Init restores the pooled state and subscribes to the pulse event, Update reads the
 * charge, and DestroyShip freezes the display until the next Init.
 */
#include "6_screens/fight/view/HcoEmpTowerViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/HcoSquadronViz.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/fight/model/HcoEmpTower.h"

#include <algorithm>

namespace Velmora::Fight {

HcoEmpTowerViz& HcoEmpTowerViz::Create(Engine::GameObject& _parent, float _hullSize) {
    auto& tower = CreateAs<HcoEmpTowerViz>(_parent, _hullSize);
    Engine::GameObject& ring = tower.gameObject().CreateChild("Charge");
    tower.chargeRing = &ring.AddComponent<Engine::VectorShapeRenderer>();
    // Start and end are both 90 degrees, so the ring begins empty; Update moves only the end.
    tower.chargeRing->Add(
        Engine::VectorShape::Arc({}, _hullSize * 1.6f, 90.0f, 90.0f, FightShapes::Stroke(_hullSize * 0.25f)));
    tower.chargeRing->sortingOrder = FightShapes::ORDER_SHIP + 1;
    tower.chargeRing->color = {0.55f, 0.75f, 1.0f, 0.9f};
    return tower;
}

// Null for a squadron that is not an EMP tower; callers then skip the charge and the pulse hook.
HcoEmpTower* HcoEmpTowerViz::GetHcoEmpTower() const {
    return dynamic_cast<HcoEmpTower*>(Squadron());
}

void HcoEmpTowerViz::Init(HcoSquadronViz& _squadronViz, Engine::Vector3 _offset,
                          SquadronFormationType _formationType, std::shared_ptr<VisualPool> _pool) {
    HcoSquadronShipViz::Init(_squadronViz, _offset, _formationType, std::move(_pool));
    // A tower back from its pool charges again.
    destroyed = false;
    chargeShown = 0.0f;
    blastCount = 0;
    if (chargeRing != nullptr) chargeRing->gameObject().SetActive(true);
    if (HcoEmpTower* tower = GetHcoEmpTower())
        blastHook = tower->OnEmpBlasted.Subscribe([this] { OnEmpBlastedCb(); });
}

void HcoEmpTowerViz::Reset() {
    HcoSquadronShipViz::Reset();
    // The handler captures this visual, so the hook is dropped when its use ends.
    blastHook.Reset();
}

void HcoEmpTowerViz::Update() {
    HcoSquadronShipViz::Update();
    const HcoEmpTower* tower = GetHcoEmpTower();
    if (tower == nullptr || destroyed) return;
    chargeShown = std::clamp(tower->ChargingPercent(), 0.0f, 1.0f);
    if (animator != nullptr) animator->Play(CHARGING_STATE, 0, chargeShown);
    if (chargeRing != nullptr) {
        // The end angle runs backwards from the top: a charge of 0.25 gives 0 degrees, a quarter
        // ring, and 1 gives -270, a full one.
        if (Engine::VectorShape* arc = chargeRing->ShapeAt(0)) arc->endAngle = 90.0f - 360.0f * chargeShown;
    }
}

void HcoEmpTowerViz::OnEmpBlastedCb() {
    ++blastCount;
    Engine::GameObject* parent = gameObject().Parent();
    if (empBlastPrefab != nullptr && parent != nullptr) {
        Engine::GameObject& blast = Instantiate(*empBlastPrefab, parent);
        // The copy shares the tower's parent, so the same local position puts it on the tower.
        blast.transform().SetLocalPosition(transform().LocalPosition());
    } else if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
        hub->PlayEffect(Position(), {0.55f, 0.75f, 1.0f, 1.0f}, 2.2f);
    }
}

void HcoEmpTowerViz::DestroyShip() {
    HcoSquadronShipViz::DestroyShip();
    // Makes Update return before it plays the charging state, which would otherwise replace the
    // death animation on the next frame.
    destroyed = true;
    if (animator != nullptr) animator->Play(DIE_STATE, 0, 0.0f);
    if (chargeRing != nullptr) chargeRing->gameObject().SetActive(false);
}

}  // namespace Velmora::Fight
