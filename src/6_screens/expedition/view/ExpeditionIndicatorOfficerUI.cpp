#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"

#include <cmath>

namespace Velmora::Expedition {

namespace {

using Tools::Internationalization::i18n;

int RoundHalfEven(float _value) {
    return static_cast<int>(std::nearbyint(_value));
}

std::string Highlighted(int _value) {
    return "<color=#0ff>" + std::to_string(_value) + "</color>";
}

const ExpeditionConfiguration& IndicatorTuning() {
    static const ExpeditionConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ExpeditionConfiguration() : defaults;
}

int PirateDifference() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    PlayerStatus::BattleshipState* ship = player != nullptr ? player->Battleship().get() : nullptr;
    return ship != nullptr && ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorPirate)
               ? IndicatorTuning().PirateExpeditionTeamDifference()
               : 0;
}

}  // namespace

ExpeditionIndicatorOfficerUI::ExpeditionIndicatorOfficerUI(const ExpeditionIndicatorOfficerUI& _other)
    : ComponentOf(_other), rewardsIconCount(_other.rewardsIconCount) {}

ExpeditionIndicatorOfficerUI::Icons ExpeditionIndicatorOfficerUI::SurvivalIconsFor(float _worst, float _best,
                                                                                   int _commandos) {
    Icons icons;
    icons.ok = RoundHalfEven(_worst * static_cast<float>(_commandos));
    icons.maybe = RoundHalfEven((_best - _worst) * static_cast<float>(_commandos));
    icons.nope = _commandos - icons.ok - icons.maybe;
    return icons;
}

ExpeditionIndicatorOfficerUI::Icons ExpeditionIndicatorOfficerUI::RewardIconsFor(float _worst, float _best) {
    Icons icons;
    icons.ok = RoundHalfEven(_worst * static_cast<float>(REWARD_ICONS));
    icons.maybe = RoundHalfEven((_best - _worst) * static_cast<float>(REWARD_ICONS));
    icons.nope = REWARD_ICONS - icons.ok - icons.maybe;
    return icons;
}

ExpeditionStatOutcome ExpeditionIndicatorOfficerUI::RateRange(float _min, float _max) {
    if (_min > _max)
        Engine::PlatformLog::Assert("min(" + std::to_string(_min) + ") must be inferior to max(" +
                                    std::to_string(_max) + ")");
    return IndicatorTuning().GetExpeditionStatOutcome(_max, _min);
}

void ExpeditionIndicatorOfficerUI::AttachTo(std::shared_ptr<PlayerStatus::OfficerState> _officer,
                                            ExpeditionModel* _expedition, bool _inExpedition) {
    expedition = _expedition;
    inExpedition = _inExpedition;
    officer = std::move(_officer);
    heroCanDie = false;
    commandoRateMin = commandoRateMax = rewardRateBest = rewardRateWorst = 0.0f;
    Refresh();
}

void ExpeditionIndicatorOfficerUI::Refresh() {
    if (officer == nullptr || expedition == nullptr) return;
    commandoToEmbark = expedition->GetCommandoCountToEmbark(PirateDifference());
    commandoRateChanged = heroDeathChanged = rewardRateChanged = false;
    const RiskAndReward with = expedition->FindRiskAndRewardFor(commandoToEmbark, officer.get(), true);
    if (officer->HasAdditionalSkills()) {
        const RiskAndReward without =
            expedition->FindRiskAndRewardFor(commandoToEmbark, officer.get(), false);
        const auto differs = [](float _a, float _b) { return std::fabs(_a - _b) > 1e-5f; };
        commandoRateChanged = differs(with.survivalRateWorst, without.survivalRateWorst) ||
                              differs(with.survivalRateBest, without.survivalRateBest);
        heroDeathChanged = with.officerCanDie != without.officerCanDie;
        rewardRateChanged = differs(with.rewardRateBest, without.rewardRateBest) ||
                            differs(with.rewardRateWorst, without.rewardRateWorst);
    }
    commandoRateMin = with.survivalRateWorst;
    commandoRateMax = with.survivalRateBest;
    heroCanDie = with.officerCanDie;
    rewardRateBest = with.rewardRateBest;
    rewardRateWorst = with.rewardRateWorst;
    minCommandoKilled = with.minCommandosKilled;
    maxCommandoKilled = with.maxCommandosKilled;
    hero = !heroCanDie ? HeroState::safe : officer->Damaged() ? HeroState::canDie : HeroState::canBeInjured;
    RefreshDetails();
}

void ExpeditionIndicatorOfficerUI::RefreshDetails() {
    const std::string minCount = Highlighted(minCommandoKilled);
    const std::string maxCount = Highlighted(maxCommandoKilled);
    commandoDetail =
        i18n::t("expedition.indicator.commando.detail", {"MIN_COUNT", minCount, "MAX_COUNT", maxCount});
    const float treasures = static_cast<float>(rewardsIconCount);
    const std::string minTreasure = Highlighted(RoundHalfEven(rewardRateWorst * treasures));
    const std::string maxTreasure = Highlighted(RoundHalfEven(rewardRateBest * treasures));
    rewardDetail = i18n::t("expedition.indicator.reward.detail",
                           {"MIN_TREASURE", minTreasure, "MAX_TREASURE", maxTreasure});
}

void ExpeditionIndicatorOfficerUI::HighLight(bool _select) {
    if (officer == nullptr) return;
    if (_select && isSelectable) officer->SetSelected(true);
}

void ExpeditionIndicatorOfficerUI::Register() {
    Engine::ComponentRegistry::Register<ExpeditionIndicatorOfficerUI>("ExpeditionIndicatorOfficerUI");
}

}  // namespace Velmora::Expedition
