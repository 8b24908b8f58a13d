#pragma once

#include "1_foundation/definitions/ExpeditionStatOutcome.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

class ExpeditionModel;

// One officer's predicted outcome of an expedition: the share of commandos that come back and the
// share of the reward found (each a sure and a possible part, drawn as icons), and whether the
// officer can be hurt. Shown in the officer choice and beside the team's vitals.
class ExpeditionIndicatorOfficerUI : public Engine::ComponentOf<ExpeditionIndicatorOfficerUI> {
public:
    // The counts of ok, maybe and nope icons of a rating.
    struct Icons {
        int ok = 0;
        int maybe = 0;
        int nope = 0;
        friend bool operator==(const Icons&, const Icons&) = default;
    };
    enum class HeroState { safe, canBeInjured, canDie };

    // The reward's icon row and its count of treasures.
    static constexpr int REWARD_ICONS = 5;
    int rewardsIconCount = 5;

    ExpeditionIndicatorOfficerUI() = default;
    ExpeditionIndicatorOfficerUI(const ExpeditionIndicatorOfficerUI& _other);

    void AttachTo(std::shared_ptr<PlayerStatus::OfficerState> _officer, ExpeditionModel* _expedition,
                  bool _inExpedition = false);
    void Refresh();
    // A click or the input: select the officer (when selectable).
    void HighLight(bool _select);
    void SetSelectable(bool _selectable) { isSelectable = _selectable; }

    PlayerStatus::OfficerState* Officer() const { return officer.get(); }
    Icons SurvivalIcons() const {
        return SurvivalIconsFor(commandoRateMin, commandoRateMax, commandoToEmbark);
    }
    Icons RewardIcons() const { return RewardIconsFor(rewardRateWorst, rewardRateBest); }
    HeroState Hero() const { return hero; }
    const std::string& CommandoDetail() const { return commandoDetail; }
    const std::string& RewardDetail() const { return rewardDetail; }
    int CommandoToEmbark() const { return commandoToEmbark; }

    // ok = worst × count, maybe = (best − worst) × count, both rounded half to even; nope the rest.
    static Icons SurvivalIconsFor(float _worst, float _best, int _commandos);
    static Icons RewardIconsFor(float _worst, float _best);
    // The gauge's rating: Great above the positive floor, Medium above the negative ceiling or
    // with a best above the positive floor, else Bad. Reports a range whose min passes its max.
    static ExpeditionStatOutcome RateRange(float _min, float _max);

    static void Register();

private:
    void RefreshDetails();

    std::shared_ptr<PlayerStatus::OfficerState> officer;
    ExpeditionModel* expedition = nullptr;
    bool inExpedition = false;
    bool isSelectable = false;
    float commandoRateMin = 0.0f, commandoRateMax = 0.0f;
    float rewardRateBest = 0.0f, rewardRateWorst = 0.0f;
    int commandoToEmbark = 8;
    bool heroCanDie = false;
    int minCommandoKilled = 0, maxCommandoKilled = 0;
    bool commandoRateChanged = false, heroDeathChanged = false, rewardRateChanged = false;
    HeroState hero = HeroState::safe;
    std::string commandoDetail;
    std::string rewardDetail;
};

}  // namespace Velmora::Expedition
