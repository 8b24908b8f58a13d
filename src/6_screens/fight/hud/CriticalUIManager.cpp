/*
 * Turns the battleship's critical events into queued widget animations and a warning sign. The
 * event handlers only record: an added critical goes into a queue of weak pointers, and Update
 * takes entries off its front and starts the animation of the widget that matches by critical type
 * and room. BuildWidgets has to run before Init, because Init binds only the widgets that already
 * exist. The sign bypasses the queue and follows the battleship's critical count as soon as an
 * event arrives.
 */
#include "6_screens/fight/hud/CriticalUIManager.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"
#include "6_screens/fight/hud/RoomUI.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/CriticalEffect.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <algorithm>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

namespace {

std::string TypeName(CriticalEffectType _type) {
    switch (_type) {
        case CriticalEffectType::damages:
            return "damages";
        case CriticalEffectType::breach:
            return "breach";
        case CriticalEffectType::fire:
            return "fire";
    }
    return "?";
}

std::string RoomName(PlayerStatus::BattleshipRoom _room) {
    switch (_room) {
        case PlayerStatus::BattleshipRoom::Hull:
            return "Hull";
        case PlayerStatus::BattleshipRoom::Squadrons:
            return "Squadrons";
        case PlayerStatus::BattleshipRoom::Weapons:
            return "Weapons";
        default:
            return "None";
    }
}

}  // namespace

// The event handlers capture this, so the subscriptions are dropped before anything else, and the
// animations still held are stopped with the manager.
CriticalUIManager::~CriticalUIManager() {
    Unsubscribe();
    for (Engine::TweenHandle& tween : appearing) tween.Kill(false);
}

void CriticalUIManager::BuildWidgets(const std::array<RoomUI*, 3>& _rooms) {
    // The widgets are made once: a later call finds the list filled and keeps the first set.
    if (!widgets.empty()) return;
    for (RoomUI* room : _rooms) {
        if (room == nullptr) continue;
        // The offset restarts for each room, so every holder gets its own row from its left edge:
        // with a widget size of 30, the three would stand at 0, 34 and 68.
        float x = 0.0f;
        for (CriticalEffectType type :
             {CriticalEffectType::damages, CriticalEffectType::breach, CriticalEffectType::fire}) {
            Engine::GameObject& object =
                WidgetKit::Rect(room->CriticalHolder(), "Critical", {0, 1}, {0, 1},
                                {PlayerCriticalEffectUI::SIZE, PlayerCriticalEffectUI::SIZE}, {x, 0}, {0, 1});
            auto& widget = object.AddComponent<PlayerCriticalEffectUI>();
            widget.Build(type, room->Room(), false);
            widgets.push_back(&widget);
            x += PlayerCriticalEffectUI::SIZE + 4.0f;
        }
    }
    criticalSign = &WidgetKit::Rect(gameObject(), "CriticalSign", {0, 1}, {0, 1}, {24, 24}, {0, 0}, {0, 1});
    WidgetKit::Image(*criticalSign, Palette::Colors().DefaultDanger());
    WidgetKit::Text(*criticalSign, "!", 18, Palette::SPACE);
    criticalSign->SetActive(false);
}

void CriticalUIManager::AddCritical() {
    if (const std::shared_ptr<BattleshipStateForFight> watched = battleship.lock())
        watched->TryAddRandomCriticalEffect();
}

// Rebinds the manager to a battleship. A null one is accepted: it leaves the manager without
// subscriptions, with team none, and passes the null on to the widgets.
void CriticalUIManager::Init(std::shared_ptr<BattleshipStateForFight> _battleship) {
    Unsubscribe();
    battleship = _battleship;
    team = _battleship ? _battleship->Team() : PlayerStatus::Team::none;
    if (_battleship) {
        subscriptions[0] = _battleship->OnCriticalAdded.Subscribe(
            [this](BattleshipStateForFight&, CriticalEffect& _effect) { OnCriticalAddedCb(_effect); });
        subscriptions[1] = _battleship->OnCriticalRemoved.Subscribe(
            [this](BattleshipStateForFight&, CriticalEffect&) { OnCriticalRemovedCb(); });
    }
    for (PlayerCriticalEffectUI* widget : widgets) widget->Init(_battleship, team);
    if (criticalSign != nullptr) criticalSign->SetActive(false);
    appearing.reserve(8);
}

void CriticalUIManager::Unsubscribe() {
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
}

// The tweens are killed while their handles are still in the list, and the queue is emptied so
// that no critical of the ended fight starts an animation later.
void CriticalUIManager::CleanAfterFight() {
    for (Engine::TweenHandle& tween : appearing) tween.Kill(true);
    appearing.clear();
    queued.clear();
    Unsubscribe();
}

void CriticalUIManager::OnCriticalAddedCb(CriticalEffect& _effect) {
    const auto fight = battleship.lock();
    if (!fight) return;
    // The event hands over a plain reference while the queue needs a weak pointer, so the owning
    // pointer is found in the battleship's list by address. An effect that is not in that list is
    // not queued.
    for (const auto& effect : fight->CriticalEffects()) {
        if (effect.get() == &_effect) queued.push_back(effect);
    }
    if (fight->GetCriticalEffectCount() > 0 && criticalSign != nullptr) {
        // The sound marks the change from no sign to sign: a second critical that arrives while
        // the sign is up stays silent.
        if (!criticalSign->ActiveSelf())
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_Critic_State_In);
        criticalSign->SetActive(true);
    }
}

void CriticalUIManager::OnCriticalRemovedCb() {
    const auto fight = battleship.lock();
    // Removing one of several criticals changes nothing; the sign goes only when the count is down
    // to zero.
    if (!fight || fight->GetCriticalEffectCount() > 0 || criticalSign == nullptr) return;
    criticalSign->SetActive(false);
    // The closing sound belongs to a running fight. In any other fight state, or without a
    // battlefield, the sign disappears silently.
    if (Battlefield* field = Battlefield::Instance();
        field != nullptr && field->CurrentFightState() == Battlefield::FightState::InProgress) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_Critic_State_Out);
    }
}

PlayerCriticalEffectUI* CriticalUIManager::WidgetFor(const CriticalEffect& _effect) const {
    for (PlayerCriticalEffectUI* widget : widgets) {
        if (widget->CriticalType() == _effect.Type() && widget->BattleshipRoom() == _effect.Room())
            return widget;
    }
    return nullptr;
}

bool CriticalUIManager::CriticalSignShown() const {
    return criticalSign != nullptr && criticalSign->ActiveSelf();
}

void CriticalUIManager::Update() {
    const double now = Engine::Time::RealtimeSinceStartup();
    if (queued.empty()) return;
    // A negative start time means that nothing has appeared yet, so the first critical plays at
    // once. After a start at 10.0 s, the next one still waits at exactly 10.5 s and goes on the
    // first frame past it.
    if (lastAppearingStartedAt >= 0.0 && now - lastAppearingStartedAt <= DELAY_BETWEEN_CRITICUI_APPARITION)
        return;
    const std::shared_ptr<CriticalEffect> effect = queued.front().lock();
    // The entry leaves the queue before the checks, so a critical that has already expired cannot
    // block those behind it. Since the start time is left alone in that case, the next entry can
    // be tried on the following frame without the delay.
    queued.pop_front();
    if (Battlefield::Instance() == nullptr || !effect) return;
    PlayerCriticalEffectUI* widget = WidgetFor(*effect);
    if (widget == nullptr) {
        Engine::PlatformLog::Assert("criticalEffectUI not found for " + TypeName(effect->Type()) + " " +
                                    RoomName(effect->Room()));
        return;
    }
    Engine::TweenHandle sequence = widget->BuildApearingSequence();
    sequence.Play();
    // Finished animations are pruned whenever a new one starts, which keeps the list down to the
    // handles that CleanAfterFight and the destructor may still have to kill.
    appearing.erase(std::remove_if(appearing.begin(), appearing.end(),
                                   [](const Engine::TweenHandle& _tween) { return !_tween.IsActive(); }),
                    appearing.end());
    appearing.push_back(sequence);
    lastAppearingStartedAt = now;
    ++appearancesStarted;
}

}  // namespace Velmora::Fight
