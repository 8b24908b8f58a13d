/*
 * Holds the authored data of one officer and hands it out through read-only accessors. Visit is
 * the one place that passes the fields to a visitor for reading or writing, after the fields of
 * the base definition. The key and tier methods work from the id and tags instead, and the
 * "procedural" tag switches an officer from its own keys to the shared generic name with no unlock
 * key.
 */
#pragma once

#include "definitions/GenericDefinitionWithIcon.h"
#include "definitions/PersonGender.h"
#include "expedition/OfficerJob.h"
#include "expedition/OfficerSkill.h"
#include "infopanels/OfficerAbilityType.h"
#include "playerstatus/Team.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Fight {

// An officer who can serve in a battleship room: job, skills, room ability, life and flavour
// texts. Officers tagged "procedural" are templates of generic officers.
class OfficerDefinition : public GenericDefinitionWithIcon {
public:
    static constexpr std::string_view GENERIC_OFFICER_KEY = "_generic-officer";
    static constexpr std::string_view UNLOCK_TAG = "unlock";

    std::string_view ClassName() const override { return "OfficerDefinition"; }

    Expedition::OfficerJob Job() const { return job; }
    PersonGender Gender() const { return gender; }
    bool Damaged() const { return damaged; }
    // The span views the definition's own list, so it must not outlive the definition.
    std::span<const Expedition::OfficerSkill> Skills() const { return skills; }
    const std::string& Description() const { return description; }
    const std::string& CatchPhrase() const { return catchPhrase; }
    const std::string& Height() const { return height; }
    const std::string& Weight() const { return weight; }
    const std::string& Age() const { return age; }
    InfoPanels::OfficerAbilityType OfficerAbillity() const { return officerAbillity; }
    const std::string& AchievementId() const { return achievementId; }
    int GenericSeed() const { return genericSeed; }
    // This is the full maximum even when Damaged() is true; a caller who wants the reduced value
    // must ask for HurtLife().
    float Life() const { return lifeMax; }
    float FullLife() const { return lifeMax; }
    // Half the maximum: the default lifeMax of 8 gives 4.
    float HurtLife() const { return lifeMax * 0.5f; }
    float ActionSpeedFactor() const { return 1.0f; }
    PlayerStatus::Team Team() const { return PlayerStatus::Team::none; }

    bool IsProcedural() const;
    // The generic key for procedural officers, else "velx.definition.officer." followed by the id.
    std::string I18nNameKey() const;
    // Nothing for a procedural officer, else "officer-" followed by the id.
    std::optional<std::string> UnlockKey() const;
    // Asking UnlockKey keeps the two answers in step, at the cost of building the key string on
    // each call.
    bool IsUnlockable() const { return UnlockKey().has_value(); }
    // Whether the "tier" tag's value is "2".
    bool IsSecondTier() const;

    template <class V>
    void Visit(V& _v) {
        // The base fields go first, then the officer's own.
        VisitDefinition(_v);
        _v("job", job);
        _v("gender", gender);
        _v("damaged", damaged);
        _v("skills", skills);
        _v("description", description);
        _v("catchPhrase", catchPhrase);
        _v("height", height);
        _v("weight", weight);
        _v("age", age);
        // The quoted names are the keys the visitor sees, so this spelling must match the content;
        // renaming the member alone is harmless, changing the string is not.
        _v("officerAbillity", officerAbillity);
        _v("lifeMax", lifeMax);
        _v("achievementId", achievementId);
    }

private:
    Expedition::OfficerJob job = Expedition::OfficerJob::Soldier;
    PersonGender gender = PersonGender::Male;
    bool damaged = false;
    std::vector<Expedition::OfficerSkill> skills;
    std::string description;
    std::string catchPhrase;
    std::string height;
    std::string weight;
    std::string age;
    InfoPanels::OfficerAbilityType officerAbillity = InfoPanels::OfficerAbilityType::none;
    // This default stands until a visitor writes another value, and both life accessors and
    // HurtLife derive from it.
    float lifeMax = 8.0f;
    std::string achievementId;
    std::string i18nGenericName;
    int prefabSeed = 0;
    int genericSeed = 0;
};

}  // namespace Velmora::Fight
