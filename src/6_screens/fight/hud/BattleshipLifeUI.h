#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include "1_foundation/definitions/Team.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Tools::Internationalization {
class UITranslate;
}

namespace Velmora::PlayerStatus {
class BattleshipLife;
class BattleshipState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::Fight {

class BattleshipStateForFight;
class HullPartUI;

// The hull life gauge: one bar per hull part of a battleship, laid out in a row, the current part
// enlarged in a fight. It follows the hull's changes: bars move their cursors and colours, broken
// parts shrink to the broken look, the hit and heal sounds play for changes of a point or more,
// the shield bar shows its regeneration timer, and the player's hull becoming low asks the fight
// for its critical-hull notification once.
class BattleshipLifeUI : public Engine::ComponentOf<BattleshipLifeUI> {
public:
    static constexpr int MAX_BARS = 8;
    static constexpr float BAR_SPACING = 4.0f;
    // The critical hull label: its height, and its distance from the last bar.
    static constexpr float LOW_LIFE_HEIGHT = 18.0f;
    static constexpr float LOW_LIFE_GAP = 8.0f;
    // Around the label on its plate, both sides together.
    static constexpr float LOW_LIFE_PADDING = 12.0f;
    static constexpr std::string_view LOW_LIFE_KEY = "velx.fight.hud.hullCritical";
    enum class LifeState { low = 0, high = 1 };

    Engine::Event<HullPartUI&> OnHullPartUIUpdated;

    BattleshipLifeUI() = default;
    BattleshipLifeUI(const BattleshipLifeUI& _other) : ComponentOf<BattleshipLifeUI>(_other) {}
    ~BattleshipLifeUI() override;

    void Init(std::shared_ptr<PlayerStatus::BattleshipState> _state, PlayerStatus::Team _team);
    void RefreshHullPartsLife();
    void Reset();
    bool IsEnemyLife() const { return team == PlayerStatus::Team::enemy; }
    // The fight's battleship of this side, while a battlefield is up.
    const BattleshipStateForFight* FightBattleship() const;

    HullPartUI& Bar(int _index) const { return *bars[static_cast<std::size_t>(_index)]; }
    int ActiveBarCount() const;
    LifeState GetLifeState() const { return lifeState; }
    bool LowLifeWarningShown() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Reset(); }

private:
    void Build();
    void RefreshExistingBars();
    void RefreshArmoredBorders();
    void OnLifeChangeCb(PlayerStatus::BattleshipLife& _life, float _amount);
    void RefreshLowLife();

    std::shared_ptr<PlayerStatus::BattleshipState> state;
    PlayerStatus::BattleshipLife* life = nullptr;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    LifeState lifeState = LifeState::high;
    std::vector<HullPartUI*> bars;
    std::array<Engine::Subscription, 3> subscriptions;
    int partBrokenByTheHit = -1;  // the bar the change being told broke, -1 when none
    Engine::GameObject* lowLifeWarning = nullptr;
    Engine::UIText* lowLifeText = nullptr;
    Tools::Internationalization::UITranslate* lowLifeTranslate = nullptr;
    std::string lowLifeMeasuredText;  // the label's text the plate was last sized for
    // The bar that took the most recent counted change: its amount floats over it.
    HullPartUI* previousNonBrokenHullPart = nullptr;
};

}  // namespace Velmora::Fight
