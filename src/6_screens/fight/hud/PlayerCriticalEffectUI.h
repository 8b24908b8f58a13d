#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/Team.h"
#include "2_rules/playerstatus/CriticalEffectType.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class BattleshipStateForFight;
class CriticalEffect;

// The widget of one critical-effect type in one room of a battleship: hidden while the room has no
// critical of its type, otherwise the type's badge, its icon, with the first critical's timer and a
// pip for every further one. Clicks report the first critical; on desktop, the pointer over the
// widget shows that critical in the command centre's info popup, and leaving it hides the popup.
class PlayerCriticalEffectUI : public Engine::ComponentOf<PlayerCriticalEffectUI>,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler,
                               public Engine::IPointerClickHandler {
public:
    static constexpr float SIZE = 24.0f;
    // The kind's icon inside the badge.
    static constexpr float ICON_SIZE = 16.0f;

    Engine::Event<CriticalEffect*> OnCriticalClicked;

    PlayerCriticalEffectUI() = default;
    PlayerCriticalEffectUI(const PlayerCriticalEffectUI& _other)
        : ComponentOf<PlayerCriticalEffectUI>(_other) {}
    ~PlayerCriticalEffectUI() override;

    void Build(CriticalEffectType _type, PlayerStatus::BattleshipRoom _room, bool _isLabelDisplayed);
    void Init(std::shared_ptr<BattleshipStateForFight> _battleship, PlayerStatus::Team _team);
    void RefreshUIState();
    // A copy of the widget that grows, fades and flies back onto it; paused until started.
    Engine::TweenHandle BuildApearingSequence();

    bool ShouldBeVisible() const;
    CriticalEffect* FirstCriticalEffect() const;
    // The first critical as its battleship holds it, or none.
    std::shared_ptr<CriticalEffect> FirstCriticalEffectHandle() const;
    CriticalEffectType CriticalType() const { return criticalType; }
    PlayerStatus::BattleshipRoom BattleshipRoom() const { return battleshipRoom; }
    float Alpha() const { return alpha; }
    int ShownPipCount() const;
    int PipCount() const { return static_cast<int>(pips.size()); }
    float TimerFill() const;

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;

protected:
    void Update() override;

private:
    void RefreshCounters();

    std::weak_ptr<BattleshipStateForFight> battleship;
    CriticalEffectType criticalType = CriticalEffectType::damages;
    PlayerStatus::BattleshipRoom battleshipRoom = PlayerStatus::BattleshipRoom::Hull;
    PlayerStatus::Team team = PlayerStatus::Team::player;
    bool isLabelDisplayed = false;
    bool forceActive = false;
    int counterCount = 0;
    float alpha = 0.0f;
    Engine::Subscription removedSubscription;
    std::vector<Engine::GameObject*> pips;

    Engine::GameObject* content = nullptr;
    Engine::GameObject* counterHolder = nullptr;
    Engine::UIImage* timerImage = nullptr;
    Engine::UIText* label = nullptr;
};

}  // namespace Velmora::Fight
