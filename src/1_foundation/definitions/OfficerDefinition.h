#pragma once

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/OfficerAbilityType.h"
#include "1_foundation/definitions/OfficerJob.h"
#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/PersonGender.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora {
class IBattleshipOfficers;
namespace Engine {
class Transform;
}
namespace Tools {
class SeededRandomizer;
}
}  // namespace Velmora

namespace Velmora::Fight {

// An officer who can serve in a battleship room: job, skills, room ability, life, flavour texts
// and the animated figure that shows them. Authored officers are named characters. Officers
// tagged "procedural" are templates: a generic officer is a clone rolled from a seed (job, skills,
// body measures, ability, gender, full name and the seed of the figure's look), so a run keeps only
// the template id and the seed and can make the same officer again. Every step of the roll takes a
// fixed number of draws, which saved runs depend on.
class OfficerDefinition : public GenericDefinitionWithIcon,
                          public IOfficer,
                          public IBattleshipProp,
                          public PlayerStatus::ITeamed {
public:
    static constexpr std::string_view GENERIC_OFFICER_KEY = "_generic-officer";
    static constexpr std::string_view UNLOCK_TAG = "unlock";

    std::string_view ClassName() const override { return "OfficerDefinition"; }

    const std::string& Id() const override { return GenericDefinition::Id(); }
    // Part of the officer contract; a definition never raises it.
    Engine::Event<IOfficer&, float>& OnLifeChanged() override { return onLifeChanged.event; }
    Expedition::OfficerJob Job() const override { return job; }
    PersonGender Gender() const { return gender; }
    bool Damaged() const override { return damaged; }
    std::span<const Expedition::OfficerSkill> Skills() const override { return skills; }
    const std::string& Description() const { return description; }
    const std::string& CatchPhrase() const { return catchPhrase; }
    const std::string& Height() const { return height; }
    const std::string& Weight() const { return weight; }
    const std::string& Age() const { return age; }
    InfoPanels::OfficerAbilityType OfficerAbillity() const { return officerAbillity; }
    const std::string& AchievementId() const { return achievementId; }
    int GenericSeed() const { return genericSeed; }
    int PrefabSeed() const { return prefabSeed; }
    float Life() const override { return lifeMax; }
    float FullLife() const { return lifeMax; }
    float HurtLife() const { return lifeMax * 0.5f; }
    float ActionSpeedFactor() const override { return 1.0f; }
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::none; }
    const OfficerDefinition* GetDefinition() const override { return this; }
    const OfficerDefinition* GetGenericDefinition() const override { return this; }

    bool IsProcedural() const;
    // The generic key for procedural officers, else "velx.definition.officer." followed by the id.
    std::string I18nNameKey() const;
    // A procedural officer's generated name as it is; else the translation of the key.
    std::string I18nName() const;
    // The faction of the "faction" tag (ignoring case), none without one; a value that names no
    // faction is reported and reads as church.
    std::optional<FactionName> Faction() const;
    // Nothing for a procedural officer, else "officer-" followed by the id.
    std::optional<std::string> UnlockKey() const;
    bool IsUnlockable() const { return UnlockKey().has_value(); }
    // Whether the "tier" tag's value is "2".
    bool IsSecondTier() const;
    // An index above 0 becomes the ability (clones restored from saves); others change nothing.
    void SetOverrideAbilityIndex(int _index);

    // The procedural roll: a clone of this template rolled from the seed. `_factionSpecific` is
    // given for officers of a faction's crew; the abilities of `_battleship`'s officers are not
    // rolled again.
    std::shared_ptr<OfficerDefinition> CreateRandomOfficerDefinition(
        int _seed, std::optional<FactionName> _factionSpecific = std::nullopt,
        const IBattleshipOfficers* _battleship = nullptr) const;
    // The roll of saves made before version 3.0.0, used only when such a save is promoted.
    std::shared_ptr<OfficerDefinition> CreateRandomOfficerDefinition_PreV300(int _seed) const;
    // An ability for a generic officer: by room weights (one draw for the room, one for the
    // ability), or for a faction's crew.
    static InfoPanels::OfficerAbilityType GenerateAbilityType(Tools::SeededRandomizer& _randomizer,
                                                              std::optional<FactionName> _factionSpecific,
                                                              const IBattleshipOfficers* _battleship);
    // A faction crew's ability: one weighted draw among the faction's abilities, without the
    // recycler in the first sector of the first chapter and without those the battleship's officers
    // hold; when none is left, reported, and one more draw.
    static InfoPanels::OfficerAbilityType GetOfficerAbilityForFaction(FactionName _factionName,
                                                                      Tools::SeededRandomizer& _randomizer,
                                                                      const IBattleshipOfficers* _battleship,
                                                                      int _chapterIndex, int _sectorIndex);

    // --- Figure
    // The templates of the figure, in the scene and on UI canvases.
    const Engine::ObjectHandle<CommandCenter::CharacterBehaviour>& OfficerSkeletonPrefab() const {
        return officerSkeletonPrefab;
    }
    const Engine::ObjectHandle<CommandCenter::CharacterBehaviour>& OfficerSkeletonCanvasPrefab() const {
        return officerSkeletonCanvasPrefab;
    }
    void SetSkeletonPrefabs(Engine::ObjectHandle<CommandCenter::CharacterBehaviour> _scenePrefab,
                            Engine::ObjectHandle<CommandCenter::CharacterBehaviour> _canvasPrefab) {
        officerSkeletonPrefab = std::move(_scenePrefab);
        officerSkeletonCanvasPrefab = std::move(_canvasPrefab);
    }
    // The id, in the template database, of the officer's figure (one template serves the scene and
    // the canvases); empty for none.
    const std::string& FigurePrefab() const { return figurePrefab; }
    // Takes the templates from the template database once, when none was set.
    void ResolveFigureTemplates() const;
    // A copy of the figure template under the transform; a procedural officer's copy gets the look
    // of its `prefabSeed`. Nothing, after a report, without a template.
    CommandCenter::CharacterBehaviour* InstantiateIn(Engine::Transform& _transform) const;
    CommandCenter::CharacterBehaviour* InstantiateInCanvas(Engine::Transform& _transform) const;

    // The bit set of skills (skill s gives 2^s): the first `_skillCountToConsider` own skills, then
    // additional skills up to that count, the ones already held not counting.
    int GetIdentifierFromSkills(std::span<const Expedition::OfficerSkill> _additionalSkills = {},
                                int _skillCountToConsider = std::numeric_limits<int>::max()) const;

    template <class V>
    void Visit(V& _v) {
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
        _v("officerAbillity", officerAbillity);
        _v("lifeMax", lifeMax);
        _v("achievementId", achievementId);
        _v("figurePrefab", figurePrefab);
    }

private:
    // The life event of the officer contract; a copy of the definition starts with no listeners.
    struct LifeChangedEvent {
        LifeChangedEvent() = default;
        LifeChangedEvent(const LifeChangedEvent&) {}
        LifeChangedEvent& operator=(const LifeChangedEvent&) { return *this; }
        Engine::Event<IOfficer&, float> event;
    };

    std::shared_ptr<OfficerDefinition> Roll(int _seed, bool _preV300,
                                            std::optional<FactionName> _factionSpecific,
                                            const IBattleshipOfficers* _battleship) const;
    CommandCenter::CharacterBehaviour* Instantiate(
        const Engine::ObjectHandle<CommandCenter::CharacterBehaviour>& _template,
        Engine::Transform& _transform) const;

    LifeChangedEvent onLifeChanged;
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
    // Run-time state: the templates, set by code or taken from `figurePrefab` on first need.
    mutable Engine::ObjectHandle<CommandCenter::CharacterBehaviour> officerSkeletonPrefab;
    mutable Engine::ObjectHandle<CommandCenter::CharacterBehaviour> officerSkeletonCanvasPrefab;
    std::string figurePrefab;
    float lifeMax = 8.0f;
    std::string achievementId;
    std::string i18nGenericName;
    int prefabSeed = 0;
    int genericSeed = 0;
};

}  // namespace Velmora::Fight
