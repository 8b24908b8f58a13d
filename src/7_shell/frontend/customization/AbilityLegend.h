#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/OfficerSkill.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "5_kit/widgets/Palette.h"

#include <map>

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Customization {

// One tab of a legend: coloured by how many of the battleship's officers count for it (its
// initial colour for none, one colour for one officer, another for two or more).
class LegendTab {
public:
    Engine::ObjectHandle<Engine::UIImage> image;
    Engine::Color initialColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color singleOfficerColor = Widgets::Palette::ACCENT;
    Engine::Color multipleOfficersColor = Widgets::Palette::WARNING;

    void ColorizeFromOfficerCount(int _count) const;
};

// A tab per battleship room.
class AbilityTab : public Engine::ComponentOf<AbilityTab>, public LegendTab {
public:
    AbilityTab() = default;
    AbilityTab(const AbilityTab& _other) : ComponentOf(_other), LegendTab(_other), room(_other.room) {}
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    PlayerStatus::BattleshipRoom Room() const { return room; }
};

// A tab per officer skill.
class SkillTab : public Engine::ComponentOf<SkillTab>, public LegendTab {
public:
    SkillTab() = default;
    SkillTab(const SkillTab& _other) : ComponentOf(_other), LegendTab(_other), skill(_other.skill) {}
    Expedition::OfficerSkill skill = Expedition::OfficerSkill::Piloting;
    Expedition::OfficerSkill Skill() const { return skill; }
};

// The officer window's legend of rooms: how many officers boost each room, and whether two or more
// officers boost the same one.
class AbilityLegend : public Engine::ComponentOf<AbilityLegend> {
public:
    AbilityLegend() = default;
    AbilityLegend(const AbilityLegend& _other) : ComponentOf(_other) {}

    // Enters every tab below, inactive ones too; a later tab of the same room replaces an earlier.
    void CollectTabs();
    // True when a room counts more than one officer.
    bool UpdateFromBattleshipState(const PlayerStatus::BattleshipState& _state);
    int OfficerCount(PlayerStatus::BattleshipRoom _room) const;

protected:
    void Awake() override { CollectTabs(); }

private:
    std::map<PlayerStatus::BattleshipRoom, Engine::ObjectHandle<AbilityTab>> tabByRoom;
    std::map<PlayerStatus::BattleshipRoom, int> officerCountByRoom;
};

// The officer window's legend of skills: how many officers have each skill.
class SkillLegend : public Engine::ComponentOf<SkillLegend> {
public:
    SkillLegend() = default;
    SkillLegend(const SkillLegend& _other) : ComponentOf(_other) {}

    void CollectTabs();
    // True when a skill is held by more than one officer.
    bool UpdateFromBattleshipState(const PlayerStatus::BattleshipState& _state);
    int OfficerCount(Expedition::OfficerSkill _skill) const;

protected:
    void Awake() override { CollectTabs(); }

private:
    std::map<Expedition::OfficerSkill, Engine::ObjectHandle<SkillTab>> tabBySkill;
    std::map<Expedition::OfficerSkill, int> officerCountBySkill;
};

}  // namespace Velmora::Customization
