#pragma once

#include "1_foundation/definitions/IOfficer.h"
#include "2_rules/playerstatus/FleetUnitState.h"

#include "1_foundation/ui/IHoverable.h"
#include "2_rules/playerstatus/IHurtable.h"
#include "2_rules/playerstatus/ISelectable.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Fight {
class OfficerDefinition;
}

namespace Velmora::PlayerStatus {

// An officer aboard a battleship: job, skills (its own and those lent for one expedition), life,
// and its condition: healthy, injured or dead. Run outcomes, the fight's deployable officer and
// the expedition hurt and heal it; the screens hover and select it.
//
// The definition is shared read-only and must outlive the state.
class OfficerState : public FleetUnitState,
                     public IOfficer,
                     public Expedition::IHurtable,
                     public UI::IHoverable,
                     public Fight::ISelectable {
public:
    Engine::Event<OfficerState&> OnDamaged;
    Engine::Event<OfficerState&> OnHealed;
    Engine::Event<OfficerState&> OnAdditionalSkillsChanged;

    OfficerState(const Fight::OfficerDefinition& _definition,
                 const std::shared_ptr<BattleshipState>& _battleship);

    std::string ToString() const override;
    const GenericDefinition* GetGenericDefinition() const override;
    // Hurts the officer: the fight's deployable officer calls it when its life reaches 0.
    void SetOutOfCombat() override;
    void Restore() override;

    // --- IOfficer
    Engine::Event<IOfficer&, float>& OnLifeChanged() override { return onLifeChanged; }
    float ActionSpeedFactor() const override { return 1.0f; }
    float Life() const override { return life; }
    bool Damaged() const override { return damaged; }
    Expedition::OfficerJob Job() const override { return job; }
    std::span<const Expedition::OfficerSkill> Skills() const override { return skills; }
    const Fight::OfficerDefinition* GetDefinition() const override { return definition; }

    // --- IHurtable
    Engine::Event<IHurtable&>& OnHealthChanged() override { return onHealthChanged; }
    float MaxLife() const override { return maxLife; }
    // The definition's localised name.
    std::string Name() const override;
    // The expedition's damage: life down by the amount; at 0 the officer is hurt.
    void DealDamages(int _amount) override;

    // --- IHoverable
    Engine::Event<IHoverable&>& OnHoveredChanged() override { return onHoveredChanged; }
    void SetHovered(bool _hovered) override;
    bool Hovered() const override { return hovered; }

    // --- ISelectable
    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return onHasActionPendingChanged; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return onSelectionChanged; }
    void SetSelected(bool _selected) override;
    bool Selected() const override { return selected; }
    bool IsSelectable() const override { return true; }
    void SetHasPendingAction(bool) override {}
    bool HasPendingAction() const override { return false; }

    void SetLife(float _life) { life = _life; }
    void SetMaxLife(float _maxLife) { maxLife = _maxLife; }
    bool HasDied() const { return hasDied; }
    void SetHasDied(bool _hasDied) { hasDied = _hasDied; }

    // --- Skills
    // Among the own skills, or, with `_withAdditionalSkills`, among the lent ones.
    bool HasSkill(Expedition::OfficerSkill _skill, bool _withAdditionalSkills) const;
    // HasSkill holds for every skill there is.
    bool HasAllSkills(bool _withAdditionalSkills) const;
    // Adds an own skill the officer has neither as its own nor lent. No event.
    void AddSkill(Expedition::OfficerSkill _skill);
    // Lends skills for one expedition (null takes them back). The count is of the entries the
    // officer does not own, duplicates counting each time. Raises OnAdditionalSkillsChanged always.
    void SetAdditionalSkills(std::optional<std::vector<Expedition::OfficerSkill>> _additionalSkills);
    const std::optional<std::vector<Expedition::OfficerSkill>>& AdditionalSkills() const {
        return additionalSkills;
    }
    int AdditionalSkillsCount() const { return additionalSkillsCount; }
    bool HasAdditionalSkills() const { return additionalSkillsCount > 0; }

    // --- Condition
    // One step down: a healthy officer is injured, an injured one dies. The unit goes out of
    // combat; outside the fight and the expedition a surviving officer is restored at once.
    void Hurt();
    // Dead at once, out of combat, without the injury event and without a restore.
    void Die();
    // Only an injured officer is healed, back to full life; it stays dead if it was.
    void Heal();

    // --- Profile texts of the officer panels
    const std::string& OfficerCatchPhrase() const { return officerCatchPhrase; }
    const std::string& OfficerWeight() const { return officerWeight; }
    const std::string& OfficerHeight() const { return officerHeight; }
    const std::string& OfficerAge() const { return officerAge; }
    void SetOfficerCatchPhrase(std::string _text) { officerCatchPhrase = std::move(_text); }
    void SetOfficerWeight(std::string _text) { officerWeight = std::move(_text); }
    void SetOfficerHeight(std::string _text) { officerHeight = std::move(_text); }
    void SetOfficerAge(std::string _text) { officerAge = std::move(_text); }

private:
    Engine::Event<IOfficer&, float> onLifeChanged;  // required by IOfficer; never raised here
    Engine::Event<IHurtable&> onHealthChanged;
    Engine::Event<IHoverable&> onHoveredChanged;
    Engine::Event<ISelectable&> onHasActionPendingChanged;  // required by ISelectable; never raised
    Engine::Event<ISelectable&> onSelectionChanged;

    const Fight::OfficerDefinition* definition;
    Expedition::OfficerJob job;
    float life;
    float maxLife;
    std::vector<Expedition::OfficerSkill> skills;
    std::optional<std::vector<Expedition::OfficerSkill>> additionalSkills;
    int additionalSkillsCount = 0;
    std::string officerCatchPhrase;
    std::string officerWeight;
    std::string officerHeight;
    std::string officerAge;
    bool selected = false;
    bool hovered = false;
    bool damaged;
    bool hasDied = false;
    // Lives as long as the officer. An operation that raises an event keeps a weak view of it and
    // stops once it has expired: a handler may drop the officer (its battleship removes a dead
    // one), and nothing may touch it after that.
    std::shared_ptr<const bool> lifetime = std::make_shared<const bool>(true);
};

}  // namespace Velmora::PlayerStatus
