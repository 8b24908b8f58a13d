/*
 * Turns an officer entry into its text keys, a rolled individual and a figure in the scene.
 * Rolling copies the entry and fills the copy from one seeded randomizer, so the order of the
 * draws is part of the result. The ability comes from the faction's list when a faction is given,
 * otherwise from the room weights of the officer configuration. The look is not built during the
 * roll: the copy keeps a gender and a look seed, which are applied whenever a procedural officer's
 * figure is instantiated.
 */
#include "1_foundation/definitions/OfficerDefinition.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/GenericOfficerRandomizer.h"
#include "1_foundation/definitions/IBattleshipOfficers.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>

namespace Velmora::Fight {

namespace {

using InfoPanels::OfficerAbilityType;

// The defaults object is built once and lives until the program ends, so the returned reference is
// valid in both cases. It lets officers be rolled before a configuration exists.
const OfficerConfiguration& Officers() {
    static const OfficerConfiguration defaults;
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->OfficerConfiguration() : defaults;
}

// The abilities of value first to last, inclusive.
void Allow(std::array<float, 16>& _weights, OfficerAbilityType _first, OfficerAbilityType _last) {
    // Slot i of the weights stands for ability value i + 1, as none has no slot: repairHull (1)
    // goes to slot 0 and boostSquadronStealthSpeed (16) to slot 15. Both ends must therefore lie
    // within 1 to 16; the range is not checked.
    for (int value = static_cast<int>(_first); value <= static_cast<int>(_last); ++value) {
        _weights[static_cast<std::size_t>(value - 1)] = 1.0f;
    }
}

// For abilities whose values are not next to each other; each is passed on as a range of one.
void Allow(std::array<float, 16>& _weights, std::initializer_list<OfficerAbilityType> _abilities) {
    for (const auto ability : _abilities) Allow(_weights, ability, ability);
}

}  // namespace

// The tag decides how the entry is treated throughout: shared name key, rolled name, no unlock key
// and a randomized look.
bool OfficerDefinition::IsProcedural() const {
    return HasTag(Tools::Tag("procedural"));
}

// All procedural officers share one key, whatever their id.
std::string OfficerDefinition::I18nNameKey() const {
    if (IsProcedural()) return "velx.definition.officer." + std::string(GENERIC_OFFICER_KEY);
    return "velx.definition.officer." + Id();
}

// For a procedural officer this is the name Roll stored in the copy, returned without translation.
std::string OfficerDefinition::I18nName() const {
    if (IsProcedural()) return i18nGenericName;
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

// No faction tag means no faction. A tag whose value isn't a known faction is reported and counts
// as church, so callers can't tell that case from a real church officer.
std::optional<FactionName> OfficerDefinition::Faction() const {
    const auto value = GetTagValue(Tools::Tag("faction"));
    if (!value.has_value()) return std::nullopt;
    FactionName faction = FactionName::church;
    if (FactionNameExtensions::TryParse(Engine::AsciiText::ToLower(*value), faction)) return faction;
    Engine::PlatformLog::Assert("Unable to get faction from tag : " +
                                GetFirstTag(Tools::Tag("faction")).ToString());
    return FactionName::church;
}

std::optional<std::string> OfficerDefinition::UnlockKey() const {
    if (IsProcedural()) return std::nullopt;
    return "officer-" + Id();
}

// An entry without a tier tag is not second tier, since an empty optional never equals "2".
bool OfficerDefinition::IsSecondTier() const {
    return GetTagValue(Tools::Tag("tier")) == "2";
}

// Zero and negative values leave the ability as it is, so this can't reset it to none. An ability
// set before rolling is kept, because Roll generates one only for none.
void OfficerDefinition::SetOverrideAbilityIndex(int _index) {
    if (_index > 0) officerAbillity = static_cast<OfficerAbilityType>(_index);
}

std::shared_ptr<OfficerDefinition> OfficerDefinition::CreateRandomOfficerDefinition(
    int _seed, std::optional<FactionName> _factionSpecific, const IBattleshipOfficers* _battleship) const {
    return Roll(_seed, false, _factionSpecific, _battleship);
}

// Passes neither faction nor battleship, as the older branch in Roll doesn't use them.
std::shared_ptr<OfficerDefinition> OfficerDefinition::CreateRandomOfficerDefinition_PreV300(int _seed) const {
    return Roll(_seed, true, std::nullopt, nullptr);
}

// Gives the same officer for the same seed only while the template, the configuration, the run's
// position and the abilities aboard are also the same, since the ability choice can depend on all
// of them. Adding, removing or moving a draw changes what existing seeds produce.
std::shared_ptr<OfficerDefinition> OfficerDefinition::Roll(int _seed, bool _preV300,
                                                           std::optional<FactionName> _factionSpecific,
                                                           const IBattleshipOfficers* _battleship) const {
    using Expedition::SkillsAndJobs;
    // Works on a copy, so the template can be rolled again; whatever is not overwritten below is
    // taken over from it.
    auto clone = std::make_shared<OfficerDefinition>(*this);
    Tools::SeededRandomizer randomizer(_seed, 0);

    clone->job = static_cast<Expedition::OfficerJob>(randomizer.Range(0, 3));
    {
        // Skills are drawn from a child randomizer, which picks them according to the job drawn
        // just before.
        Tools::SeededRandomizer child = randomizer.CreateChild(1);
        clone->skills = SkillsAndJobs::PickRandomSkillsForJob(clone->job, &child);
    }
    // Numbers the child randomizers used further down, so it must be kept in step with the
    // branches. A first-tier officer with a preset ability other than laserFocus names itself from
    // child 6. A second-tier one that rolls laserFocus uses child 6 for the ability, then counts
    // to 8 and takes the name from child 9.
    int draws = 5;
    if (IsSecondTier()) {
        Tools::SeededRandomizer child = randomizer.CreateChild(2);
        clone->skills.push_back(SkillsAndJobs::GetOtherRandomSkill(child, clone->skills));
        draws = 6;
    }
    clone->description.clear();
    clone->catchPhrase.clear();
    clone->height = std::to_string(randomizer.Range(145, 220)) + " cm";
    clone->weight = std::to_string(randomizer.Range(50, 100)) + " kg";
    clone->age = std::to_string(randomizer.Range(20, 80)) + " years";

    if (clone->officerAbillity == OfficerAbilityType::none) {
        if (_preV300) {
            // The older way draws the ability straight from the main randomizer and looks at
            // neither rooms nor factions.
            clone->officerAbillity = static_cast<OfficerAbilityType>(randomizer.Range(1, 19));
        } else {
            Tools::SeededRandomizer child = randomizer.CreateChild(draws);
            clone->officerAbillity = GenerateAbilityType(child, _factionSpecific, _battleship);
        }
        ++draws;
    }
    // Tested after the ability is settled, so a preset laserFocus also brings the extra skill and
    // the life cost. The skill is drawn from the main randomizer, which is why it comes before the
    // gender and the look seed.
    if (clone->officerAbillity == OfficerAbilityType::laserFocus) {
        clone->skills.push_back(SkillsAndJobs::GetOtherRandomSkill(randomizer, clone->skills));
        clone->lifeMax = lifeMax - static_cast<float>(Officers().FocusLifeToSubstract());
        ++draws;
    }
    clone->gender = randomizer.Value() < 0.5f ? PersonGender::Female : PersonGender::Male;
    {
        Tools::SeededRandomizer child = randomizer.CreateChild(draws + 1);
        clone->i18nGenericName = Tools::NameGenerator::PickRandomPersonName(child, clone->gender);
    }
    // Kept for Instantiate, which starts a new randomizer from it each time, so every figure of
    // this officer looks the same.
    clone->prefabSeed = randomizer.IntValue();
    clone->genericSeed = _seed;
    return clone;
}

OfficerAbilityType OfficerDefinition::GenerateAbilityType(Tools::SeededRandomizer& _randomizer,
                                                          std::optional<FactionName> _factionSpecific,
                                                          const IBattleshipOfficers* _battleship) {
    if (_factionSpecific.has_value()) {
        const ICurrentRun* run = CurrentRun::Get();
        // Outside a run there is no first sector to protect.
        const int chapter = run != nullptr ? run->ChapterNumber() : 1;
        // With sector 0 the test for chapter 1, sector 1 in GetOfficerAbilityForFaction can't
        // match, so squadronRecycler stays possible.
        const int sector = run != nullptr ? run->SectorNumber() : 0;
        return GetOfficerAbilityForFaction(*_factionSpecific, _randomizer, _battleship, chapter, sector);
    }

    const std::vector<float>& roomWeights = Officers().AbilityPickWeightByRoom();
    int room = _randomizer.WeightedChoice(roomWeights);
    // Without a weighted result, any listed room is taken with no regard to its weight.
    if (room == -1) {
        Engine::PlatformLog::Assert("index should not be equal to -1");
        room = _randomizer.Range(0, static_cast<int>(roomWeights.size()));
    }
    std::vector<OfficerAbilityType> candidates;
    // The room drawn above is compared with the number of each ability's boosted room; none is
    // left out so that an officer never ends up without an ability here.
    for (const auto ability : InfoPanels::OfficerAbilityExtension::officerAbilities) {
        if (ability == OfficerAbilityType::none) continue;
        if (static_cast<int>(InfoPanels::OfficerAbilityExtension::GetBoostedRoom(ability)) == room) {
            candidates.push_back(ability);
        }
    }
    return _randomizer.PickFrom(candidates);
}

// Gives the faction's abilities equal weights, strikes out what is not wanted now, and draws from
// the rest. Only values 1 to 16 have a slot, so weaponDestroyer and the later abilities can't come
// from the lists.
OfficerAbilityType OfficerDefinition::GetOfficerAbilityForFaction(FactionName _factionName,
                                                                  Tools::SeededRandomizer& _randomizer,
                                                                  const IBattleshipOfficers* _battleship,
                                                                  int _chapterIndex, int _sectorIndex) {
    using enum OfficerAbilityType;
    std::array<float, 16> weights{};
    switch (_factionName) {
        case FactionName::church:
            Allow(weights, {weaponCritical, speedUpWeaponCharge, proximityDefense, weaponLongLaster,
                            battleshipShielder});
            break;
        case FactionName::houseas:
            Allow(weights,
                  {speedUpCriticalRepair, boostSquadronSpeed, battleshipShielder, boostSquadronStealthSpeed});
            break;
        case FactionName::housekb:
            Allow(weights, {repairHull, speedUpCriticalRepair, boostSquadronFire, proximityDefense});
            break;
        case FactionName::pirate:
            // Two ranges, 1 to 7 and 10 to 14, which leave out goldenBoy and laserFocus between
            // them.
            Allow(weights, repairHull, boostSquadronSpeed);
            Allow(weights, proximityDefense, mintKiller);
            break;
        case FactionName::scrapper:
            Allow(weights,
                  {advancedDeployment, boostSquadronFire, boostSquadronSpeed, mintKiller, squadronRecycler});
            break;
        case FactionName::empire:
            Allow(weights, repairHull, speedUpWeaponCharge);
            Allow(weights, {boostSquadronSpeed, proximityDefense, battleshipShielder, squadronHealer});
            break;
        default:
            Engine::PlatformLog::Assert("Unimplemented GetOfficerAbilityForFaction " +
                                        FactionNameExtensions::ToString(_factionName));
            Allow(weights, repairHull, boostSquadronSpeed);
            Allow(weights, proximityDefense, squadronHealer);
            break;
    }
    // Among the listed factions this matters only for scrapper, the one whose list holds
    // squadronRecycler.
    if (_chapterIndex == 1 && _sectorIndex == 1) {
        weights[static_cast<std::size_t>(static_cast<int>(squadronRecycler) - 1)] = 0.0f;
    }
    // Avoids a second officer with an ability already aboard. This can use up a short list:
    // houseas has four abilities, and a battleship with all four leaves no weight, which leads to
    // the fallback below.
    if (_battleship != nullptr) {
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] > 0.0f &&
                _battleship->CountOfficerWithAbility(static_cast<OfficerAbilityType>(i + 1)) > 0) {
                weights[i] = 0.0f;
            }
        }
    }
    const int index = _randomizer.WeightedChoice(weights);
    if (index != -1) return static_cast<OfficerAbilityType>(index + 1);
    Engine::PlatformLog::Assert("index should not be equal to -1");
    return static_cast<OfficerAbilityType>(_randomizer.Range(1, 16) + 1);
}

// Looks the figure up on first use and keeps it in both handles, which is why a const method
// changes them. A failed lookup is not remembered, so the next call tries, and reports, again.
void OfficerDefinition::ResolveFigureTemplates() const {
    if (officerSkeletonPrefab.Get() != nullptr || figurePrefab.empty()) return;
    const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, figurePrefab);
    if (prefab == nullptr) {
        Engine::PlatformLog::Assert("Officer '" + Id() + "' names the figure '" + figurePrefab +
                                    "', which the template database does not hold");
        return;
    }
    auto* figure = prefab->GetPrefabSync<CommandCenter::CharacterBehaviour>();
    if (figure == nullptr) return;
    officerSkeletonPrefab = Engine::ObjectHandle<CommandCenter::CharacterBehaviour>(*figure);
    officerSkeletonCanvasPrefab = Engine::ObjectHandle<CommandCenter::CharacterBehaviour>(*figure);
}

CommandCenter::CharacterBehaviour* OfficerDefinition::InstantiateIn(Engine::Transform& _transform) const {
    ResolveFigureTemplates();
    return Instantiate(officerSkeletonPrefab, _transform);
}

CommandCenter::CharacterBehaviour* OfficerDefinition::InstantiateInCanvas(
    Engine::Transform& _transform) const {
    ResolveFigureTemplates();
    return Instantiate(officerSkeletonCanvasPrefab, _transform);
}

// Returns null, with a report, when no template could be resolved, so callers must check the
// result.
CommandCenter::CharacterBehaviour* OfficerDefinition::Instantiate(
    const Engine::ObjectHandle<CommandCenter::CharacterBehaviour>& _template,
    Engine::Transform& _transform) const {
    const CommandCenter::CharacterBehaviour* figureTemplate = _template.Get();
    if (figureTemplate == nullptr) {
        Engine::PlatformLog::Assert("Officer '" + Id() + "' has no figure template");
        return nullptr;
    }
    Engine::GameObject& copy =
        Engine::EngineObject::Instantiate(figureTemplate->gameObject(), &_transform.gameObject());
    auto* figure = copy.GetComponent<CommandCenter::CharacterBehaviour>();
    // Authored officers keep the look of their template; only procedural ones are randomized, and
    // only if the copy contains a randomizer.
    if (IsProcedural()) {
        if (auto* randomizer = copy.GetComponentInChildren<CommandCenter::GenericOfficerRandomizer>(true)) {
            Tools::SeededRandomizer look(prefabSeed, 0);
            randomizer->RandomizeContent(gender, &look);
        }
    }
    return figure;
}

// Builds a bit set with one bit per skill, so the order of the skills makes no difference. Own
// skills are counted first and additional ones fill the places left. Skill values must stay below
// 31 for the bits to fit a positive int.
int OfficerDefinition::GetIdentifierFromSkills(std::span<const Expedition::OfficerSkill> _additionalSkills,
                                               int _skillCountToConsider) const {
    auto bit = [](Expedition::OfficerSkill _skill) { return 1 << static_cast<int>(_skill); };
    int identifier = 0;
    const int ownCount = std::min(_skillCountToConsider, static_cast<int>(skills.size()));
    for (int i = 0; i < ownCount; ++i) identifier |= bit(skills[static_cast<std::size_t>(i)]);

    const int additionalCount = static_cast<int>(_additionalSkills.size());
    // Zero or negative when the officer's own skills already fill the count; the loop is then
    // skipped.
    int window = std::min(additionalCount, _skillCountToConsider - static_cast<int>(skills.size()));
    for (int i = 0; i < window; ++i) {
        const auto skill = _additionalSkills[static_cast<std::size_t>(i)];
        // A skill the officer already has takes no place, so the window grows by one, up to the
        // end of the list. With own skills 0 and 3, additional skills 3 and 5 and a count of 3,
        // the window starts at 1, skill 3 widens it to 2, and skill 5 is added: 1 + 8 + 32 = 41.
        if (std::find(skills.begin(), skills.end(), skill) != skills.end()) {
            window = std::min(window + 1, additionalCount);
        } else {
            identifier |= bit(skill);
        }
    }
    return identifier;
}

}  // namespace Velmora::Fight
