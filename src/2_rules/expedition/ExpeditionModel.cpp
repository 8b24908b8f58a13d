/*
 * Builds an expedition from a seed, sells it extra skills and predicts how a team would fare in
 * it. Construction draws the main skills, the skills that make an officer die last and the
 * modifiers, then lays out the situations from the modifier lists, so those lists must be filled
 * first. Safe stops are marked on the finished situations, and the prediction plays through the
 * same situations without leaving results on them. Because the seed fixes the draws, a save holds
 * just the seed, the modifier ids and the bought skills, and loading repeats the construction in
 * the same order.
 */
#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/SkillsAndJobs.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/ExpeditionModifierDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Expedition {

namespace {

// Picks of the artefact other than the cryopod, before giving up.
constexpr int kMaxArtefactRepicks = 64;

// Returns a reference, so the fallback is a static that outlives the call. With no configuration
// loaded, the model works on the default values.
const ExpeditionConfiguration& Tuning() {
    static const ExpeditionConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ExpeditionConfiguration() : defaults;
}

const UpgradeConfiguration& UpgradeTuning() {
    static const UpgradeConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->UpgradeConfiguration() : defaults;
}

// Null when there is no run or the run has no player; callers must check.
PlayerStatus::IPlayerResources* CurrentPlayer() {
    PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get();
    return run != nullptr ? run->CurrentPlayerState() : nullptr;
}

std::shared_ptr<PlayerStatus::BattleshipState> CurrentBattleship() {
    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    return player != nullptr ? player->Battleship() : nullptr;
}

// The level of the battleship's improved-retreat upgrade; 0 without a battleship.
int ImprovedRetreatLevel() {
    const auto battleship = CurrentBattleship();
    // A battleship without an upgrade model counts as level 0 too.
    if (battleship == nullptr || battleship->UpgradeModel() == nullptr) return 0;
    return battleship->UpgradeModel()->GetUpgradeCurrentLevel(
        PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
}

const ExpeditionModifierDefinition* FindModifier(const std::string& _id) {
    return GameConfig::GetDefinition<ExpeditionModifierDefinition>(DatabaseType::ExpeditionModifiers, _id);
}

// Rounds to the nearest whole number, halves to the even neighbour.
float RoundHalfEven(float _value) {
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(_value);
}

// Packs the skills into one bit each, so neither order nor repeats matter: skills with the values
// 1 and 3 give 2 + 8 = 10. The prediction seeds its dispersion with it, which gives officers with
// equal skill sets the same spread. No officer gives 0.
int SkillIdentifier(const PlayerStatus::OfficerState* _officer, bool _withAdditionalSkills) {
    if (_officer == nullptr) return 0;
    int identifier = 0;
    for (OfficerSkill skill : _officer->Skills()) identifier |= 1 << static_cast<int>(skill);
    if (_withAdditionalSkills && _officer->AdditionalSkills().has_value())
        for (OfficerSkill skill : *_officer->AdditionalSkills()) identifier |= 1 << static_cast<int>(skill);
    return identifier;
}

}  // namespace

ExpeditionModel::ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                                 std::string _mainArtefactModifierKey, int _forcedArtefactCount)
    : minRequiredCommandos(_minRequiredCommandos),
      randomizer(std::move(_randomizer)),
      mainArtefactModifierKey(std::move(_mainArtefactModifierKey)) {
    // The order of these calls is part of what a seed means: the main skills take four draws, the
    // dies-last skills two and the modifier child the seventh. The other constructor has to follow
    // the same sequence, or a loaded expedition would differ from the one saved.
    DrawMainSkills();
    DrawDiesLastSkills();
    // The modifiers draw from a child because the number of draws they need varies with chance and
    // sector; taken from the model's own randomizer, they would leave it at an unpredictable
    // position.
    Tools::SeededRandomizer modifierRandomizer = randomizer.CreateChild(-1);
    DrawModifiers(modifierRandomizer, _forcedArtefactCount);
    GenerateSituations();
}

ExpeditionModel::ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                                 std::string _mainArtefactModifierKey,
                                 std::span<const std::string> _modifierKeys,
                                 std::vector<OfficerSkill> _skillsBought)
    : minRequiredCommandos(_minRequiredCommandos),
      randomizer(std::move(_randomizer)),
      mainArtefactModifierKey(std::move(_mainArtefactModifierKey)) {
    DrawMainSkills();
    skillsBought = std::move(_skillsBought);
    // The saved ids are added as they are and not drawn again: the draw also depends on the
    // sector, the game mode and the tuning, which may have changed since. Ids that are no longer
    // known are dropped by AddModifier.
    for (const std::string& id : _modifierKeys) AddModifier(id, false);
    DrawDiesLastSkills();
    // The seventh draw, which drew the modifiers of a new expedition.
    randomizer.GenerateNextValue();
    GenerateSituations();
}

// Makes four draws in a fixed order, three children and one integer. Adding, removing or swapping
// one changes what existing seeds produce.
void ExpeditionModel::DrawMainSkills() {
    Tools::SeededRandomizer treasures = randomizer.CreateChild(0);
    mainSkillForTreasures = SkillsAndJobs::GetRandomSkill(&treasures);
    Tools::SeededRandomizer dangers = randomizer.CreateChild(1);
    // The treasure skill is excluded so that the two main skills differ.
    const OfficerSkill excluded[] = {mainSkillForTreasures};
    mainSkillForDangers = SkillsAndJobs::GetOtherRandomSkill(dangers, excluded);
    // The situations get a randomizer of their own, which GenerateSituations can reset and use
    // again without moving the model's.
    situationRandomizer = randomizer.CreateChild(2);
    diesLastSeed = randomizer.IntValue();
}

// Draws two different skills, the second excluding what the list already holds. An officer needs
// just one of them for WillDieLast.
void ExpeditionModel::DrawDiesLastSkills() {
    diesLastSkills.clear();
    Tools::SeededRandomizer first = randomizer.CreateChild(4);
    diesLastSkills.push_back(SkillsAndJobs::GetRandomSkill(&first));
    Tools::SeededRandomizer second = randomizer.CreateChild(5);
    diesLastSkills.push_back(SkillsAndJobs::GetOtherRandomSkill(second, diesLastSkills));
}

// Gives an empty id when the filter text yields no filter or no modifier matches. Callers can pass
// that straight to AddModifier, which reports it and adds nothing.
std::string ExpeditionModel::PickModifier(Tools::SeededRandomizer& _randomizer,
                                          std::string_view _filter) const {
    const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(_filter);
    const auto* picked = filter == nullptr
                             ? nullptr
                             : GameConfig::GetDefinitionFromFilter<ExpeditionModifierDefinition>(
                                   DatabaseType::ExpeditionModifiers, filter.get(), _randomizer);
    return picked != nullptr ? picked->Id() : std::string();
}

void ExpeditionModel::DrawModifiers(Tools::SeededRandomizer& _modifierRandomizer, int _forcedArtefactCount) {
    // A count of zero or more replaces the whole draw: 0 gives no modifier, 2 gives the main
    // artefact twice, and no predicament is added. A negative count asks for the normal draw
    // below.
    if (_forcedArtefactCount >= 0) {
        for (int i = 0; i < _forcedArtefactCount; ++i) AddModifier(mainArtefactModifierKey, true);
        return;
    }
    AddModifier(mainArtefactModifierKey, true);
    // Without a current run the sector counts as 1, where the expedition has its main artefact
    // alone unless the game is in confined mode.
    const int sector = CurrentRun::HasCurrentRun() ? CurrentRun::Get()->SectorNumber() : 1;
    if (sector <= 1 && !GameConfig::GameInConfinedMode()) return;
    const ExpeditionConfiguration& tuning = Tuning();
    if (!_modifierRandomizer.TestPercent(tuning.FirstPredicamentChances())) return;
    // The predicament is picked from a child, so however many draws that pick takes, the artefact
    // test and pick that follow see the same values.
    Tools::SeededRandomizer predicamentRandomizer = _modifierRandomizer.CreateChild(-1);
    AddModifier(PickModifier(predicamentRandomizer, ExpeditionConfiguration::PREDICAMENT_MODIFIER_FILTER),
                false);
    // A second artefact is possible only once the predicament test has passed. It comes as company
    // to the predicament, with a chance of its own.
    if (!_modifierRandomizer.TestPercent(tuning.FirstPredicamentArtefactChances())) return;
    std::string artefact =
        PickModifier(_modifierRandomizer, ExpeditionConfiguration::ARTEFACT_MODIFIER_FILTER);
    // The cryopod is never found twice in one expedition.
    for (int i = 0; i < kMaxArtefactRepicks &&
                    mainArtefactModifierKey == ExpeditionConfiguration::CRYOPOD_ARTEFACT_KEY &&
                    artefact == mainArtefactModifierKey;
         ++i)
        artefact = PickModifier(_modifierRandomizer, ExpeditionConfiguration::ARTEFACT_MODIFIER_FILTER);
    // Reached with the cryopod still in hand when the repicks ran out, for example because the
    // filter matches nothing else. The expedition then keeps its single artefact.
    if (mainArtefactModifierKey == ExpeditionConfiguration::CRYOPOD_ARTEFACT_KEY &&
        artefact == mainArtefactModifierKey) {
        Engine::PlatformLog::Assert("No second artefact other than the cryopod can be found");
        return;
    }
    AddModifier(artefact, true);
}

// Sorts an id into the artefacts or the predicaments and records it in modifierKeys, the list that
// is saved. Returns false, with no list changed, for an empty or unknown id and for a kind it
// cannot place. The same id may be added more than once, and each entry yields its own situation.
bool ExpeditionModel::AddModifier(const std::string& _id, bool _mustBeArtefact) {
    const ExpeditionModifierDefinition* definition = _id.empty() ? nullptr : FindModifier(_id);
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("The expedition modifier '" + _id + "' is unknown; it is dropped");
        return false;
    }
    ExpeditionModifierType type = definition->GetExpeditionModifierType();
    // A definition that does not say its kind is known by its tag.
    if (type == ExpeditionModifierType::none) {
        if (definition->HasTag(Tools::Tag(ExpeditionModifierDefinition::ARTEFACT_TAG_VALUE)))
            type = ExpeditionModifierType::Artefact;
        else if (definition->HasTag(Tools::Tag(ExpeditionModifierDefinition::PREDICAMENT_TAG_VALUE)))
            type = ExpeditionModifierType::Predicament;
    }
    // A modifier required to be an artefact is accepted as one even if its kind is unclear, but a
    // declared predicament stays a predicament.
    if (type == ExpeditionModifierType::Artefact ||
        (_mustBeArtefact && type != ExpeditionModifierType::Predicament)) {
        artefactIds.push_back(_id);
    } else if (type == ExpeditionModifierType::Predicament) {
        predicamentIds.push_back(_id);
    } else {
        return false;
    }
    // Reached only after one of the two lists took the id, so the saved keys match what the
    // situations are built from.
    modifierKeys.push_back(_id);
    return true;
}

// --- Situations

void ExpeditionModel::GenerateSituations() {
    const ExpeditionConfiguration& tuning = Tuning();
    // The reset comes before the first draw, so that a second generation, as after a
    // simplification, starts from the beginning of the sequence and not from where the last one
    // stopped.
    situationRandomizer.Reset(0);
    situations.clear();
    // New situations carry no safe stops, so the next SetSafeStops must pick them even if the
    // count is unchanged.
    safeStopConputed = false;
    Tools::SeededRandomizer& random = situationRandomizer;
    const std::string treasureFilter(ExpeditionPathRewardFilter);

    // Dangers and predicaments share one spread of injuries.
    const int predicaments = static_cast<int>(predicamentIds.size());
    // Each predicament takes the place of a danger: a base of 5 with 2 predicaments leaves 3
    // dangers. With more predicaments than the base there are no dangers, but all predicaments
    // stay.
    const int dangers = std::max(0, tuning.BaseDangerSituationCount() - predicaments);
    const int riskySteps = dangers + PREDICAMENT_STEP_COUNT * predicaments;
    // The total number of injuries is fixed in advance and then spread over the risky steps, so
    // luck moves injuries between steps without changing how harsh the expedition is overall. With
    // 7 risky steps and an average of 0.5 the total asked for is floor(3.5) = 3.
    Tools::RandomDistributor* injuries = Tools::RandomDistributor::Request(
        riskySteps, std::floor(tuning.AverageInjuriesByRiskyStep() * static_cast<float>(riskySteps)),
        std::max(0, tuning.MinInjuriesByRiskyStep()), tuning.MaxInjuriesByRiskyStep(), random.IntValue());
    // Yes-or-no answers with a fixed number of yeses. The added 1 lifts small counts: at 0.5, 3
    // dangers ask for floor(0.5 * 4) = 2 with the main skill, where 0.5 * 3 would round down to 1.
    Tools::RandomDistributor* dangerMainSkill = Tools::RandomDistributor::Request(
        dangers, std::floor(tuning.MainSkillDangerPercent() * static_cast<float>(dangers + 1)), 0, 1,
        random.IntValue());
    for (int i = 0; i < dangers; ++i) {
        const OfficerSkill skills[] = {SkillsAndJobs::GetRandomSkill(&random)};
        ExpeditionSituation danger(treasureFilter, ExpeditionSituationType::Danger, skills);
        if (dangerMainSkill->GenerateBool()) danger.AddSkill(mainSkillForDangers);
        const int injury[] = {injuries->GenerateInt()};
        danger.SetPotentialInjuries(injury);
        situations.push_back(std::move(danger));
    }
    dangerMainSkill->EnsureDistributionEnded();
    dangerMainSkill->Release();
    for (const std::string& id : predicamentIds) {
        // Three skills are drawn, each excluding those before it.
        std::vector<OfficerSkill> skills{SkillsAndJobs::GetRandomSkill(&random)};
        skills.push_back(SkillsAndJobs::GetOtherRandomSkillExcluding(random, skills));
        skills.push_back(SkillsAndJobs::GetOtherRandomSkillExcluding(random, skills));
        ExpeditionSituation predicament(std::string(), ExpeditionSituationType::Predicament, skills);
        // Three injuries, one for each step of the predicament. A braced list is evaluated from
        // left to right, so the draws keep their order on any compiler.
        const int injury[] = {injuries->GenerateInt(), injuries->GenerateInt(), injuries->GenerateInt()};
        predicament.SetPotentialInjuries(injury);
        predicament.SetModifierId(id);
        situations.push_back(std::move(predicament));
    }
    // Comes after both loops, since dangers and predicaments draw from the same spread; the
    // distributor must not be used once released.
    injuries->EnsureDistributionEnded();
    injuries->Release();

    // Treasures and artefacts.
    const int artefacts = static_cast<int>(artefactIds.size());
    // Artefacts take the place of treasures as predicaments do for dangers: a base of 6 with 2
    // artefacts leaves 4 treasures.
    const int treasures = std::max(0, tuning.BaseTreasureSituationCount() - artefacts);
    Tools::RandomDistributor* treasureMainSkill = Tools::RandomDistributor::Request(
        treasures, std::floor(tuning.MainSkillTreasurePercent() * static_cast<float>(treasures + 1)), 0, 1,
        random.IntValue());
    for (int i = 0; i < treasures; ++i) {
        ExpeditionSituation treasure(treasureFilter, ExpeditionSituationType::Treasure);
        // Each draw excludes the skills the treasure already expects. The main skill is added
        // after them, so it has no influence on these draws.
        for (int s = 0; s < tuning.SkillsByTreasure(); ++s)
            treasure.AddSkill(SkillsAndJobs::GetOtherRandomSkill(random, treasure.ExpectedOfficerSkills()));
        if (treasureMainSkill->GenerateBool()) treasure.AddSkill(mainSkillForTreasures);
        situations.push_back(std::move(treasure));
    }
    treasureMainSkill->EnsureDistributionEnded();
    treasureMainSkill->Release();
    for (const std::string& id : artefactIds) {
        const ExpeditionModifierDefinition* definition = FindModifier(id);
        ExpeditionSituation artefact(
            definition != nullptr ? definition->ArtefactRewardFilter() : std::string(),
            ExpeditionSituationType::Artefact);
        // The skills of all the steps go into one flat list: 3 steps of 2 skills make 6 draws.
        const int skillCount = tuning.ArtifactStepCount() * tuning.ArtifactSkillByStep();
        for (int s = 0; s < skillCount; ++s)
            artefact.AddSkill(SkillsAndJobs::GetOtherRandomSkill(random, artefact.ExpectedOfficerSkills()));
        artefact.SetModifierId(id);
        situations.push_back(std::move(artefact));
    }

    const int count = static_cast<int>(situations.size());
    // A shuffle in place: each position takes one of the situations not yet placed, itself
    // included. With 4 situations and i = 1, j is 0 to 2 and the partner is at 1 to 3.
    for (int i = 0; i < count; ++i) {
        const int j = random.Range(0, count - i);
        std::swap(situations[static_cast<std::size_t>(i)], situations[static_cast<std::size_t>(i + j)]);
    }
    // Added after the shuffle so that the final situation stays last.
    situations.emplace_back(std::string(), ExpeditionSituationType::Final);
}

void ExpeditionModel::InitializeSituations(std::optional<std::vector<ExpeditionSituation>> _list) {
    // A given list is taken as it stands, with no shuffle and no final situation added. Its safe
    // stops count as not yet picked.
    if (_list.has_value()) {
        situations = std::move(*_list);
        safeStopConputed = false;
    } else {
        GenerateSituations();
    }
}

void ExpeditionModel::SetSafeStops() {
    SetSafeStops(UpgradeTuning().GetExpeditionSafeStopCount(ImprovedRetreatLevel(), Tuning()));
}

void ExpeditionModel::SetSafeStops(int _count) {
    // Asking again for the same count keeps the stops already picked. Without this test each call
    // would draw new ones and the stops would move.
    if (safeStopConputed && safeStopCountCurrent == _count) return;
    safeStopConputed = true;
    // Remembers the count asked for, before it is limited below, so repeating a request that is
    // too large returns early as well.
    safeStopCountCurrent = _count;
    for (ExpeditionSituation& situation : situations) situation.SetSafeStop(false);
    std::vector<int> candidates;
    // The first situation, the final one and the one just before it can't be safe stops. With 8
    // situations the candidates are 1 to 5; with 3 or fewer there are none.
    for (int i = 1; i <= static_cast<int>(situations.size()) - 3; ++i) candidates.push_back(i);
    int count = std::max(0, _count);
    if (count > static_cast<int>(candidates.size())) {
        Engine::PlatformLog::Assert("Asked for " + std::to_string(count) + " safe stops, only " +
                                    std::to_string(candidates.size()) + " situations can be one");
        count = static_cast<int>(candidates.size());
    }
    for (int i = 0; i < count; ++i) {
        const int picked = situationRandomizer.Range(0, static_cast<int>(candidates.size()));
        situations[static_cast<std::size_t>(candidates[static_cast<std::size_t>(picked)])].SetSafeStop(true);
        // Removing the picked candidate keeps a situation from being chosen twice, so the number
        // of stops is exactly the count.
        candidates.erase(candidates.begin() + picked);
    }
}

// Rebuilds the expedition around the first two skills given, with the first artefact at most and
// no predicament. With a single skill the danger skill stays as drawn; with none both do.
void ExpeditionModel::SimplifyExpeditionFor(std::span<const OfficerSkill> _skills) {
    if (_skills.size() >= 2) {
        mainSkillForTreasures = _skills[0];
        mainSkillForDangers = _skills[1];
    } else {
        Engine::PlatformLog::Assert("A first expedition is simplified for two skills, " +
                                    std::to_string(_skills.size()) + " given");
        if (!_skills.empty()) mainSkillForTreasures = _skills[0];
    }
    if (!artefactIds.empty()) {
        const std::string first = artefactIds.front();
        artefactIds = {first};
        modifierKeys = {first};
    } else {
        modifierKeys.clear();
    }
    predicamentIds.clear();
    // Has to follow the changes above, because the generation reads the main skills and both id
    // lists.
    GenerateSituations();
    // From here on WillDieLast is true for any officer.
    isSimplified = true;
}

// --- Commandos

int ExpeditionModel::GetMaxCommandos(int _additionalShuttleSize) const {
    return Tuning().DefaultExpeditionTeamSize() + _additionalShuttleSize;
}

// The smaller of the room in the shuttle and the commandos owned: a team size of 5 with 2 extra
// places and 4 commandos owned gives 4. Without a player it gives 0.
int ExpeditionModel::GetCommandoCountToEmbark(int _additionalShuttleSize) const {
    const PlayerStatus::IPlayerResources* player = CurrentPlayer();
    const int owned = player != nullptr ? player->Commandos() : 0;
    return std::min(GetMaxCommandos(_additionalShuttleSize), owned);
}

// --- Skills

bool ExpeditionModel::TryBuySkill(OfficerSkill _skill) {
    const int level = ImprovedRetreatLevel();
    // Buying opens at level 2 of the improved-retreat upgrade, and the level also sets the price.
    if (level <= 1) return false;
    const int price = Tuning().GetExpeditionSkillBuyingCost(level);
    if (std::find(skillsBought.begin(), skillsBought.end(), _skill) != skillsBought.end()) return false;
    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    // Payment is the last condition, after the check for a skill already bought, so no refusal
    // ever follows a payment.
    if (player == nullptr || !player->TryPayScrap(price, Outcomes::OutcomeContext::ExpeditionSkillBuy))
        return false;
    skillsBought.push_back(_skill);
    // Listeners are told before the officers receive the skill, so during this event the officers
    // still hold their earlier additional skills.
    OnSkillBoughtChanged.Raise();
    RefreshOfficersAdditionalSkills(false);
    if (PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get()) run->ScheduleSave();
    return true;
}

// Takes the bought skills off the officers for the time of a comparison; skillsBought itself is
// untouched, and ShowEstimationsWithBoughtSkills hands them out again.
void ExpeditionModel::ShowEstimationsWithoutBoughtSkills() {
    showEstimationWithoutBoughtSkills = true;
    RefreshOfficersAdditionalSkills(false);
}

void ExpeditionModel::ShowEstimationsWithBoughtSkills() {
    showEstimationWithoutBoughtSkills = false;
    RefreshOfficersAdditionalSkills(false);
}

// Replaces the additional skills of every officer aboard with the full bought list, so calling it
// repeatedly adds nothing twice. Cleaning, or showing estimations without bought skills, removes
// them instead.
void ExpeditionModel::RefreshOfficersAdditionalSkills(bool _clean) {
    const auto battleship = CurrentBattleship();
    if (battleship == nullptr) return;
    for (const std::shared_ptr<PlayerStatus::OfficerState>& officer : battleship->Officers()) {
        if (_clean || showEstimationWithoutBoughtSkills)
            officer->SetAdditionalSkills(std::nullopt);
        else
            officer->SetAdditionalSkills(skillsBought);
    }
}

bool ExpeditionModel::WillDieLast(const PlayerStatus::OfficerState& _officer,
                                  bool /*_withAdditionalSkills*/) const {
    if (isSimplified) return true;
    // One of the two drawn skills is enough, and an additional skill counts as well.
    return std::any_of(diesLastSkills.begin(), diesLastSkills.end(),
                       [&_officer](OfficerSkill _skill) { return _officer.HasSkill(_skill, true); });
}

// --- Prediction

RiskAndReward ExpeditionModel::FindRiskAndRewardFor(int _commandoCount,
                                                    const PlayerStatus::OfficerState* _officer,
                                                    bool _withAdditionalSkills) {
    RiskAndReward prediction;
    // An officer with every skill gets the prediction's default values, and nothing is simulated.
    if (_officer != nullptr && _officer->HasAllSkills(_withAdditionalSkills)) return prediction;

    int injuries = 0;
    int possibleRewards = 0;
    int collectedRewards = 0;
    for (ExpeditionSituation& situation : situations) {
        // The simulation must not leave its results on the situations.
        const SituationResultType kept = situation.GetSituationResultType();
        // Plays the situation step by step until it reports itself resolved, adding up the
        // injuries on the way. The upper bound ends the loop for a situation that never resolves;
        // its injuries still count, but it enters neither reward total.
        for (int step = 0; step <= PREDICAMENT_STEP_COUNT * 4; ++step) {
            // A throwaway randomizer for each step keeps the prediction from using up draws of the
            // expedition itself.
            Tools::SeededRandomizer fresh(-1);
            const ExpeditionSituationStepResult result =
                situation.ResolveStep(_officer, _withAdditionalSkills, fresh, step, true, true);
            injuries += result.injuriesAmount;
            if (!result.hasResolvedSituation) continue;
            if (situation.Type() == ExpeditionSituationType::Treasure ||
                situation.Type() == ExpeditionSituationType::Artefact) {
                ++possibleRewards;
                if (!result.outcomeResult.Empty()) ++collectedRewards;
            }
            break;
        }
        situation.RestoreResultType(kept);
    }

    // Seeded by the skills, the dispersion is the same at each call, so an estimate shown again
    // for the same officer does not jump about.
    Tools::SeededRandomizer dispersion(SkillIdentifier(_officer, _withAdditionalSkills));
    const float size = dispersion.Range(REWARD_RATE_DISPERSION_MIN, REWARD_RATE_DISPERSION_MAX);
    const float start = dispersion.Range(0.0f, size);
    if (possibleRewards == 0) {
        prediction.rewardRateBest = 0.0f;
        prediction.rewardRateWorst = 0.0f;
    } else {
        const float rewards = static_cast<float>(possibleRewards);
        const float ratio = static_cast<float>(collectedRewards) / rewards;
        // The range is a window of the drawn size laid around the true ratio, then rounded to
        // whole rewards. With 2 of 4 rewards, a size of 0.4 and a start of 0.1, the window is 0.4
        // to 0.8; that is 1.6 and 3.2 rewards, rounded to 2 and 3, so the rates are 0.5 and 0.75.
        prediction.rewardRateWorst = RoundHalfEven(std::clamp(ratio - start, 0.0f, 1.0f) * rewards) / rewards;
        prediction.rewardRateBest =
            RoundHalfEven(std::clamp(ratio - start + size, 0.0f, 1.0f) * rewards) / rewards;
    }

    const int count = std::max(0, _commandoCount);
    // A commando has two points of life, so the worst case puts injuries in pairs: 5 injuries kill
    // 2, and never more than the team holds.
    prediction.maxCommandosKilled = std::clamp(injuries / 2, 0, count);
    const float life = _officer != nullptr ? _officer->Life() : 0.0f;
    if (_officer != nullptr && WillDieLast(*_officer, _withAdditionalSkills)) {
        prediction.officerCanDie = life <= static_cast<float>(injuries - 2 * prediction.maxCommandosKilled);
        // In the best case each commando takes one injury and lives, and the officer takes all but
        // the last point of life. With 6 injuries, 3 commandos and an officer with 3 life, 6 - 3 -
        // 2 leaves 1 injury that must kill a commando.
        prediction.minCommandosKilled =
            std::clamp(injuries - count - static_cast<int>(std::floor(life - 1.0f)), 0, count);
    } else {
        // An officer who does not die last may take every injury, which also means that the
        // commandos may all survive.
        prediction.officerCanDie = life <= static_cast<float>(injuries);
        prediction.minCommandosKilled = 0;
    }
    // Without commandos the survival rates keep their defaults, and the division by zero is
    // avoided. With 4 commandos, 1 to 3 of them killed, the rates are 0.75 at best and 0.25 at
    // worst.
    if (count > 0) {
        prediction.survivalRateBest =
            1.0f - static_cast<float>(prediction.minCommandosKilled) / static_cast<float>(count);
        prediction.survivalRateWorst =
            1.0f - static_cast<float>(prediction.maxCommandosKilled) / static_cast<float>(count);
    }
    if (prediction.survivalRateWorst > prediction.survivalRateBest)
        Engine::PlatformLog::Assert("min(" + std::to_string(prediction.survivalRateWorst) +
                                    ") must be inferior to max(" +
                                    std::to_string(prediction.survivalRateBest) + ")");
    return prediction;
}

// --- Save

std::string ExpeditionModel::ToString() const {
    return mainArtefactModifierKey + "(" + std::to_string(minRequiredCommandos) + ")";
}

// Situations are not written, since loading builds them again from the seed and the modifier ids.
SerializableExpeditionModel ExpeditionModel::ToSerializableData() const {
    SerializableExpeditionModel record;
    record.expeditionType = mainArtefactModifierKey;
    record.randomizer = randomizer.ToSerializableData();
    // The constructor used by CreateFromData makes its draws from the start of the sequence, so
    // the position reached so far must not be saved.
    record.randomizer.generationCount = 0;
    record.expeditionModifiers = modifierKeys;
    for (OfficerSkill skill : skillsBought) record.skillsBought.push_back(static_cast<int>(skill));
    return record;
}

// The commando requirement is not in the record, so the caller has to supply it.
ExpeditionModel ExpeditionModel::CreateFromData(const SerializableExpeditionModel& _record,
                                                int _minRequiredCommandos) {
    Tools::SerializableSeededRandomizer fresh = _record.randomizer;
    fresh.generationCount = 0;
    std::vector<OfficerSkill> skills;
    for (int skill : _record.skillsBought) {
        // Checked before the cast, so a number that names no skill never becomes an OfficerSkill.
        if (!SkillsAndJobs::IsSkill(skill)) {
            Engine::PlatformLog::Write(
                Engine::LogType::Error,
                "A saved expedition bought the unknown skill " + std::to_string(skill) + "; it is dropped");
            continue;
        }
        // Repeats are dropped and the order is kept: known skills saved as 2, 5, 2 come back as 2,
        // 5.
        if (std::find(skills.begin(), skills.end(), static_cast<OfficerSkill>(skill)) == skills.end())
            skills.push_back(static_cast<OfficerSkill>(skill));
    }
    return ExpeditionModel(_minRequiredCommandos, fresh.ToSeededRandomizer(),
                           _record.expeditionType.value_or(""), _record.expeditionModifiers,
                           std::move(skills));
}

}  // namespace Velmora::Expedition
