#pragma once

#include "CombatGround.h"

#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/IBossSuperPower.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::TestSupport {

// A boss power that only counts what the charging turrets give it.
class CountingBossPower : public IBossSuperPower {
public:
    void ForceAdvance(float _deltaTime) override { advanced += _deltaTime; }
    float advanced = 0.0f;
};

// The combat ground with what abilities ask of a fight: the speed mode, the stolen scrap, the boss
// power, the docks, the effects and floating texts asked for, and the registry of units by class.
// The ability tuning comes as JSON over the built-in defaults; squadrons are made from small
// definitions found by id.
// An ability's number, as the unit's ability list keys it.
inline int AbilityId(HcoAbilityName _name) {
    return static_cast<int>(_name);
}

class AbilityGround : public CombatGround {
public:
    AbilityGround(int _x, int _y, std::string_view _abilitySettings = "{}") : CombatGround(_x, _y) {
        std::string error;
        const auto json = Engine::ParseJson("{\"hcoAbilities\": " + std::string(_abilitySettings) + "}",
                                            "settings", &error);
        EXPECT_TRUE(json.has_value()) << error;
        if (json) Engine::JsonRecord::FromJson(*json, configuration);
        HcoSquadronFactory::SetDefinitionLookup(
            [this](std::string_view _id) -> std::shared_ptr<const SquadronDefinition> {
                const auto it = definitions.find(std::string(_id));
                return it == definitions.end() ? nullptr : it->second;
            });
    }

    // The configuration root of the fight, from JSON (the officers' recycling tables, say).
    void SetGameConfiguration(std::string_view _json) {
        std::string error;
        const auto json = Engine::ParseJson(_json, "configuration", &error);
        ASSERT_TRUE(json.has_value()) << error;
        gameConfiguration = std::make_shared<Configuration>();
        Engine::JsonRecord::FromJson(*json, *gameConfiguration);
    }
    const Configuration* GameConfiguration() const override { return gameConfiguration.get(); }
    bool IsPlayingOrFastForward() const override { return playing; }
    void AddStolenScrapForPlayer(float _amount) override { stolenScrap += _amount; }
    IBossSuperPower* EnemyBossSuperPower() override { return bossPower; }
    void RequireEffect(std::string_view _effectId, Engine::Vector3) override {
        effects.emplace_back(_effectId);
    }
    void RequireDisapearingTextAndIcon(Engine::Vector3, std::string_view _text, std::string_view,
                                       FeedbackColorType, const void*) override {
        texts.emplace_back(_text);
    }
    void ForceUndock(PlayerStatus::Team _team, HexCellObject& _unit, bool _lockDock) override {
        undocked.push_back({_team, &_unit, _lockDock});
    }
    void ReplaceHcoOnDock(PlayerStatus::Team, HexCellObject& _removed, HexCellObject& _replacement) override {
        replaced.push_back({&_removed, &_replacement});
    }
    void FillWithUnits(std::vector<std::shared_ptr<HexCellObject>>& _out, PlayerStatus::Team _team,
                       const FightObjectClass& _class) const override {
        for (const auto& item : stepped) {
            auto unit = std::dynamic_pointer_cast<HexCellObject>(item);
            if (unit && unit->Team() == _team && unit->ObjectClass().IsA(_class)) _out.push_back(unit);
        }
    }

    // A squadron definition of that kind, tier and abilities, life 100 and speed 1; an armed one
    // has a melee gun of one shot a second for 1 damage.
    std::shared_ptr<const SquadronDefinition> Define(const std::string& _id, SquadronType _type, int _tier,
                                                     std::vector<int> _abilities = {}, bool _armed = false) {
        Engine::Json json = {
            {"id", _id},  {"tags", {"tier=" + std::to_string(_tier)}}, {"life", 100},
            {"speed", 1}, {"type", static_cast<int>(_type)},           {"abilities", _abilities}};
        if (_armed) {
            json["skirmishWeapon"] = {
                {"projectileCount", 1},
                {"fireBySeconds", 1.0},
                {"range", 1},
                {"projectileData", {{"damages", 1.0}, {"speed", 50.0}, {"gabarit", {{{"x", 0}, {"y", 0}}}}}}};
        }
        auto definition = std::make_shared<SquadronDefinition>();
        Engine::JsonRecord::FromJson(json, *definition);
        definitions[_id] = definition;
        return definition;
    }
    // A squadron of a fresh definition, placed and registered.
    std::shared_ptr<HcoSquadron> Squadron(PlayerStatus::Team _team, int _x, int _y,
                                          std::vector<int> _abilities = {},
                                          SquadronType _type = SquadronType::fighter, int _tier = 1,
                                          bool _armed = false) {
        const std::string id = "squadron-" + std::to_string(definitions.size());
        Define(id, _type, _tier, std::move(_abilities), _armed);
        return HcoSquadronFactory::CreateFromDefinition(_team, Cell(_x, _y), id);
    }
    std::shared_ptr<HcoBattleshipPart> Part(PlayerStatus::Team _team, int _x, int _y) {
        auto part =
            Place(std::make_shared<HcoBattleshipPart>(_team, PlayerStatus::BattleshipRoom::Hull), _x, _y);
        part->SetLifeMax(1000.0f);
        part->SetLife(1000.0f);
        stepped.push_back(part);
        if (std::find(battleships.begin(), battleships.end(), _team) == battleships.end())
            battleships.push_back(_team);
        return part;
    }
    int Count(std::string_view _effect) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), _effect));
    }

    struct Undock {
        PlayerStatus::Team team;
        HexCellObject* unit;
        bool lockDock;
    };
    std::shared_ptr<Configuration> gameConfiguration = std::make_shared<Configuration>();
    bool playing = true;
    float stolenScrap = 0.0f;
    IBossSuperPower* bossPower = nullptr;
    std::vector<std::string> effects;
    std::vector<Undock> undocked;
    std::vector<std::pair<HexCellObject*, HexCellObject*>> replaced;
    std::map<std::string, std::shared_ptr<const SquadronDefinition>> definitions;
};

}  // namespace Velmora::Fight::TestSupport
