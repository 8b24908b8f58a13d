#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/SerializableExpeditionModel.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/expedition/ExpeditionSituation.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

// What a leading officer may expect of an expedition: the share of commandos coming back at best
// and at worst, whether the officer may die, the share of rewards collected at best and at worst,
// and the fewest and most commandos lost.
struct RiskAndReward {
    float survivalRateBest = 1.0f;
    float survivalRateWorst = 1.0f;
    bool officerCanDie = false;
    float rewardRateBest = 1.0f;
    float rewardRateWorst = 1.0f;
    int minCommandosKilled = 0;
    int maxCommandosKilled = 0;
};

// An expedition as a seeded, reproducible plan: its two main skills, its modifiers (the main
// artefact first, maybe a predicament and a second artefact), the situations the commandos meet
// with their safe stops, the skills bought from the intel broker and the prediction of risk and
// reward for a leading officer. Its randomizer makes seven draws before the situations, in both
// constructors, and the situations are drawn from its third child; a saved expedition keeps only
// the seed, the modifier keys and the bought skills.
class ExpeditionModel {
public:
    static constexpr float REWARD_RATE_DISPERSION_MIN = 0.2f;
    static constexpr float REWARD_RATE_DISPERSION_MAX = 0.5f;
    static constexpr float REWARD_RATE_DISPERSION_BEFORE = 0.2f;
    static constexpr int PREDICAMENT_STEP_COUNT = 3;
    static constexpr std::string_view ExpeditionPathRewardFilter = "@expedition-treasure";

    // Raised after each skill bought.
    Engine::Event<> OnSkillBoughtChanged;

    // A new expedition; a forced artefact count of 0 or more gives the main artefact that many
    // times and nothing else. The randomizer must be fresh.
    ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                    std::string _mainArtefactModifierKey, int _forcedArtefactCount);
    // A restored expedition with its saved modifiers and bought skills (no draw for them).
    ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                    std::string _mainArtefactModifierKey, std::span<const std::string> _modifierKeys,
                    std::vector<OfficerSkill> _skillsBought);

    // --- Queries
    int MinRequiredCommandos() const { return minRequiredCommandos; }
    int GetMinCommandos() const { return minRequiredCommandos; }
    const std::string& MainArtefactModifierKey() const { return mainArtefactModifierKey; }
    OfficerSkill MainSkillForTreasures() const { return mainSkillForTreasures; }
    OfficerSkill MainSkillForDangers() const { return mainSkillForDangers; }
    const Tools::SeededRandomizer& Randomizer() const { return randomizer; }
    Tools::SeededRandomizer& Randomizer() { return randomizer; }
    const Tools::SeededRandomizer& SituationRandomizer() const { return situationRandomizer; }
    std::vector<ExpeditionSituation>& ExpeditionsSituations() { return situations; }
    const std::vector<ExpeditionSituation>& ExpeditionsSituations() const { return situations; }
    int PredicamentCount() const { return static_cast<int>(predicamentIds.size()); }
    int ArtefactCount() const { return static_cast<int>(artefactIds.size()); }
    const std::vector<std::string>& PredicamentIds() const { return predicamentIds; }
    const std::vector<std::string>& ArtefactIds() const { return artefactIds; }
    const std::vector<std::string>& ModifierKeys() const { return modifierKeys; }
    const std::vector<OfficerSkill>& DiesLastSkills() const { return diesLastSkills; }
    int DiesLastSeed() const { return diesLastSeed; }
    const std::vector<OfficerSkill>& SkillsBought() const { return skillsBought; }
    bool IsSimplified() const { return isSimplified; }
    bool hadSandwormSaynette = false;
    bool hadKoshMechSaynette = false;
    // The main artefact key followed by the minimum commando count in parentheses.
    std::string ToString() const;

    // --- Commandos
    int GetMaxCommandos(int _additionalShuttleSize) const;
    int GetCommandoCountToEmbark(int _additionalShuttleSize) const;

    // --- Skills
    // Buys a skill from the intel broker (from the second level of the improved-retreat upgrade):
    // fails, taking nothing, when the skill is bought already or the scrap is short.
    bool TryBuySkill(OfficerSkill _skill);
    void ShowEstimationsWithoutBoughtSkills();
    void ShowEstimationsWithBoughtSkills();
    // Lends the bought skills to every officer aboard, or takes them back (`_clean`).
    void RefreshOfficersAdditionalSkills(bool _clean);
    // Simplified expeditions spare every officer; otherwise an officer with one of the dies-last
    // skills (own or lent) is hit last.
    bool WillDieLast(const PlayerStatus::OfficerState& _officer, bool _withAdditionalSkills) const;

    // --- Set-up
    // The player's very first expedition: the given skills as the main ones, the main artefact
    // alone, and the situations drawn again.
    void SimplifyExpeditionFor(std::span<const OfficerSkill> _skills);
    // Places the safe stops for the battleship's improved-retreat level; the same count again
    // changes nothing. A count above the candidates places one stop per candidate (reported).
    void SetSafeStops();
    void SetSafeStops(int _count);
    // Uses the given list, or draws a new one without.
    void InitializeSituations(std::optional<std::vector<ExpeditionSituation>> _list = std::nullopt);
    void SetSituationsList(std::optional<std::vector<ExpeditionSituation>> _list = std::nullopt) {
        InitializeSituations(std::move(_list));
    }

    // --- Prediction
    RiskAndReward FindRiskAndRewardFor(int _commandoCount, const PlayerStatus::OfficerState* _officer,
                                       bool _withAdditionalSkills);

    // --- Save
    SerializableExpeditionModel ToSerializableData() const;
    // Saved skill numbers that are no skill are dropped with a report; `_minRequiredCommandos`
    // comes from the tuning (the saved model does not keep it).
    static ExpeditionModel CreateFromData(const SerializableExpeditionModel& _record,
                                          int _minRequiredCommandos);

private:
    void DrawMainSkills();
    void DrawDiesLastSkills();
    void DrawModifiers(Tools::SeededRandomizer& _modifierRandomizer, int _forcedArtefactCount);
    // Adds a modifier known to the database under its kind; an unknown or other id is reported
    // and dropped.
    bool AddModifier(const std::string& _id, bool _mustBeArtefact);
    std::string PickModifier(Tools::SeededRandomizer& _randomizer, std::string_view _filter) const;
    void GenerateSituations();

    int minRequiredCommandos = 0;
    Tools::SeededRandomizer randomizer;
    Tools::SeededRandomizer situationRandomizer;
    std::string mainArtefactModifierKey;
    OfficerSkill mainSkillForTreasures = OfficerSkill::Piloting;
    OfficerSkill mainSkillForDangers = OfficerSkill::Piloting;
    int diesLastSeed = 0;
    std::vector<ExpeditionSituation> situations;
    std::vector<std::string> predicamentIds;
    std::vector<std::string> artefactIds;
    std::vector<std::string> modifierKeys;
    std::vector<OfficerSkill> diesLastSkills;
    std::vector<OfficerSkill> skillsBought;
    bool isSimplified = false;
    bool safeStopConputed = false;
    int safeStopCountCurrent = 0;
    bool showEstimationWithoutBoughtSkills = false;
};

}  // namespace Velmora::Expedition
