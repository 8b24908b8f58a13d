/*
 * Keeps one room's header in step with the battleship it is attached to. Build creates the header
 * and must run before AttachTo, which uses it unchecked. AttachTo subscribes to room state and
 * hover events; these carry a room, and those for other rooms are ignored. The critical effects
 * themselves are read from the fight's battleship, found through the Battlefield by team, and not
 * from the attached state.
 */
#include "fight/hud/RoomUI.h"

#include "fight/hud/HudDraw.h"
#include "fight/hud/RoomHeaderUI.h"

#include "fight/flow/Battlefield.h"
#include "fight/flow/IFightBattleship.h"

#include "engine/GameObject.h"
#include "playerstatus/BattleshipState.h"

namespace Velmora::Fight {

using PlayerStatus::BattleshipRoom;

namespace {

const IFightBattleship* FightBattleshipOf(const PlayerStatus::BattleshipState* _state) {
    Battlefield* battlefield = Battlefield::Instance();
    // Without a battlefield or an attached state there is no battleship to ask, and callers then
    // treat the room as having no effects.
    if (battlefield == nullptr || _state == nullptr) return nullptr;
    return dynamic_cast<const IFightBattleship*>(battlefield->GetBattleship(_state->Team()));
}

}  // namespace

void RoomUI::Build(BattleshipRoom _room) {
    room = _room;
    // A second call must not add another header and holder to the object.
    if (headerUI != nullptr) return;
    Engine::GameObject& header =
        HudDraw::Rect(gameObject(), "Header", {0, 1}, {1, 1}, {0, 24}, {0, 0}, {0.5f, 1});
    headerUI = &header.AddComponent<RoomHeaderUI>();
    headerUI->Build(_room);
    criticalHolder = &HudDraw::Rect(gameObject(), "Criticals", {1, 1}, {1, 1}, {72, 24}, {8, 0}, {0, 1});
}

void RoomUI::AttachTo(std::shared_ptr<PlayerStatus::BattleshipState> _state) {
    // Drops the previous battleship's subscriptions first, so its events can no longer reach this
    // widget.
    Detach();
    battleship = std::move(_state);
    headerUI->AttachTo(battleship);
    if (!battleship) return;
    subscriptions[0] = battleship->OnRoomStateChange.Subscribe([this](BattleshipRoom _room) {
        if (_room == room) RefreshState();
    });
    subscriptions[1] = battleship->OnRoomHoverChange.Subscribe([this](BattleshipRoom _room, bool _hovered) {
        if (_room != room) return;
        if (_hovered) {
            Highlight();
        } else {
            UnHighlight();
        }
    });
    // The events report changes only, so effects already present are picked up here.
    RefreshState();
}

void RoomUI::Detach() {
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    if (headerUI != nullptr) headerUI->Detach();
    battleship.reset();
}

bool RoomUI::HasCritical() const {
    const IFightBattleship* fight = FightBattleshipOf(battleship.get());
    if (fight == nullptr) return false;
    for (CriticalEffectType type :
         {CriticalEffectType::damages, CriticalEffectType::breach, CriticalEffectType::fire}) {
        if (fight->HasCriticalEffect(type, room)) return true;
    }
    return false;
}

bool RoomUI::IsDown() const {
    const IFightBattleship* fight = FightBattleshipOf(battleship.get());
    return fight != nullptr && fight->HasCriticalEffect(CriticalEffectType::damages, room);
}

void RoomUI::RefreshState() {
    // Damages also count in HasCritical, so IsDown has to be tested first or a room that is down
    // would show as critical.
    const RoomState state = IsDown()        ? RoomState::down
                            : HasCritical() ? RoomState::critical
                                            : RoomState::normal;
    headerUI->SetState(state);
}

void RoomUI::Highlight() {
    if (highlighted) return;
    highlighted = true;
    headerUI->Highlight();
}

void RoomUI::UnHighlight() {
    if (!highlighted) return;
    highlighted = false;
    headerUI->UnHighlight();
}

}  // namespace Velmora::Fight
