/*
 * Keeps a station service's button in step with the run: _Init subscribes to the state the button
 * depends on, and each change ends in UpdateButtonAppearance. The values an event carries are
 * ignored, and IsActive reads the current state afresh on every call, so no cached answer can go
 * stale. The resale variant reuses this path and rewrites the texts afterwards.
 */
#include "6_screens/exploration/view/ExplorationPOIStationButton.h"

#include "2_rules/exploration/ShopItem.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIText.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <string>

namespace Velmora::Exploration {

namespace {

PlayerStatus::BattleshipState* StationShip() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

}  // namespace

ExplorationPOIStationButton::~ExplorationPOIStationButton() = default;

// Null both when nothing is attached and when the attached list item is not a ShopItem, so callers
// test the result.
ShopItem* ExplorationPOIStationButton::Item() const {
    return dynamic_cast<ShopItem*>(ListItem().get());
}

// Each source is optional, and a missing one leaves its subscription empty. The entry has to be
// attached by the time Item() is read here, or its stock changes are not followed.
void ExplorationPOIStationButton::_Init() {
    ListItemButtonUI::_Init();
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        scrapChanged = player->OnScrapChanged.Subscribe(
            [this](int _scrap, int _delta) { OnScrapChangedCb(_scrap, _delta); });
    if (ShopItem* item = Item())
        stockChanged = item->OnStockChanged().Subscribe([this](int _stock) { AdjustToStock(_stock); });
    if (PlayerStatus::BattleshipState* ship = StationShip();
        ship != nullptr && ship->BattleshipLife() != nullptr)
        lifeChanged = ship->BattleshipLife()->OnLifeChange.Subscribe(
            [this](PlayerStatus::BattleshipLife& _life, float _amount) {
                AdjustToBattleshipLife(_life, _amount);
            });
}

// The callbacks capture this button, so they are dropped here along with the base's own state.
void ExplorationPOIStationButton::_Reset() {
    ListItemButtonUI::_Reset();
    scrapChanged.Reset();
    lifeChanged.Reset();
    stockChanged.Reset();
}

void ExplorationPOIStationButton::AdjustToStock(int) {
    UpdateButtonAppearance();
}

void ExplorationPOIStationButton::AdjustToBattleshipLife(PlayerStatus::BattleshipLife&, float) {
    UpdateButtonAppearance();
}

void ExplorationPOIStationButton::OnScrapChangedCb(int, int) {
    UpdateButtonAppearance();
}

bool ExplorationPOIStationButton::IsActive() {
    const ShopItem* item = Item();
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const PlayerStatus::BattleshipState* ship = StationShip();
    // Stock and price come before need: a damaged hull does not enable a repair whose stock is 0.
    if (item == nullptr || player == nullptr || item->Stock() <= 0 || !player->CanPayScrap(item->Price()))
        return false;
    switch (item->Type()) {
        case ShopItemType::SquadronRepair:
            return ship != nullptr && ship->HasDamagedSquadrons();
        case ShopItemType::OfficerHeal:
            return ship != nullptr && ship->HasDamagedOfficers();
        case ShopItemType::BattleshipRepair:
            return ship != nullptr && ship->HasDamagedHull();
        // Other entry types meet no need of the ship, so stock and price alone decide, even
        // without a ship.
        default:
            return true;
    }
}

void ExplorationPOIStationButton::UpdateButtonAppearance() {
    ListItemButtonUI::UpdateButtonAppearance();
    // Set after the base update, so the marker ends up on whether or not the button is usable.
    if (Engine::GameObject* marker = scrap.Get()) marker->SetActive(true);
}

void ExplorationPOIStationResaleButton::UpdateButtonAppearance() {
    // Runs first so that the texts written below are the last ones set.
    ExplorationPOIStationButton::UpdateButtonAppearance();
    const ShopItem* item = Item();
    if (item == nullptr) return;
    const bool repairOrHeal =
        item->Type() == ShopItemType::SquadronRepair || item->Type() == ShopItemType::OfficerHeal;
    if (Engine::UIText* info = infoText.Get(); info != nullptr && !repairOrHeal)
        info->SetText(std::to_string(item->ResalePrice()));
    if (Engine::UIText* sub = subText.Get()) sub->SetText("");
}

}  // namespace Velmora::Exploration
