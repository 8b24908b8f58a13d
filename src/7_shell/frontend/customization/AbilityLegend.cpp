/*
 * Counts how many of a battleship's officers boost each room or have each skill, and colours the
 * legend's tabs to match. Both legends work alike: CollectTabs, run from Awake, maps each room or
 * skill to its tab, and every update clears the counts, counts the officers again and then colours
 * the tabs.
 */
#include "7_shell/frontend/customization/AbilityLegend.h"

#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"

#include <vector>

namespace Velmora::Customization {

namespace {

using PlayerStatus::BattleshipRoom;

// None is listed but skipped by the count. All is tested like a room of its own, so one officer
// can add to its entry as well as to others.
constexpr BattleshipRoom ROOM_VALUES[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                          BattleshipRoom::Weapons, BattleshipRoom::None, BattleshipRoom::All};

}  // namespace

void LegendTab::ColorizeFromOfficerCount(int _count) const {
    Engine::UIImage* target = image.Get();
    if (target == nullptr) return;
    target->color = _count <= 0 ? initialColor : _count == 1 ? singleOfficerColor : multipleOfficersColor;
}

void AbilityLegend::CollectTabs() {
    std::vector<AbilityTab*> tabs;
    gameObject().GetComponentsInChildren(tabs, true);
    for (AbilityTab* tab : tabs) tabByRoom[tab->Room()] = Engine::ObjectHandle<AbilityTab>(tab);
}

bool AbilityLegend::UpdateFromBattleshipState(const PlayerStatus::BattleshipState& _state) {
    officerCountByRoom.clear();
    for (const auto& officer : _state.Officers()) {
        const Fight::OfficerDefinition* definition = officer != nullptr ? officer->GetDefinition() : nullptr;
        if (definition == nullptr) continue;
        for (BattleshipRoom room : ROOM_VALUES) {
            if (room == BattleshipRoom::None) continue;
            if (InfoPanels::OfficerAbilityExtension::IsBoostingRoom(definition->OfficerAbillity(), room))
                ++officerCountByRoom[room];
        }
    }
    bool overlap = false;
    // Walks the tabs, not the counts: two officers on a room without a tab make no overlap. A tab
    // that is gone is not coloured, yet its room still counts.
    for (const auto& [room, tab] : tabByRoom) {
        const int count = OfficerCount(room);
        if (const AbilityTab* target = tab.Get()) target->ColorizeFromOfficerCount(count);
        overlap = overlap || count > 1;
    }
    return overlap;
}

int AbilityLegend::OfficerCount(BattleshipRoom _room) const {
    // Looked up with find, so asking about a room nobody boosts gives 0 and adds no entry.
    const auto found = officerCountByRoom.find(_room);
    return found != officerCountByRoom.end() ? found->second : 0;
}

void SkillLegend::CollectTabs() {
    std::vector<SkillTab*> tabs;
    gameObject().GetComponentsInChildren(tabs, true);
    for (SkillTab* tab : tabs) tabBySkill[tab->Skill()] = Engine::ObjectHandle<SkillTab>(tab);
}

bool SkillLegend::UpdateFromBattleshipState(const PlayerStatus::BattleshipState& _state) {
    officerCountBySkill.clear();
    for (const auto& officer : _state.Officers()) {
        const Fight::OfficerDefinition* definition = officer != nullptr ? officer->GetDefinition() : nullptr;
        if (definition == nullptr) continue;
        // Adds one per entry of the list, so a skill listed twice in one definition would count
        // twice.
        for (Expedition::OfficerSkill skill : definition->Skills()) ++officerCountBySkill[skill];
    }
    bool overlap = false;
    for (const auto& [skill, tab] : tabBySkill) {
        const int count = OfficerCount(skill);
        if (const SkillTab* target = tab.Get()) target->ColorizeFromOfficerCount(count);
        overlap = overlap || count > 1;
    }
    return overlap;
}

int SkillLegend::OfficerCount(Expedition::OfficerSkill _skill) const {
    const auto found = officerCountBySkill.find(_skill);
    return found != officerCountBySkill.end() ? found->second : 0;
}

}  // namespace Velmora::Customization
