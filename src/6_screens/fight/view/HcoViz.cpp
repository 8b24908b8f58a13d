/*
 * Gives one battlefield unit its scene object and keeps it in step with the unit. Create picks the
 * class, builds the shapes and attaches the unit; from then on Update copies the unit's position
 * and refreshes the shield each frame. The unit is held weakly, so the methods lock it before use.
 * Its removal event ends in Remove, which plays the effect, detaches and destroys the object.
 */
#include "6_screens/fight/view/HcoViz.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/HcoBattleshipPartViz.h"
#include "6_screens/fight/view/ShieldViz.h"

#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"

namespace Velmora::Fight {

HcoViz::~HcoViz() = default;

// Build runs before AttachTo because _Init binds the shield only if it already exists. Without a
// unit the object gets no shapes and stays detached, so Update does nothing.
HcoViz& HcoViz::Create(Engine::GameObject& _parent, const std::shared_ptr<HexCellObject>& _hco) {
    Engine::GameObject& object = _parent.CreateChild(
        _hco ? HexCellObject::KeyToPrefabVizKey(_hco->HcoTypeKey()) : std::string("hco-viz"));
    HcoViz* viz = nullptr;
    if (_hco && _hco->Kind() == HexCellObjectKind::BattleshipPart) {
        viz = &object.AddComponent<HcoBattleshipPartViz>();
    } else {
        viz = &object.AddComponent<HcoViz>();
    }
    if (_hco) viz->Build(object, *_hco);
    viz->AttachTo(_hco);
    return *viz;
}

void HcoViz::Build(Engine::GameObject& _self, const HexCellObject& _hco) {
    const FightViewStyle::UnitShape& shape = FightViewStyle::Get().unit;
    // A unit that doesn't take up its cell's space is drawn at 70% of the style's radius.
    const float radius = shape.radius * (_hco.IsTakingSpace() ? 1.0f : 0.7f);
    body =
        &FightShapes::Outline(_self, "Body", FightShapes::Polygon(shape.sides, radius),
                              FightShapes::FillAndStroke(0.35f, shape.outlineWidth), FightShapes::ORDER_UNIT);
    body->color = PlayerStatus::TeamExtensions::GetTeamColor(_hco.GetVisualTeam());
    shieldViz = &ShieldViz::Create(_self, FightViewStyle::Get().shield.radius);
    childrenToIgnoreForOutline.push_back(&shieldViz->gameObject());
}

void HcoViz::AttachTo(const std::shared_ptr<HexCellObject>& _hco) {
    // The old unit's hook and shield binding go before hco is overwritten.
    Detach();
    hco = _hco;
    attached = _hco != nullptr;
    if (!attached) return;
    _Init();
    _Refresh();
}

void HcoViz::Detach() {
    // The flag makes a second call harmless to _Reset: Remove detaches, and OnDestroy detaches
    // again later.
    if (attached) _Reset();
    attached = false;
    hco.reset();
}

void HcoViz::_Init() {
    const std::shared_ptr<HexCellObject> unit = hco.lock();
    if (unit == nullptr) return;
    removeHook = unit->OnRemove().Subscribe([this](IRemovableUpdatable&) { Remove(); });
    if (shieldViz != nullptr) shieldViz->Init(unit);
}

void HcoViz::_Refresh() {
    if (const std::shared_ptr<HexCellObject> unit = hco.lock()) {
        const Engine::Vector3 position = unit->Position();
        if (transform().LocalPosition() != position) transform().SetLocalPosition(position);
    }
}

void HcoViz::_Reset() {
    removeHook.Reset();
    if (shieldViz != nullptr) shieldViz->Release();
}

void HcoViz::Update() {
    if (!attached) return;
    _Refresh();
    if (shieldViz != nullptr) shieldViz->Refresh();
}

void HcoViz::OnDestroy() {
    Detach();
}

void HcoViz::Remove() {
    const Battlefield* battlefield = Battlefield::Instance();
    // Outside a fight in progress, units leave without an effect.
    if (battlefield != nullptr && battlefield->CurrentFightState() == Battlefield::FightState::InProgress &&
        hasRemoveEffect) {
        if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
            const HexCellObject* unit = hco.lock().get();
            // This has to come before Detach, which clears hco and with it the team the colour is
            // taken from. If the unit is already gone, the colour is that of Team::none.
            hub->PlayEffect(transform().LocalPosition(),
                            PlayerStatus::TeamExtensions::GetTeamColor(unit ? unit->GetVisualTeam()
                                                                            : PlayerStatus::Team::none));
        }
    }
    Detach();
    Destroy(gameObject());
}

bool HcoViz::IsHovered() const {
    const std::shared_ptr<HexCellObject> unit = hco.lock();
    return unit != nullptr && unit->Hovered();
}

void HcoViz::SetHovered(bool _hovered) {
    if (const std::shared_ptr<HexCellObject> unit = hco.lock()) unit->SetHovered(_hovered);
}

}  // namespace Velmora::Fight
