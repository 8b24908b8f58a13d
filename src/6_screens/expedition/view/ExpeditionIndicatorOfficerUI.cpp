/*
 * Presents one officer as a candidate for, or member of, an expedition: the figure, the skills,
 * and the survival and reward figures the expedition model predicts. AttachTo binds the officer
 * and the model, then Refresh asks the model for its forecast, stores the numbers and rebuilds the
 * texts and the portrait from them. Hover and selection are kept on the officer, not here: input
 * handlers set them there, and the officer's events lead back to the methods that redraw. Where
 * the pointer cannot hover there is no hover subscription, so the handlers call the redraw
 * themselves.
 */
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/infopanels/InjuredTagUi.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Expedition {

namespace {

using Tools::Internationalization::i18n;

// Under the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(float _value) {
    return static_cast<int>(std::nearbyint(_value));
}

// The colour tag is part of the value itself, so a translated sentence needs only a plain
// placeholder.
std::string Highlighted(int _value) {
    return "<color=#0ff>" + std::to_string(_value) + "</color>";
}

// Falls back to default settings while no configuration is loaded. They are static because a
// reference to them is returned.
const ExpeditionConfiguration& IndicatorTuning() {
    static const ExpeditionConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ExpeditionConfiguration() : defaults;
}

const TimingsConfiguration& Timings() {
    static const TimingsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration() : defaults;
}

// Zero when there is no player, no ship, or no MutatorPirate system on board, so the embarking
// count is then left as the model has it.
int PirateDifference() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    PlayerStatus::BattleshipState* ship = player != nullptr ? player->Battleship().get() : nullptr;
    return ship != nullptr && ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorPirate)
               ? IndicatorTuning().PirateExpeditionTeamDifference()
               : 0;
}

}  // namespace

// Subscriptions, officer and portrait are deliberately absent from the copy: the callbacks capture
// the original's address, and the figure belongs to the original's holder. A copy needs its own
// AttachTo before it shows an officer.
ExpeditionIndicatorOfficerUI::ExpeditionIndicatorOfficerUI(const ExpeditionIndicatorOfficerUI& _other)
    : ComponentOf(_other), rewardsIconCount(_other.rewardsIconCount) {}

// Sure survivors come from the worst rate, possible ones from the gap up to the best, and the rest
// are losses. Rates 0.25 and 0.75 with 10 commandos give 2 (from 2.5), 5 and 3. Taking the last as
// a remainder makes the three add up to _commandos.
ExpeditionIndicatorOfficerUI::Icons ExpeditionIndicatorOfficerUI::SurvivalIconsFor(float _worst, float _best,
                                                                                   int _commandos) {
    Icons icons;
    icons.ok = RoundHalfEven(_worst * static_cast<float>(_commandos));
    icons.maybe = RoundHalfEven((_best - _worst) * static_cast<float>(_commandos));
    icons.nope = _commandos - icons.ok - icons.maybe;
    return icons;
}

// The same split over the fixed number of reward icons instead of a head count.
ExpeditionIndicatorOfficerUI::Icons ExpeditionIndicatorOfficerUI::RewardIconsFor(float _worst, float _best) {
    Icons icons;
    icons.ok = RoundHalfEven(_worst * static_cast<float>(REWARD_ICONS));
    icons.maybe = RoundHalfEven((_best - _worst) * static_cast<float>(REWARD_ICONS));
    icons.nope = REWARD_ICONS - icons.ok - icons.maybe;
    return icons;
}

ExpeditionStatOutcome ExpeditionIndicatorOfficerUI::RateRange(float _min, float _max) {
    // Equal bounds are accepted: they mean the outcome has no spread.
    if (_min > _max)
        Engine::PlatformLog::Assert("min(" + std::to_string(_min) + ") must be inferior to max(" +
                                    std::to_string(_max) + ")");
    // The lookup takes the upper bound first, the reverse of this method's own parameters.
    return IndicatorTuning().GetExpeditionStatOutcome(_max, _min);
}

void ExpeditionIndicatorOfficerUI::AttachTo(std::shared_ptr<PlayerStatus::OfficerState> _officer,
                                            ExpeditionModel* _expedition, bool _inExpedition) {
    expedition = _expedition;
    inExpedition = _inExpedition;
    // Dropped before the officer is replaced, so the previous officer's events no longer redraw
    // this indicator.
    subscriptions.clear();
    DestroyPortrait();
    officer = std::move(_officer);
    // Cleared here because Refresh returns early without an officer or an expedition, and the last
    // officer's rates would otherwise stay. The portrait is removed above for the same reason.
    heroCanDie = false;
    commandoRateMin = commandoRateMax = rewardRateBest = rewardRateWorst = 0.0f;
    if (officer != nullptr) {
        // Elsewhere the methods that change the hover state call RefreshDetailsShown directly, so
        // subscribing there too would start the fade twice.
        if (PointerHovers())
            subscriptions.push_back(
                officer->OnHoveredChanged().Subscribe([this](UI::IHoverable&) { RefreshDetailsShown(); }));
        subscriptions.push_back(
            officer->OnSelectionChanged().Subscribe([this](Fight::ISelectable&) { RefreshSelection(); }));
        subscriptions.push_back(
            officer->OnAdditionalSkillsChanged.Subscribe([this](PlayerStatus::OfficerState&) { Refresh(); }));
    }
    Refresh();
    RefreshSelection();
}

void ExpeditionIndicatorOfficerUI::Refresh() {
    if (officer == nullptr || expedition == nullptr) return;
    for (const auto& grid : {skills, otherSkills})
        if (InfoPanels::OfficerSkillsGrid* view = grid.Get()) view->AttachTo(officer);
    // The other skills start out transparent; RefreshDetailsShown fades them in on hover.
    if (Engine::CanvasGroup* group = OtherSkillsGroup()) group->alpha = 0.0f;
    commandoToEmbark = expedition->GetCommandoCountToEmbark(PirateDifference());
    commandoRateChanged = heroDeathChanged = rewardRateChanged = false;
    // This forecast, with the last argument true, is the one displayed. The second one, with
    // false, serves only to tell which figures the officer's additional skills alter, and without
    // such skills the three changed flags stay false.
    const RiskAndReward with = expedition->FindRiskAndRewardFor(commandoToEmbark, officer.get(), true);
    if (officer->HasAdditionalSkills()) {
        const RiskAndReward without =
            expedition->FindRiskAndRewardFor(commandoToEmbark, officer.get(), false);
        // The two forecasts are computed separately, so tiny float differences must not count as a
        // change: 0.6 against 0.600005 is treated as equal.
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
    // officerCanDie alone means only that the officer is at risk: an undamaged one is shown as
    // open to injury, and one already damaged as open to death.
    hero = !heroCanDie ? HeroState::safe : officer->Damaged() ? HeroState::canDie : HeroState::canBeInjured;
    // Must follow the assignments above, since the texts are built from the stored fields.
    RefreshDetails();
    RefreshPortrait();
}

void ExpeditionIndicatorOfficerUI::RefreshDetails() {
    const std::string minCount = Highlighted(minCommandoKilled);
    const std::string maxCount = Highlighted(maxCommandoKilled);
    commandoDetail =
        i18n::t("expedition.indicator.commando.detail", {"MIN_COUNT", minCount, "MAX_COUNT", maxCount});
    // Rates become treasure counts: with 10 icons, a worst rate of 0.25 reads 2 (2.5 rounded to
    // even) and a best of 0.75 reads 8 (from 7.5).
    const float treasures = static_cast<float>(rewardsIconCount);
    const std::string minTreasure = Highlighted(RoundHalfEven(rewardRateWorst * treasures));
    const std::string maxTreasure = Highlighted(RoundHalfEven(rewardRateBest * treasures));
    rewardDetail = i18n::t("expedition.indicator.reward.detail",
                           {"MIN_TREASURE", minTreasure, "MAX_TREASURE", maxTreasure});
}

// Moves each channel the FIGURE_LIGHTEN share of the way to white and keeps alpha. At a share of
// 0.5, a channel of 0.2 would become 0.6.
Engine::Color ExpeditionIndicatorOfficerUI::FigureTint(Engine::Color _primary) {
    const auto lighten = [](float _c) { return _c + (1.0f - _c) * FIGURE_LIGHTEN; };
    return {lighten(_primary.r), lighten(_primary.g), lighten(_primary.b), _primary.a};
}

Engine::GameObject* ExpeditionIndicatorOfficerUI::Portrait() const {
    return portrait.Get();
}

// Resets the handle even when the figure is already gone, so repeated calls do no harm; AttachTo
// and RefreshPortrait may both call it in one pass.
void ExpeditionIndicatorOfficerUI::DestroyPortrait() {
    if (Engine::GameObject* figure = portrait.Get()) Engine::EngineObject::DestroyImmediate(*figure);
    portrait = {};
}

// The officer's figure in the holder: mirrored, standing whole in it, tinted, still
// before the expedition and moving during it.
void ExpeditionIndicatorOfficerUI::RefreshPortrait() {
    Engine::GameObject* holder = officerVizHolder.Get();
    if (holder != nullptr) {
        DestroyPortrait();
        // Runs backwards because each immediate removal shortens the child list, and lower indices
        // stay valid. This also clears children that did not come from this class.
        for (std::size_t i = holder->ChildCount(); i-- > 0;)
            if (Engine::GameObject* child = holder->GetChild(i))
                Engine::EngineObject::DestroyImmediate(*child);
        // The officer is used unchecked from here on; Refresh has already returned if it is null.
        const Fight::OfficerDefinition* definition = officer->GetDefinition();
        // Comes before the prefab is read below, so that the check sees the resolved templates.
        if (definition != nullptr) definition->ResolveFigureTemplates();
        CommandCenter::CharacterBehaviour* figure =
            definition != nullptr && definition->OfficerSkeletonCanvasPrefab().Get() != nullptr
                ? definition->InstantiateInCanvas(holder->transform())
                : nullptr;
        if (figure != nullptr) {
            Engine::GameObject& copy = figure->gameObject();
            portrait = Engine::ObjectHandle<Engine::GameObject>(copy);
            figure->Init(true);
            // At most 0.6 of its size, small enough to stand whole in the holder, on its floor.
            float scale = FIGURE_SCALE;
            // The height is taken before scaling. With FIGURE_SCALE at 0.6, a figure 400 high in a
            // room of 200 gets 0.5, while a room of 300 would allow 0.75 and is held to 0.6. A
            // zero height or room leaves the scale as it is and avoids the division.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&copy.transform())) {
                const float height = rect->GetRect().height;
                const float room = Widgets::WidgetKit::RectOf(*holder).GetRect().height;
                if (height > 0.0f && room > 0.0f) scale = std::min(scale, room / height);
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
            // The negative x mirrors the figure without changing its size.
            copy.transform().SetLocalScale({-scale, scale, 1.0f});
            const Engine::Color tint = FigureTint(Widgets::Palette::Colors().PrimaryColor());
            std::vector<Engine::Graphic*> parts;
            copy.GetComponentsInChildren<Engine::Graphic>(parts, true);
            // The tint multiplies each part's own colour, so it must be applied once per figure; a
            // second pass would darken it. Each refresh starts from a new copy. Alpha is kept so
            // that see-through parts stay so.
            for (Engine::Graphic* part : parts)
                part->color = {part->color.r * tint.r, part->color.g * tint.g, part->color.b * tint.b,
                               part->color.a};
            std::vector<Engine::SkeletalAnimation*> animations;
            copy.GetComponentsInChildren<Engine::SkeletalAnimation>(animations, true);
            // The definition cannot be null here, since a figure was made from it. Procedural
            // officers stay still even during the expedition.
            const bool moving = inExpedition && !definition->IsProcedural();
            for (Engine::SkeletalAnimation* animation : animations)
                animation->SetTimeScale(moving ? 1.0f : 0.0f);
        }
    }
    // Outside the holder check, so the injury tag is updated even where there is no figure to
    // show.
    if (InfoPanels::InjuredTagUi* tag = injuredTagUi.Get()) tag->UpdateHealthStatus(officer.get());
}

// Decides both whether AttachTo listens for hover changes and whether the handlers redraw by
// themselves, so the two must use the same answer.
bool ExpeditionIndicatorOfficerUI::PointerHovers() {
    return !Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole();
}

// Adds the group to the grid when it is missing, so calling this can change the object; it gives
// null only when there is no grid.
Engine::CanvasGroup* ExpeditionIndicatorOfficerUI::OtherSkillsGroup() {
    InfoPanels::OfficerSkillsGrid* grid = otherSkills.Get();
    if (grid == nullptr) return nullptr;
    Engine::CanvasGroup* group = grid->gameObject().GetComponent<Engine::CanvasGroup>();
    return group != nullptr ? group : &grid->gameObject().AddComponent<Engine::CanvasGroup>();
}

float ExpeditionIndicatorOfficerUI::BackgroundAlpha() const {
    const Engine::UIImage* background = backgroundImage.Get();
    return background != nullptr ? background->color.a : 0.0f;
}

// Reads without adding a group, unlike OtherSkillsGroup; a missing one counts as 0.
float ExpeditionIndicatorOfficerUI::OtherSkillsAlpha() const {
    const InfoPanels::OfficerSkillsGrid* grid = otherSkills.Get();
    const Engine::CanvasGroup* group =
        grid != nullptr ? grid->gameObject().GetComponent<Engine::CanvasGroup>() : nullptr;
    return group != nullptr ? group->alpha : 0.0f;
}

void ExpeditionIndicatorOfficerUI::RefreshDetailsShown() {
    // Stops the fade in progress first, or two of them would write the same alphas in turn.
    hoverBackgroundTween.Kill();
    const bool hovered = officer != nullptr && officer->Hovered();
    const TimingsConfiguration& timings = Timings();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The tween's callbacks hold handles rather than pointers, and check them on each use, because
    // the image may be destroyed while the fade is running.
    Engine::ObjectHandle<Engine::UIImage> background = backgroundImage;
    if (background) {
        sequence.Insert(0.0f, Engine::Tweens::ToAlpha(
                                  [background] {
                                      const Engine::UIImage* image = background.Get();
                                      return image != nullptr ? image->color : Engine::Color{};
                                  },
                                  [background](Engine::Color _color) {
                                      if (Engine::UIImage* image = background.Get()) image->color = _color;
                                  },
                                  hovered ? HOVERED_BACKGROUND_ALPHA : 0.0f,
                                  hovered ? timings.FadeInDefault() : timings.FadeOutDefault()));
    }
    if (Engine::CanvasGroup* group = OtherSkillsGroup()) {
        // The light's click as the other skills come up, once per showing.
        if (hovered && !detailsShown)
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
        Engine::ObjectHandle<Engine::CanvasGroup> handle(*group);
        sequence.Insert(0.0f, Engine::Tweens::To(
                                  [handle] {
                                      const Engine::CanvasGroup* shown = handle.Get();
                                      return shown != nullptr ? shown->alpha : 0.0f;
                                  },
                                  [handle](float _alpha) {
                                      if (Engine::CanvasGroup* shown = handle.Get()) shown->alpha = _alpha;
                                  },
                                  hovered ? 1.0f : 0.0f, timings.FadeInDefault()));
    }
    sequence.SetUpdate(true);
    hoverBackgroundTween = sequence;
    // Set last, because the sound check above compares against the state from the previous call.
    detailsShown = hovered;
}

void ExpeditionIndicatorOfficerUI::RefreshSelection() {
    if (Engine::UIImage* frame = selectedImage.Get()) {
        // A selected officer gets no frame on an indicator that does not allow selection.
        const bool shown = officer != nullptr && officer->Selected() && isSelectable;
        if (frame->gameObject().ActiveSelf() != shown) frame->gameObject().SetActive(shown);
    }
}

void ExpeditionIndicatorOfficerUI::HighLight(bool _select) {
    if (officer == nullptr) return;
    if (_select && isSelectable) officer->SetSelected(true);
    // Without a hovering pointer, a click is what opens the details, but only where it does not
    // already serve to select.
    if (!PointerHovers() && !isSelectable) {
        officer->SetHovered(true);
        RefreshDetailsShown();
    }
    // Tells Update that the button release it may see belongs to this click, which would otherwise
    // close the details just opened.
    justClicked = true;
}

void ExpeditionIndicatorOfficerUI::ShowDetailsFromInput() {
    if (officer == nullptr) return;
    // Read before the flag is set. With a hovering pointer a real change redraws through the
    // subscription, so the direct call is left for an unchanged flag or for platforms without that
    // subscription.
    const bool changed = !officer->Hovered();
    officer->SetHovered(true);
    if (!changed || !PointerHovers()) RefreshDetailsShown();
}

void ExpeditionIndicatorOfficerUI::SetUnHovered() {
    if (officer == nullptr) return;
    const bool changed = officer->Hovered();
    officer->SetHovered(false);
    if (!changed || !PointerHovers()) RefreshDetailsShown();
}

void ExpeditionIndicatorOfficerUI::OnPointerEnter(Engine::PointerEventData&) {
    // Sets only the flag; the subscription made in AttachTo starts the fade.
    if (officer != nullptr && PointerHovers()) officer->SetHovered(true);
}

void ExpeditionIndicatorOfficerUI::OnPointerExit(Engine::PointerEventData&) {
    if (officer != nullptr && PointerHovers()) officer->SetHovered(false);
}

void ExpeditionIndicatorOfficerUI::OnPointerClick(Engine::PointerEventData& _eventData) {
    // Other buttons do not select, yet still go through HighLight and so count as a click on this
    // indicator.
    HighLight(_eventData.button == Engine::PointerEventData::InputButton::Left);
}

void ExpeditionIndicatorOfficerUI::Update() {
    // A click elsewhere puts the details away (on an indicator that has details to show).
    const bool hasDetails = backgroundImage || otherSkills;
    if (hasDetails && !justClicked && officer != nullptr && officer->Hovered() &&
        Engine::Input::GetMouseButtonUp(0))
        SetUnHovered();
    // Cleared after the check and on every frame, so a click shields the details for one Update
    // only.
    justClicked = false;
}

// The officer is shared and may outlive this component, while its callbacks capture this, so they
// have to go now.
void ExpeditionIndicatorOfficerUI::OnDestroy() {
    hoverBackgroundTween.Kill();
    subscriptions.clear();
}

void ExpeditionIndicatorOfficerUI::Register() {
    Engine::ComponentRegistry::Register<ExpeditionIndicatorOfficerUI>("ExpeditionIndicatorOfficerUI");
}

}  // namespace Velmora::Expedition
