/*
 * Lays out nine skill cells and lights the ones an officer holds. Create builds the views, then
 * EnsureSkillsInitialized gathers them in skill value order; the later loops go through that list,
 * so nothing is lit or subscribed until it is filled. With an officer attached, _Init listens for
 * changes of the lent skills and for selected cells, and _Refresh reads skills, lent skills and
 * team and hands them to LoadSkills. LoadSkills is public and keeps no set, so a caller can also
 * show plain sets without an officer.
 */
#include "6_screens/infopanels/OfficerSkillsGrid.h"

#include "6_screens/infopanels/InjuredTagUi.h"
#include "6_screens/infopanels/SkillViz.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/UINavigationGroup.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>

namespace Velmora::InfoPanels {

using Expedition::OfficerSkill;

OfficerSkillsGrid& OfficerSkillsGrid::Create(Engine::GameObject& _parent, std::string _name,
                                             Engine::Vector2 _position, float _cellSize) {
    // The 8 units cover both the 2 before a cell and the 6 after it: a cell size of 22 gives a
    // step of 30, a root of 90 x 90 and cells starting at 2, 32 and 62.
    const float step = _cellSize + 8.0f;
    Engine::GameObject& root =
        Widgets::WidgetKit::TopLeft(_parent, std::move(_name), _position, {step * 3.0f, step * 3.0f});
    OfficerSkillsGrid& grid = root.AddComponent<OfficerSkillsGrid>();
    grid.background = &Widgets::WidgetKit::Image(root, {0, 0, 0, 0});
    // Display order, row by row. It must match the names below index for index, and it differs
    // from the value order used in EnsureSkillsInitialized.
    SkillViz** views[] = {&grid.piloting,   &grid.fight,       &grid.demolition,
                          &grid.persuasion, &grid.sharpSenses, &grid.discretion,
                          &grid.erudition,  &grid.hack,        &grid.engineering};
    const char* names[] = {"Piloting",   "Fight",     "Demolition", "Persuasion", "SharpSenses",
                           "Discretion", "Erudition", "Hack",       "Engineering"};
    // The remainder gives the column and the quotient the row: with cells of 22, index 5
    // (discretion) falls in column 2, row 1, at (62, 32).
    for (int i = 0; i < 9; ++i) {
        const Engine::Vector2 cell{2.0f + static_cast<float>(i % 3) * step,
                                   2.0f + static_cast<float>(i / 3) * step};
        *views[i] = &SkillViz::Create(root, names[i], cell, _cellSize);
    }
    // A quarter of the tag hangs over the right and top edges: for cells of 22 it measures 16.5
    // and sits at (77.625, -4.125).
    const float tag = _cellSize * 0.75f;
    grid.injuredTag =
        &InjuredTagUi::Create(root, "InjuredTag", {step * 3.0f - tag * 0.75f, -tag * 0.25f}, tag);
    // The nine views are set only by now; any attempt before this point returned without effect.
    grid.EnsureSkillsInitialized();
    return grid;
}

// Works once. An early return for a missing view leaves the flag unset, so a later call tries
// again.
void OfficerSkillsGrid::EnsureSkillsInitialized() {
    if (skillsInitialized) return;
    // Not before the nine views are given (a grid made in code gets them after it wakes).
    for (const SkillViz* view :
         {piloting, demolition, fight, hack, engineering, erudition, persuasion, sharpSenses, discretion})
        if (view == nullptr) return;
    // The index in this list is cast to the skill below, so a changed order would give cells
    // another skill's icon and state.
    existingSkills = {piloting,  demolition, fight,       hack,      engineering,
                      erudition, persuasion, sharpSenses, discretion};
    for (std::size_t i = 0; i < existingSkills.size(); ++i) {
        if (existingSkills[i] == nullptr) continue;
        const std::string icon(IconPaths::Skill(static_cast<OfficerSkill>(i)));
        existingSkills[i]->SetSkill(&icon, static_cast<OfficerSkill>(i));
    }
    skillsInitialized = true;
}

// A missing set counts as holding nothing. The two sets are tested separately: a skill found only
// in _additionalSkills is marked as bought but stays unlit, so it must be in _skills too to light
// up.
void OfficerSkillsGrid::LoadSkills(std::optional<std::span<const OfficerSkill>> _skills,
                                   std::optional<std::span<const OfficerSkill>> _additionalSkills,
                                   PlayerStatus::Team _team) {
    EnsureSkillsInitialized();
    // A skill held stands on the side's colour; the others on the plain skill ground, so that
    // every letter keeps its contrast.
    Engine::Color viewBackground = PlayerStatus::TeamExtensions::GetTeamColor(_team);
    viewBackground.a = HELD_SKILL_ALPHA;
    const Engine::Color offBackground = Widgets::Palette::Colors().PrecomputedSkillBackground();
    auto holds = [](const std::optional<std::span<const OfficerSkill>>& _set,
                    const std::optional<OfficerSkill>& _skill) {
        return _set.has_value() && _skill.has_value() &&
               std::find(_set->begin(), _set->end(), *_skill) != _set->end();
    };
    for (SkillViz* view : existingSkills) {
        if (view == nullptr) continue;
        const bool held = holds(_skills, view->OfficerSkill());
        view->SetInstantActiveState(held, held ? viewBackground : offBackground);
        view->SetBought(holds(_additionalSkills, view->OfficerSkill()));
    }
    if (background != nullptr) background->color = PlayerStatus::TeamExtensions::GetTeamBgColor(_team);
    // Comes after the cells have their new states; a hidden or disabled grid leaves the selection
    // alone.
    if (Tools::PlatformOverride::IsSwitch() && navigationGroup != nullptr && IsActiveAndEnabled()) {
        navigationGroup->UpdateNavigation();
        navigationGroup->TrySelectItem();
    }
}

void OfficerSkillsGrid::HideToolTip() {
    for (SkillViz* view : existingSkills)
        if (view != nullptr) view->HideToolTip();
}

void OfficerSkillsGrid::_Init() {
    // Only an OfficerState offers the change event used here; another kind of officer is shown but
    // its lent skills are not followed.
    if (auto* officer = dynamic_cast<PlayerStatus::OfficerState*>(AttachedObject().get())) {
        additionalSkillsSubscription = officer->OnAdditionalSkillsChanged.Subscribe(
            [this](PlayerStatus::OfficerState&) { Refresh(true); });
    }
    // Must come before the loop: with an empty list no selection would be passed on to
    // OnSkillClicked.
    EnsureSkillsInitialized();
    // Dropping the old subscriptions keeps a repeated _Init from raising OnSkillClicked twice for
    // one selection.
    viewSubscriptions.clear();
    for (SkillViz* view : existingSkills) {
        if (view == nullptr) continue;
        viewSubscriptions.push_back(
            view->OnSelected.Subscribe([this](SkillViz& _view) { OnSkillClicked.Raise(_view); }));
    }
}

void OfficerSkillsGrid::_Refresh() {
    const std::shared_ptr<IOfficer>& officer = AttachedObject();
    if (officer == nullptr) return;
    std::optional<std::span<const OfficerSkill>> lent;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    // An OfficerState supplies both lent skills and team, another teamed officer only its team,
    // and anything else is drawn with no lent skills and team none.
    if (auto* state = dynamic_cast<PlayerStatus::OfficerState*>(officer.get())) {
        if (state->AdditionalSkills().has_value())
            lent = std::span<const OfficerSkill>(*state->AdditionalSkills());
        team = state->Team();
    } else if (auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(officer.get())) {
        team = teamed->Team();
    }
    LoadSkills(officer->Skills(), lent, team);
    if (injuredTag != nullptr) injuredTag->UpdateHealthStatus(officer.get());
}

// Health is polled here, as the grid subscribes to no health event. Without an officer the tag is
// handed null, whereas _Refresh returns before reaching it.
void OfficerSkillsGrid::Update() {
    AbstractAttachable::Update();
    if (injuredTag != nullptr) injuredTag->UpdateHealthStatus(AttachedObject().get());
}

// Only the subscriptions go; the cells keep their skills, so the next officer needs no new setup.
void OfficerSkillsGrid::_Reset() {
    additionalSkillsSubscription = {};
    viewSubscriptions.clear();
}

}  // namespace Velmora::InfoPanels
