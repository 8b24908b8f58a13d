#pragma once

#include "1_foundation/ui/ListItemButtonUI.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>

namespace Velmora {
class ShopItem;
}

namespace Velmora::PlayerStatus {
class BattleshipLife;
}

namespace Velmora::Exploration {

// A station service's buy button, showing one shop entry: usable while the entry has stock, the
// player can pay its price and the battleship needs it (a wrecked squadron for a squadron repair,
// an injured officer for a heal, a broken hull part for a hull repair). It follows the player's
// scrap, the entry's stock and the hull's life. Its user attaches the entry.
class ExplorationPOIStationButton : public UI::ListItemButtonUI {
public:
    ExplorationPOIStationButton() = default;
    ExplorationPOIStationButton(const ExplorationPOIStationButton& _other) : ListItemButtonUI(_other) {}
    ~ExplorationPOIStationButton() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExplorationPOIStationButton>(*this);
    }

    ShopItem* Item() const;

    bool IsActive() override;
    void UpdateButtonAppearance() override;

    void AdjustToStock(int _stock);
    void AdjustToBattleshipLife(PlayerStatus::BattleshipLife& _life, float _amount);
    void OnScrapChangedCb(int _scrap, int _delta);

protected:
    void _Init() override;
    void _Reset() override;

private:
    Engine::Subscription scrapChanged;
    Engine::Subscription stockChanged;
    Engine::Subscription lifeChanged;
};

// The resale variant: always usable, it shows what the entry sells back for (repairs and heals
// keep their own info) and no sub text.
class ExplorationPOIStationResaleButton : public ExplorationPOIStationButton {
public:
    ExplorationPOIStationResaleButton() = default;
    ExplorationPOIStationResaleButton(const ExplorationPOIStationResaleButton& _other)
        : ExplorationPOIStationButton(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExplorationPOIStationResaleButton>(*this);
    }

    bool IsActive() override { return true; }
    void UpdateButtonAppearance() override;
};

}  // namespace Velmora::Exploration
