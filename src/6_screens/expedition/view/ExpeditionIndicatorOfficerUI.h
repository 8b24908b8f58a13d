#pragma once

#include "1_foundation/definitions/ExpeditionStatOutcome.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class UIImage;
}  // namespace Velmora::Engine
namespace Velmora::PlayerStatus {
class OfficerState;
}
namespace Velmora::InfoPanels {
class InjuredTagUi;
class OfficerSkillsGrid;
}  // namespace Velmora::InfoPanels

namespace Velmora::Expedition {

class ExpeditionModel;

// One officer's predicted outcome of an expedition: the share of commandos that come back and the
// share of the reward found (each a sure and a possible part, drawn as icons), and whether the
// officer can be hurt. Shown in the officer choice and beside the team's vitals, with the officer's
// figure, its injured tag, and its skills faded in over a lit background while the officer is
// hovered (or shown by the pad).
class ExpeditionIndicatorOfficerUI : public Engine::ComponentOf<ExpeditionIndicatorOfficerUI>,
                                     public Engine::IPointerEnterHandler,
                                     public Engine::IPointerExitHandler,
                                     public Engine::IPointerClickHandler {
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
    // The background's alpha while the details show.
    static constexpr float HOVERED_BACKGROUND_ALPHA = 0.25f;
    // The figure in its holder: mirrored, at 0.6 of its size, lightened towards white by 0.75.
    static constexpr float FIGURE_SCALE = 0.6f;
    static constexpr float FIGURE_LIGHTEN = 0.75f;

    // Scene parts, each optional: the skill grids (the other skills show with the details), the
    // background lit on hover, the selection frame, the figure's holder and the injured tag.
    Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid> skills, otherSkills;
    Engine::ObjectHandle<Engine::UIImage> backgroundImage, selectedImage;
    Engine::ObjectHandle<Engine::GameObject> officerVizHolder;
    Engine::ObjectHandle<InfoPanels::InjuredTagUi> injuredTagUi;

    ExpeditionIndicatorOfficerUI() = default;
    ExpeditionIndicatorOfficerUI(const ExpeditionIndicatorOfficerUI& _other);

    void AttachTo(std::shared_ptr<PlayerStatus::OfficerState> _officer, ExpeditionModel* _expedition,
                  bool _inExpedition = false);
    void Refresh();
    // A click or the input: select the officer (when selectable); where no pointer hovers (touch,
    // consoles), show the details of an indicator that is not selectable.
    void HighLight(bool _select);
    // Hides the details.
    void SetUnHovered();
    // The pad's show: hovers the officer and shows the details on any platform.
    void ShowDetailsFromInput();
    // Starts the details' fade in or out, by whether the officer is hovered.
    void RefreshDetailsShown();
    bool DetailsShown() const { return detailsShown; }
    float BackgroundAlpha() const;
    float OtherSkillsAlpha() const;
    // The figure copied into the holder, if any.
    Engine::GameObject* Portrait() const;
    // The figure's tint: each channel of the primary colour moved three quarters towards white.
    static Engine::Color FigureTint(Engine::Color _primary);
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

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshDetails();
    void RefreshSelection();
    void RefreshPortrait();
    void DestroyPortrait();
    Engine::CanvasGroup* OtherSkillsGroup();
    // Where a pointer hovers the officer itself (desktops), the hover event redraws the details.
    static bool PointerHovers();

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
    std::vector<Engine::Subscription> subscriptions;
    Engine::SequenceHandle hoverBackgroundTween;
    Engine::ObjectHandle<Engine::GameObject> portrait;
    bool justClicked = false;
    bool detailsShown = false;
};

}  // namespace Velmora::Expedition
