#pragma once

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::TestSupport {

// A fight without the fight flow for the combat rules: a grid, a seeded randomizer, the texts asked
// for, what was registered (stepped by Step, removed when it asks), and switches for what each side's
// battleship answers.
class CombatGround : public IBattlefieldGround {
public:
    CombatGround(int _x, int _y) : grid(_x, _y, 0.5f), randomizer(1234) {
        Engine::Time::Reset();
        // The feedback texts are read from the shipped language packs.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        BattlefieldGround::SetInstance(this);
    }
    ~CombatGround() override {
        // The fight is cleaned up: every unit still on the grid leaves it, which lets go of the
        // units it watched and aimed at.
        weaponListeners.clear();
        stepped.clear();
        for (const std::shared_ptr<HexCell>& cell : grid.Cells()) {
            if (!cell) continue;
            const std::vector<HexCell::Occupant> occupants = cell->Occupants();
            for (const HexCell::Occupant& occupant : occupants) {
                if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get())) unit->CleanUponRemoval();
            }
        }
        BattlefieldGround::Reset();
        HcoSquadronFactory::Reset();
    }

    HexGrid& Grid() override { return grid; }
    Tools::SeededRandomizer& Randomizer() override { return randomizer; }
    float ActionBufferTime() const override { return configuration.ActionBufferTime(); }
    const FightConfiguration* FightConfig() const override { return &configuration; }
    // The fight reads every tuning from the battlefield: the configuration root's records' values.
    const Configuration* GameConfiguration() const override { return &gameConfiguration; }
    void RequireDisapearingText(Engine::Vector3, std::string_view _text, FeedbackColorType) override {
        texts.emplace_back(_text);
    }
    void RegisterHco(const std::shared_ptr<HexCellObject>& _unit) override { stepped.push_back(_unit); }
    void RegisterUpdatable(std::shared_ptr<IUpdatable> _updatable) override {
        stepped.push_back(std::move(_updatable));
    }
    bool HasBattleship(PlayerStatus::Team _team) const override {
        return std::find(battleships.begin(), battleships.end(), _team) != battleships.end();
    }
    bool BattleshipHasAuxiliarySystem(PlayerStatus::Team _team,
                                      PlayerStatus::AuxiliarySystemType _type) const override {
        return HasBattleship(_team) && std::find(systems.begin(), systems.end(), _type) != systems.end();
    }
    float BattleshipSquadronMaxLifeFactor(PlayerStatus::Team) const override { return squadronMaxLifeFactor; }
    float BattleshipWreckedLifeFactor(PlayerStatus::Team) const override { return wreckedLifeFactor; }
    HexCell* GetDeployCell(PlayerStatus::Team _team) override {
        return _team == PlayerStatus::Team::player ? playerDeployCell : nullptr;
    }
    void BattleshipTakeDamages(PlayerStatus::Team, float _amount, const IDamageSource*) override {
        battleshipDamage += _amount;
    }

    HexCell& Cell(int _x, int _y) { return *grid.GetCellAt(_x, _y); }
    // The shots of the unit's weapons are stepped with the rest, as the battlefield does.
    void ListenToWeapons(HexCellObject& _unit) {
        for (Weapon* weapon : {_unit.SkirmishWeapon(), _unit.RangedWeapon()}) {
            if (weapon == nullptr) continue;
            weaponListeners.push_back(weapon->OnProjectileCreated.Subscribe(
                [this](Weapon&, const std::shared_ptr<Projectile>& _shot) { stepped.push_back(_shot); }));
        }
    }
    template <typename T>
    std::shared_ptr<T> Place(std::shared_ptr<T> _unit, int _x, int _y) {
        _unit->SetPosition(Cell(_x, _y));
        return _unit;
    }
    // Steps everything registered by frames of `_frame` seconds of game and real time.
    void Step(float _seconds, float _frame = 1.0f / 60.0f) {
        for (float t = 0.0f; t < _seconds - 1e-6f; t += _frame) {
            Engine::Time::BeginFrame(_frame, _frame);
            const std::vector<std::shared_ptr<IUpdatable>> pass = stepped;
            for (const auto& item : pass) item->Update(_frame);
            for (const auto& item : pass) {
                auto* removable = dynamic_cast<IRemovableUpdatable*>(item.get());
                if (removable != nullptr && removable->ShouldBeRemoved()) {
                    std::erase(stepped, item);
                    removable->CleanUponRemoval();
                }
            }
        }
    }
    bool Shown(std::string_view _key) const {
        return std::find(texts.begin(), texts.end(), _key) != texts.end();
    }

    HexGrid grid;
    Tools::SeededRandomizer randomizer;
    FightConfiguration configuration;
    Configuration gameConfiguration;
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<IUpdatable>> stepped;
    std::vector<PlayerStatus::Team> battleships;
    std::vector<PlayerStatus::AuxiliarySystemType> systems;
    float battleshipDamage = 0.0f;
    float squadronMaxLifeFactor = 1.0f;
    float wreckedLifeFactor = 1.0f;
    HexCell* playerDeployCell = nullptr;
    std::vector<Engine::Subscription> weaponListeners;
};

// A squadron definition read from a JSON text; a field the reader rejects fails the test.
inline std::shared_ptr<const SquadronDefinition> SquadronFromJson(std::string_view _text) {
    auto definition = std::make_shared<SquadronDefinition>();
    std::string error;
    const auto json = Engine::ParseJson(_text, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    if (!json) return definition;
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *definition, &errors))
        << ::testing::PrintToString(errors);
    return definition;
}

// A plain unit with some life and shield charges.
inline std::shared_ptr<HexCellObject> MakeTarget(PlayerStatus::Team _team, float _life,
                                                 float _shield = 0.0f) {
    auto unit = std::make_shared<HexCellObject>(_team, "target");
    unit->SetLifeMax(_life);
    unit->SetLife(_life);
    unit->SetMaxShield(_shield);
    unit->SetCurrentShield(_shield);
    return unit;
}

}  // namespace Velmora::Fight::TestSupport
