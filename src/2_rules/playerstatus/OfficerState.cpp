/*
 * Steps an officer from healthy to injured to dead and keeps its life in line with that condition.
 * Expedition damage and the fight's out-of-combat call both end in Hurt, which moves the
 * condition, takes the unit out of combat and may go on to Restore. Handlers can destroy the
 * officer midway, so these paths check the lifetime token before touching members again. Skills
 * are held as two lists, own and lent, searched in that order.
 */
#include "2_rules/playerstatus/OfficerState.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>

namespace Velmora::PlayerStatus {
namespace {

using Expedition::OfficerSkill;

bool Contains(std::span<const OfficerSkill> _skills, OfficerSkill _skill) {
    return std::find(_skills.begin(), _skills.end(), _skill) != _skills.end();
}

// A value that IsSkill rejects gives an empty name, so ToString shows a gap between commas rather
// than looking it up.
std::string SkillName(OfficerSkill _skill) {
    return Expedition::SkillsAndJobs::IsSkill(static_cast<int>(_skill))
               ? Expedition::SkillsAndJobs::SkillName(_skill)
               : std::string();
}

}  // namespace

OfficerState::OfficerState(const Fight::OfficerDefinition& _definition,
                           const std::shared_ptr<BattleshipState>& _battleship)
    : FleetUnitState(_definition.Id(), _battleship, Engine::Guid()),
      definition(&_definition),
      job(_definition.Job()),
      life(_definition.Damaged() ? _definition.HurtLife() : _definition.FullLife()),
      maxLife(_definition.FullLife()),
      skills(_definition.Skills().begin(), _definition.Skills().end()),
      officerCatchPhrase(_definition.CatchPhrase()),
      officerWeight(_definition.Weight()),
      officerHeight(_definition.Height()),
      officerAge(_definition.Age()),
      damaged(_definition.Damaged()) {}

std::string OfficerState::ToString() const {
    std::string text = definition->I18nNameKey() + "[";
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (i > 0) text += ",";
        text += SkillName(skills[i]);
    }
    text += "]";
    if (definition->IsProcedural()) text += "#" + std::to_string(definition->GenericSeed());
    return text;
}

const GenericDefinition* OfficerState::GetGenericDefinition() const {
    return definition;
}

void OfficerState::SetOutOfCombat() {
    Hurt();
}

// Restoring does not heal: an injured officer comes back with the definition's hurt life, a
// healthy one with full life.
void OfficerState::Restore() {
    if (hasDied) Engine::PlatformLog::Assert("you DONT restore a dead hero bro");
    const std::weak_ptr<const bool> alive = lifetime;
    FleetUnitState::Restore();
    if (alive.expired()) return;
    life = damaged ? definition->HurtLife() : definition->FullLife();
}

std::string OfficerState::Name() const {
    return Tools::Internationalization::i18n::t(definition->I18nNameKey());
}

void OfficerState::DealDamages(int _amount) {
    const std::weak_ptr<const bool> alive = lifetime;
    life -= static_cast<float>(_amount);
    if (life <= 0.0f) {
        // Clamped before Hurt, because Hurt may restore the officer and set a new life. With life
        // 30 and damage 50, life goes to -20, then 0; outside fight and expedition the event below
        // then reports the hurt life.
        life = 0.0f;
        Hurt();
        if (alive.expired()) return;
    }
    onHealthChanged.Raise(*this);
}

void OfficerState::SetHovered(bool _hovered) {
    if (hovered == _hovered) return;
    hovered = _hovered;
    onHoveredChanged.Raise(*this);
}

void OfficerState::SetSelected(bool _selected) {
    if (selected == _selected) return;
    selected = _selected;
    onSelectionChanged.Raise(*this);
}

bool OfficerState::HasSkill(OfficerSkill _skill, bool _withAdditionalSkills) const {
    if (Contains(skills, _skill)) return true;
    return _withAdditionalSkills && additionalSkills.has_value() && Contains(*additionalSkills, _skill);
}

bool OfficerState::HasAllSkills(bool _withAdditionalSkills) const {
    for (OfficerSkill skill : Expedition::SkillsAndJobs::allSkills) {
        if (!HasSkill(skill, _withAdditionalSkills)) return false;
    }
    return true;
}

void OfficerState::AddSkill(OfficerSkill _skill) {
    // Refusing a lent skill also keeps additionalSkillsCount right, since no counted entry can
    // become an own skill here.
    if (!HasSkill(_skill, true)) skills.push_back(_skill);
}

void OfficerState::SetAdditionalSkills(std::optional<std::vector<OfficerSkill>> _additionalSkills) {
    additionalSkills = std::move(_additionalSkills);
    additionalSkillsCount = 0;
    if (additionalSkills.has_value()) {
        for (OfficerSkill skill : *additionalSkills) {
            // With own skills {A} and lent {A, B, B}, the count is 2.
            if (!Contains(skills, skill)) ++additionalSkillsCount;
        }
    }
    OnAdditionalSkillsChanged.Raise(*this);
}

void OfficerState::Hurt() {
    const std::weak_ptr<const bool> alive = lifetime;
    if (damaged) {
        hasDied = true;
    } else {
        damaged = true;
        OnDamaged.Raise(*this);
        if (alive.expired()) return;
    }
    // The qualified call is needed: this class's own override calls Hurt again and would recurse
    // without end.
    FleetUnitState::SetOutOfCombat();
    if (alive.expired()) return;
    const SceneName screen = Core::MainScene::Current();
    // A dead officer must leave here, as Restore asserts on one.
    if (screen == SceneName::Expedition || screen == SceneName::Fight || hasDied) return;
    Restore();
}

void OfficerState::Die() {
    hasDied = true;
    // Nothing is touched after this call, so no lifetime check is needed.
    FleetUnitState::SetOutOfCombat();
}

void OfficerState::Heal() {
    if (!damaged) return;
    damaged = false;
    life = definition->FullLife();
    OnHealed.Raise(*this);
}

}  // namespace Velmora::PlayerStatus
