/*
 * Provides a unit, a damage source and a battlefield whose answers are set by the test, so that
 * grid and cell code can run without a real fight. The unit answers the model's questions from
 * public fields and keeps the hits and occupied cells it is told about. The battlefield registers
 * itself for global access when built and clears that registration when destroyed, so build it
 * before code that looks it up and keep one alive at a time.
 */
#pragma once

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IDamageSource.h"
#include "2_rules/fight/model/IHexCellObject.h"

#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Fight::Testing {

// A unit whose flags the test sets. Every hit it takes is recorded.
class FakeUnit : public IHexCellObject, public std::enable_shared_from_this<FakeUnit> {
public:
    explicit FakeUnit(PlayerStatus::Team _team = PlayerStatus::Team::enemy) : team(_team) {}

    PlayerStatus::Team Team() const override { return team; }
    Engine::Vector3 Position() const override { return position; }
    HexCellObjectKind Kind() const override { return kind; }
    bool IsTakingSpace() const override { return takingSpace; }
    bool IsBlocking() const override { return blocking; }
    bool IsVisible() const override { return visible; }
    bool IsArmoured() const override { return armoured; }
    bool AbsorbDamages() const override { return false; }
    bool CanBeAttacked() const override { return attackable; }
    bool HasAbility(HcoAbilityName _ability) const override { return abilities.contains(_ability); }
    float BaseSpeed() const override { return baseSpeed; }
    bool HasAPathToFollow() const override { return followingPath; }
    bool IsUnDeploying() const override { return undeploying; }
    HexCell* DestinationCell() const override { return destination; }
    std::optional<int> RangedWeaponRange() const override { return rangedRange; }
    std::shared_ptr<IHexCellObject> TryReceiveDamages(float _damages, const IDamageSource*) override {
        // Records the raw amount without looking at the armoured or attackable flags, then returns
        // the unit itself as the one that took the hit. The unit must already be owned by a
        // shared_ptr, or shared_from_this throws.
        hits.push_back(_damages);
        return shared_from_this();
    }
    TeamChangedEvent& OnTeamChanged() override { return teamChanged; }
    void AddOccupiedCell(HexCell& _cell) override { occupiedCells.push_back(&_cell); }
    // Erases every entry equal to this cell, so a cell added twice goes in one call; an absent
    // cell changes nothing.
    void RemoveOccupiedCell(HexCell& _cell) override { std::erase(occupiedCells, &_cell); }

    void ChangeTeam(PlayerStatus::Team _team) {
        // The team is switched before the event is raised, so listeners that ask the unit see the
        // new side and get the old one as argument. The event is raised even if the side stays the
        // same.
        const PlayerStatus::Team previous = team;
        team = _team;
        teamChanged.Raise(*this, previous);
    }
    // Stands on the cell and takes its centre as position.
    void StandOn(HexCell& _cell) {
        // Position is set first, so the cell meets a unit that is already in place. Nothing here
        // takes the unit off a cell it stood on before.
        position = _cell.Position();
        _cell.AddOccupant(shared_from_this());
    }

    // The defaults describe a visible, attackable enemy squadron that fills and blocks its cell; a
    // test changes only the flags it is about.
    PlayerStatus::Team team;
    Engine::Vector3 position;
    HexCellObjectKind kind = HexCellObjectKind::Squadron;
    bool takingSpace = true;
    bool blocking = true;
    bool visible = true;
    bool armoured = false;
    bool attackable = true;
    bool followingPath = false;
    bool undeploying = false;
    float baseSpeed = 1.0f;
    std::set<HcoAbilityName> abilities;
    HexCell* destination = nullptr;
    std::optional<int> rangedRange;
    std::vector<float> hits;
    std::vector<HexCell*> occupiedCells;

private:
    TeamChangedEvent teamChanged;
};

// A plain damage source.
class FakeDamageSource : public IDamageSource {
public:
    bool IsAbleToPierceArmor() const override { return piercing; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return false; }
    // A factor of 1 and an addition of 0 are neutral, leaving piercing as the one setting a test
    // varies.
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return false; }

    bool piercing = false;
};

// A battlefield around one grid that records the floating texts asked for; registered while it lives.
class FakeBattlefield : public IBattlefieldGround {
public:
    explicit FakeBattlefield(HexGrid& _grid, float _actionBufferTime = 0.2f)
        : grid(_grid), actionBufferTime(_actionBufferTime) {
        BattlefieldGround::SetInstance(this);
    }
    ~FakeBattlefield() override { BattlefieldGround::Reset(); }

    HexGrid& Grid() override { return grid; }
    Tools::SeededRandomizer& Randomizer() override { return randomizer; }
    float ActionBufferTime() const override { return actionBufferTime; }
    void RequireDisapearingText(Engine::Vector3, std::string_view _text, FeedbackColorType _color) override {
        // The view is copied into a string because its characters may be gone after the call.
        // Texts and colours grow together, so the same index in both belongs to one request.
        texts.emplace_back(_text);
        colors.push_back(_color);
    }

    HexGrid& grid;
    float actionBufferTime;
    // A fixed seed makes the draws repeat from run to run.
    Tools::SeededRandomizer randomizer{5};
    std::vector<std::string> texts;
    std::vector<FeedbackColorType> colors;
};

}  // namespace Velmora::Fight::Testing
