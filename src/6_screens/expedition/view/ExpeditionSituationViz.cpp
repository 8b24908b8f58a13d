/*
 * Plays one expedition situation on the map from its announcement to its fade-out, moving the
 * expedition model forward as it goes. Init reads the coming situation and starts the
 * announcement; when that completes, StartSituationStep advances the expedition, the skill test
 * and result are animated, and the team's damage is shown. That loop repeats until the situation
 * is resolved or the expedition stops, then OnSituationEnded is raised, after a delay or after the
 * player continues. Tweens write straight into plain fields of the panel, so appearance is just
 * state. One sequence handle, one end-call handle and two damage subscriptions carry the flow, and
 * must be dropped before the panel is hidden or destroyed.
 */
#include "6_screens/expedition/view/ExpeditionSituationViz.h"

#include "6_screens/expedition/view/CommandoVitalViz.h"
#include "6_screens/expedition/view/Saynetes.h"
#include "6_screens/expedition/view/TeamVitalsController.h"

#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/expedition/ExpeditionSituation.h"

#include "5_kit/widgets/Palette.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/ExpeditionModifierDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RectTransformUtility.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/IconWidget.h"
#include "1_foundation/ui/TextTween.h"
#include "1_foundation/ui/TimeManager.h"

#include <cmath>

namespace Velmora::Expedition {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// The header fades to this when a danger is avoided or when nothing is found.
constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
// White at zero alpha: hides the skill background before the first step and once the result has
// taken the skill's place.
constexpr Engine::Color WHITE_CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

void Play(WwiseEventLinkNames _link) {
    WwiseEventLinks::TriggerNamedLink(_link);
}

// Falls back to a quarter of a second when there is no configuration, so sequences built from it
// still have a usable length.
float FadeIn() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeInDefault() : 0.25f;
}

Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
    _color.a = _alpha;
    return _color;
}

// Decides by type whether the ending waits for the player and whether Hide stops the transmission.
// StartSituation opens the mini-scene on a different test, the situation's associated modifier.
bool HasMiniScene(ExpeditionSituationType _type) {
    return _type == ExpeditionSituationType::Artefact || _type == ExpeditionSituationType::Predicament;
}

// A float of the panel tweened through its address; the panel kills its sequences before it goes.
Engine::TweenHandle TweenFloat(float& _value, float _end, float _duration) {
    float* value = &_value;
    return Engine::Tweens::To([value] { return *value; }, [value](float _v) { *value = _v; }, _end,
                              _duration);
}

Engine::TweenHandle TweenVector(Engine::Vector2& _value, Engine::Vector2 _end, float _duration) {
    Engine::Vector2* value = &_value;
    return Engine::Tweens::To([value] { return *value; }, [value](Engine::Vector2 _v) { *value = _v; }, _end,
                              _duration);
}

Engine::TweenHandle TweenColor(Engine::Color& _value, Engine::Color _end, float _duration) {
    Engine::Color* value = &_value;
    return Engine::Tweens::To([value] { return *value; }, [value](Engine::Color _v) { *value = _v; }, _end,
                              _duration);
}

}  // namespace

// Null when there is no icon: before a skill is shown, after DestroySkillIcon, or when the
// template could not be instantiated.
Engine::GameObject* ExpeditionSituationViz::SkillIcon() const {
    return skillIcon.Get();
}

// Used as a divisor for the delayed calls, which are not registered with the time manager; hence
// zero or a negative factor becomes 1. With a factor of 2, the 1.5 s closing delay lasts 0.75 s.
// The factor is read when the call is scheduled, so a later change does not alter a wait already
// running.
float ExpeditionSituationViz::SpeedUp() {
    const float factor = UI::TimeManager::Instance().UserSpeedupTimeFactor();
    return factor > 0.0f ? factor : 1.0f;
}

// Keeps a single main sequence: the previous one is killed before the new one is made, so two of
// them never write the same fields. It can run from inside a callback of the sequence it kills, as
// when the announcement's completion leads to ShowSituationStepResult. The returned handle is the
// one kept in currentTween, and callers go on filling it after it is registered.
Engine::SequenceHandle ExpeditionSituationViz::NewSequence(bool _followsSpeedUp) {
    currentTween.Kill();
    currentTween = Engine::Tweens::Sequence();
    if (_followsSpeedUp)
        UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, currentTween);
    return currentTween;
}

void ExpeditionSituationViz::Read(Engine::FieldReader& _fields) {
    // The mini-scene's opening lasts one and a half times this value: two blinks of half of it,
    // then half of it again for widening. A value of 1 gives 1.5 s.
    _fields.Read("miniSceneShowDuration", miniSceneShowDuration);
    _fields.Read("situationNameShowDuration", situationNameShowDuration);
}

// --- Preparing

void ExpeditionSituationViz::DestroySkillIcon() {
    // Clears the id and tint along with the object, so the next step's icon does not start with
    // the previous verdict's colour.
    if (Engine::GameObject* icon = skillIcon.Get()) Destroy(*icon);
    skillIcon = {};
    skillIconId.clear();
    skillIconColor.reset();
}

// Clears what belongs to one step, including the hit list and the continue button, and runs again
// before each step is shown. The result icon, outcome icon and header colour are not touched here;
// Init resets those once per situation.
void ExpeditionSituationViz::ResetSituationStepResult() {
    hits.clear();
    DestroySkillIcon();
    crossAlpha = 0.0f;
    crossScale = 2.0f;
    skillName.clear();
    resultText.clear();
    resultLine.clear();
    resultShown = false;
    damageFeedbackShown = false;
    continueAlpha = 0.0f;
    continueInteractable = false;
}

// Must run before the expedition advances, because type, name and colours come from NextSituation.
// The progress is kept as a raw pointer and has to outlive its use here; the marker and the
// mini-scene controller may be null.
void ExpeditionSituationViz::Init(ExpeditionProgress& _progress, Engine::GameObject* _destinationMarker,
                                  TeamVitalsController& _teamVitals, SaynetesController* _saynetes) {
    // Hide leaves the object inactive, so it is switched on again first. A fade-out still running
    // is killed when StartSituation makes its sequence, before its completion could deactivate the
    // reused panel.
    gameObject().SetActive(true);
    // An end call left from the previous situation would otherwise raise the ended event for this
    // one.
    endCall.Kill();
    oneDamage.Reset();
    allDamage.Reset();
    ResetSituationStepResult();
    expeditionProgress = &_progress;
    situationWorldPosition = _destinationMarker != nullptr
                                 ? Engine::ObjectHandle<Engine::GameObject>(*_destinationMarker)
                                 : Engine::ObjectHandle<Engine::GameObject>();
    teamVitalsController = Engine::ObjectHandle<TeamVitalsController>(_teamVitals);
    sayneteController = _saynetes != nullptr ? Engine::ObjectHandle<SaynetesController>(*_saynetes)
                                             : Engine::ObjectHandle<SaynetesController>();
    expeditionSituation = nullptr;
    expeditionSituationStepResult = nullptr;
    pickedSaynete.reset();
    // Rearms RaiseEnded, which fires once per Init.
    ended = false;
    visible = true;
    skillHolderShown = false;
    skillBackground = WHITE_CLEAR;
    wholeAlpha = 0.0f;
    lineFill = 0.0f;
    titleSize = {30, 60};
    titleAlpha = 0.0f;
    miniSceneShown = false;
    resultIcon = ResultIcon::None;
    outcomeIconPath.clear();
    outcomeIconY = 0.0f;
    outcomeIconAlpha = 0.0f;
    kindIconColor = {1, 1, 1, 1};

    const ColorsConfiguration& colors = Widgets::Palette::Colors();
    ExpeditionSituation* next = _progress.NextSituation();
    // With no next situation the panel behaves as the final one.
    situationType = next != nullptr ? next->Type() : ExpeditionSituationType::Final;
    switch (situationType) {
        case ExpeditionSituationType::Treasure:
            headerColor = colors.DefaultNeutral();
            kindSprite = KindSprite::Treasure;
            break;
        case ExpeditionSituationType::Danger:
            headerColor = colors.DefaultWarning();
            kindSprite = KindSprite::Danger;
            break;
        case ExpeditionSituationType::Artefact:
            headerColor = colors.PrimaryColor();
            kindSprite = KindSprite::Artefact;
            break;
        case ExpeditionSituationType::Predicament:
            headerColor = colors.DefaultDanger();
            kindSprite = KindSprite::Predicament;
            break;
        case ExpeditionSituationType::Final:
            headerColor = colors.DefaultPositive();
            kindSprite = KindSprite::Final;
            break;
        default:
            Engine::PlatformLog::Assert("Unkown or unimplemented situation type: " +
                                        std::to_string(static_cast<int>(situationType)));
            kindSprite = KindSprite::None;
            break;
    }
    // No header change is pending yet, so target and current colour match. The damage feedback
    // copies the header's colour now and keeps it when the header later fades to grey or green.
    headerColorTarget = headerColor;
    damageFeedbackColor = headerColor;
    uiCameraReported = false;
    StartSituation();
    // Places the panel at once, without waiting for the first Update.
    RefreshPosition();
}

// --- Announcing

void ExpeditionSituationViz::StartSituation() {
    // The model is not advanced during the announcement; that happens when the sequence completes.
    // Before the name is typed, the tweens add up to 1.25 s at normal speed: 0.3 for the marker's
    // blinks, 0.15 for its scale, 0.25 for the line, 0.3 for the title's blinks and 0.25 for its
    // widening.
    Play(WwiseEventLinkNames::UI_Exp_Event_Appear);
    if (situationType == ExpeditionSituationType::Final)
        Play(WwiseEventLinkNames::UI_Exp_Event_ExtractionPoint);
    else if (situationType == ExpeditionSituationType::Danger)
        Play(WwiseEventLinkNames::UI_Exp_Event_Danger);

    Engine::SequenceHandle sequence = NewSequence(true);
    nameText.clear();
    kindIconShown = false;
    wholeAlpha = 1.0f;
    markerScale = 1.5f;
    markerAlpha = 0.0f;
    // A fade played twice starts again from its first value: the marker and the title blink twice.
    sequence.Append(TweenFloat(markerAlpha, 1.0f, 0.15f).SetLoops(2));
    sequence.Append(TweenFloat(markerScale, 1.0f, 0.15f));
    sequence.Append(TweenFloat(lineFill, 1.0f, 0.25f));
    sequence.Append(TweenFloat(titleAlpha, 1.0f, 0.15f).SetLoops(2));
    sequence.Append(TweenVector(titleSize, {300, 60}, 0.25f));
    sequence.AppendCallback([this] { kindIconShown = true; });
    const ExpeditionSituation* next = expeditionProgress->NextSituation();
    const std::string name = next != nullptr ? next->I18nName() : std::string();
    sequence.Append(UI::TextTween::Type([this](const std::string& _text) { nameText = _text; }, name,
                                        situationNameShowDuration, true));

    const ExpeditionModifierDefinition* modifier = next != nullptr ? next->AssociatedModifier() : nullptr;
    if (modifier != nullptr) {
        miniSceneShown = true;
        Tools::SeededRandomizer& randomizer = expeditionProgress->RandomizerViz();
        const std::vector<SayneteType>& types = modifier->EligibleSayneteTypes();
        // The type is drawn first, then the mini-scene of that type, both on the visual randomizer.
        const int index = randomizer.Range(0, static_cast<int>(types.size()));
        // The clamp holds the index inside the list, 0 to 2 for three types, and needs a list that
        // is not empty. The draw above is made even for an empty list; moving it could shift later
        // draws from the same randomizer.
        if (!types.empty()) {
            pickedSaynete =
                types[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(types.size()) - 1))];
            if (SaynetesController* saynetes = sayneteController.Get())
                saynetes->InitSaynete(*pickedSaynete, randomizer);
            else
                Engine::PlatformLog::Assert("Current saynete must not be null");
        }
        miniSceneAlpha = 0.0f;
        miniSceneSize = {54, 288};
        sequence.AppendCallback([] { Play(WwiseEventLinkNames::UI_Exp_Artifact_Transmission_Start); });
        sequence.Append(TweenFloat(miniSceneAlpha, 1.0f, miniSceneShowDuration / 2.0f).SetLoops(2));
        sequence.Append(TweenVector(miniSceneSize, {540, 288}, miniSceneShowDuration / 2.0f));
        // The mini-scene was prepared when the sequence was built but starts once its frame is
        // fully open. The controller is looked up again because it may have gone in the meantime.
        sequence.AppendCallback([this] {
            SaynetesController* saynetes = sayneteController.Get();
            if (saynetes != nullptr && saynetes->CurrentSaynete() != nullptr) saynetes->StartCurrentSaynete();
        });
        // Holds the announcement for five seconds, at normal speed, so the mini-scene can play
        // before the step's result covers it.
        sequence.AppendInterval(5.0f);
    }
    sequence.OnComplete([this] { StartSituationStep(); });
}

// --- Placing

void ExpeditionSituationViz::RefreshPosition() {
    Engine::GameObject* marker = situationWorldPosition.Get();
    if (marker == nullptr) return;
    // A panel on a screen overlay is placed in screen points, with no camera; one on a canvas seen
    // through a camera, or on none, is seen through the canvas's camera or the UI camera.
    const Engine::Camera* camera = nullptr;
    // The nearest canvas may be nested in another, so the render mode and camera are taken from
    // the root.
    Engine::Canvas* canvas = gameObject().GetComponentInParent<Engine::Canvas>(true);
    Engine::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    if (root == nullptr || root->renderMode != Engine::CanvasRenderMode::ScreenSpaceOverlay) {
        camera = root != nullptr ? root->worldCamera.Get() : nullptr;
        if (camera == nullptr) camera = Engine::Camera::FindWithTag("UICam");
        if (camera == nullptr) {
            // Reported once per situation; the panel keeps its place.
            if (!uiCameraReported) Engine::PlatformLog::Assert("Unable to find UIcam!");
            uiCameraReported = true;
            return;
        }
    }
    // World to screen, then screen to the parent's rectangle. Both conversions must use the same
    // camera, and null stands for the overlay case. If there is no parent rectangle or the second
    // conversion fails, the panel stays where it was.
    const Engine::Vector2 screen =
        Engine::RectTransformUtility::WorldToScreenPoint(camera, marker->transform().Position());
    Engine::GameObject* parent = gameObject().Parent();
    const auto* parentRect =
        parent != nullptr ? dynamic_cast<const Engine::RectTransform*>(&parent->transform()) : nullptr;
    if (parentRect == nullptr) return;
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, screen, camera, local))
        return;
    anchoredPosition = local;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&gameObject().transform()))
        rect->SetAnchoredPosition(local);
}

void ExpeditionSituationViz::Update() {
    // Repeated every frame because the marker or the camera can move while the panel is up.
    RefreshPosition();
}

// --- Steps

void ExpeditionSituationViz::StartSituationStep() {
    // Runs once per step, so a situation with several steps comes back here from AllDamageShownCb.
    // AdvanceExpedition has to come before the two reads, which fetch the situation and step it
    // has just computed.
    if (expeditionProgress == nullptr) return;
    expeditionProgress->AdvanceExpedition();
    expeditionSituation = expeditionProgress->LastSituationComputed();
    expeditionSituationStepResult = expeditionProgress->LastSituationStepResult();
    // A situation with no skill to resolve, or with no step result, skips both the test animation
    // and the damage and goes straight to the ending.
    if (expeditionSituation != nullptr && expeditionSituation->HasSkillToResolve() &&
        expeditionSituationStepResult != nullptr) {
        ShowSituationStepResult();
        return;
    }
    if (expeditionSituation != nullptr && expeditionSituation->IsFinalSituation())
        kindIconColor = Widgets::Palette::Colors().DefaultPositive();
    FinalizeSituationVizAnimation();
}

void ExpeditionSituationViz::ShowSituationStepResult() {
    const ColorsConfiguration& colors = Widgets::Palette::Colors();
    const float F = FadeIn();
    const ExpeditionSituationStepResult& step = *expeditionSituationStepResult;
    // Comes before the new icon is created: called later, it would destroy that icon and wipe the
    // skill's name.
    ResetSituationStepResult();

    if (step.testedSkill) {
        const OfficerSkill skill = *step.testedSkill;
        skillIconId = "Skill" + SkillsAndJobs::SkillName(skill) + "Icon";
        // A missing template costs just the icon: the assert is logged and the step plays on with
        // its name and background.
        const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, skillIconId);
        // From the pool when the command centre set one up for the template.
        Engine::GameObject* icon =
            prefab != nullptr ? prefab->InstantiateInSync(&gameObject(), prefab->PoolInitialized()) : nullptr;
        if (icon == nullptr)
            Engine::PlatformLog::Assert("Unable to find the skill icon template " + skillIconId);
        else
            skillIcon = Engine::ObjectHandle<Engine::GameObject>(*icon);
        skillName = SkillsAndJobs::GetI18nName(skill);
    }
    skillHolderShown = true;

    Engine::SequenceHandle sequence = NewSequence(true);
    skillIconScale = 1.0f;
    skillIconAlpha = 0.0f;
    sequence.Insert(0.3f, TweenFloat(skillIconAlpha, 1.0f, F));
    skillBackground = WithAlpha(colors.DefaultNeutral(), 0.25f);
    // The verdict falls half a second after the icon has faded in. With a fade of 0.25 s, the icon
    // appears from 0.3 to 0.55, so T is 1.05.
    const float T = sequence.Duration() + 0.5f;
    if (step.wasOvercome) {
        // On success the icon doubles in size, turns to the positive colour at its peak, then
        // shrinks back. With the same numbers it grows from 1.05 to 1.30 and is back to size at
        // 1.55.
        sequence.Insert(T, TweenFloat(skillIconScale, 2.0f, F));
        sequence.InsertCallback(T + F, [this] {
            const ColorsConfiguration& palette = Widgets::Palette::Colors();
            skillIconColor = palette.DefaultPositive();
            if (Engine::GameObject* icon = skillIcon.Get())
                if (auto* widget = icon->GetComponentInChildren<UI::IconWidget>(true))
                    widget->SetColor(palette.DefaultPositive());
            skillBackground = WithAlpha(palette.DefaultPositive(), 0.25f);
            Play(WwiseEventLinkNames::ExpeditionSituationWin);
        });
        sequence.Insert(T + F, TweenFloat(skillIconScale, 1.0f, F));
    } else {
        // On failure the tint and sound come at T itself, together with the cross, with no growing
        // beforehand.
        sequence.InsertCallback(T, [this] {
            const ColorsConfiguration& palette = Widgets::Palette::Colors();
            skillIconColor = palette.DefaultDanger();
            if (Engine::GameObject* icon = skillIcon.Get())
                if (auto* widget = icon->GetComponentInChildren<UI::IconWidget>(true))
                    widget->SetColor(palette.DefaultDanger());
            skillBackground = WithAlpha(palette.DefaultDanger(), 0.25f);
            Play(WwiseEventLinkNames::UI_Exp_Event_Fail);
        });
        // The cross lands with an in-circular ease: it speeds up as it shrinks from 2 to 1.
        crossScale = 2.0f;
        float* scale = &crossScale;
        // The tween runs a bare progress value from 0 to 1 and the setter bends it, so the ease
        // must stay linear or the curve would be applied twice. Progress 0 gives scale 2, 0.6
        // gives 1.8 and 1 gives 1. The max keeps the square root valid if progress slightly passes
        // 1.
        sequence.Insert(
            T, Engine::Tweens::To(
                   [] { return 0.0f; },
                   [scale](float _t) { *scale = 2.0f - (1.0f - std::sqrt(std::max(0.0f, 1.0f - _t * _t))); },
                   1.0f, F)
                   .SetEase(Engine::Ease::Linear));
        sequence.Insert(T, TweenFloat(crossAlpha, 1.0f, F));
    }
    sequence.AppendInterval(0.25f);

    // The result is announced on the step that settles the situation. The verdict above concerns
    // this step's skill, while WasOvercome speaks for the whole situation, so the two are read
    // separately.
    if (step.hasResolvedSituation && expeditionSituation != nullptr) {
        const bool overcome = expeditionSituation->WasOvercome();
        const bool danger = situationType == ExpeditionSituationType::Danger ||
                            situationType == ExpeditionSituationType::Predicament;
        WwiseEventLinkNames gainSound = WwiseEventLinkNames::ResourceWinCommandos;
        resultIcon = ResultIcon::None;
        std::string line;
        bool withOutcome = false;
        Engine::Color textColor = colors.DefaultNeutral();
        Engine::Color headerTarget = headerColor;
        // A danger that was not overcome sets no line here: the damage that follows tells the
        // story.
        if (danger) {
            if (overcome) {
                line = i18n::t("expedition.situation.danger-avoided");
                resultIcon = ResultIcon::DangerAvoided;
                textColor = WithAlpha(colors.DefaultNeutral(), 0.75f);
                headerTarget = GREY;
            }
        } else if (!overcome) {
            line = i18n::t("expedition.situation.found-nothing");
            resultIcon = ResultIcon::NothingFound;
            textColor = WithAlpha(colors.DefaultNeutral(), 0.5f);
            headerTarget = GREY;
        } else if (!step.outcomeResult.Empty()) {
            // The panel has room for one outcome, so the first item gives the text, icon and sound
            // even if there are more.
            const Outcomes::OutcomeItem& item = step.outcomeResult.OutcomeItems().front();
            line = item.ItemName(Outcomes::OutcomeFeedbackType::None);
            resultIcon = ResultIcon::Outcome;
            outcomeIconPath = item.GetIcon();
            textColor = colors.DefaultNeutral();
            headerTarget = colors.DefaultPositive();
            withOutcome = true;
            // Fuel and scrap are tested before the artefact type, so an artefact that yields fuel
            // plays the fuel sound. Other items keep the default set above.
            if (item.type == Outcomes::OutcomeItemType::Fuel)
                gainSound = WwiseEventLinkNames::ResourceWinFuel;
            else if (item.type == Outcomes::OutcomeItemType::Scrap)
                gainSound = WwiseEventLinkNames::ResourceWinScrap;
            else if (situationType == ExpeditionSituationType::Artefact)
                gainSound = WwiseEventLinkNames::ExpeditionArtefactWin;
        }
        // With an empty line, as for a failed danger or a find without any outcome item, the skill
        // display and header colour stay as they are.
        if (!line.empty()) {
            resultLine = line;
            resultColor = textColor;
            const float T2 = sequence.Duration() + 0.5f;
            // Swaps the skill for the result at a single moment, so both are not on the panel
            // together.
            sequence.InsertCallback(T2, [this] {
                DestroySkillIcon();
                skillBackground = WHITE_CLEAR;
                crossAlpha = 0.0f;
                skillName.clear();
                resultShown = true;
            });
            // These appends must precede the header and text inserts below. The text runs for a
            // second from T2 and lengthens the sequence, so an append made after it would begin
            // when the text had finished.
            if (withOutcome) {
                outcomeIconY = -64.0f;
                outcomeIconAlpha = 0.0f;
                sequence.AppendCallback([gainSound] { Play(gainSound); });
                sequence.Append(TweenFloat(outcomeIconAlpha, 1.0f, 0.25f));
                sequence.Insert(T2, TweenFloat(outcomeIconY, 0.0f, 0.25f));
            }
            // Set while the sequence is being built, so the target is known before the header
            // starts to fade.
            headerColorTarget = headerTarget;
            sequence.Insert(T2, TweenColor(headerColor, headerTarget, F));
            sequence.Insert(T2, UI::TextTween::Type([this](const std::string& _text) { resultText = _text; },
                                                    line, 1.0f, true));
        }
    }
    // Appended last, so damage begins once the verdict and any result text have finished.
    sequence.AppendCallback([this] { StartApplyingDamages(); });
}

// --- Damage

void ExpeditionSituationViz::StartApplyingDamages() {
    TeamVitalsController* vitals = teamVitalsController.Get();
    if (vitals == nullptr) {
        AllDamageShownCb();
        return;
    }
    // Both subscriptions are made before UpdateDamages: an event raised during that call would
    // otherwise be missed and the situation would not move on.
    oneDamage =
        vitals->OnOneDamageShown.Subscribe([this](CommandoVitalViz& _line) { OneDamageShownCb(_line); });
    allDamage = vitals->OnAllDamageShown.Subscribe([this] { AllDamageShownCb(); });
    vitals->UpdateDamages();
    if (vitals->HasDamagesToDisplay()) {
        Play(WwiseEventLinkNames::ExpeditionStartSituationInProgressFeedback);
        damageFeedbackShown = true;
    }
}

// Records one hit for the current step. Life at or below zero counts as a death; deaths sound
// different for officers and commandos, while injuries share one sound.
void ExpeditionSituationViz::OneDamageShownCb(CommandoVitalViz& _line) {
    const bool dead = _line.LastShownLife() <= 0.0f;
    hits.push_back({_line.IsOfficer(), dead});
    if (!dead)
        Play(WwiseEventLinkNames::ExpeditionCommandoInjured);
    else
        Play(_line.IsOfficer() ? WwiseEventLinkNames::OfficerDies
                               : WwiseEventLinkNames::ExpeditionCommandoDies);
}

void ExpeditionSituationViz::AllDamageShownCb() {
    Play(WwiseEventLinkNames::ExpeditionStopSituationInProgressFeedback);
    damageFeedbackShown = false;
    // Dropped here because StartApplyingDamages subscribes afresh at the next step; keeping them
    // would make one event advance the expedition twice.
    oneDamage.Reset();
    allDamage.Reset();
    if (expeditionProgress == nullptr) return;
    // A situation left open goes back for another step, which advances the expedition again. An
    // expedition that is no longer in progress ends the panel even if its situation was not fully
    // resolved.
    if (expeditionProgress->LastSituationFullyResolved() ||
        expeditionProgress->ProgressStatus() != ExpeditionProgressStatus::InProgress)
        FinalizeSituationVizAnimation();
    else
        StartSituationStep();
}

// --- Ending

void ExpeditionSituationViz::FinalizeSituationVizAnimation() {
    // Without a mini-scene the panel closes by itself. With one it stops here and waits for
    // FinishSituation.
    if (!HasMiniScene(situationType)) {
        endCall.Kill();
        endCall = Engine::Tweens::DelayedCall(1.5f / SpeedUp(), [this] { RaiseEnded(); });
        return;
    }
    // An empty choice equals neither value, so the flags are untouched when no mini-scene was
    // drawn. They are written to the expedition model at the end of the situation, not when the
    // mini-scene is picked.
    if (pickedSaynete == SayneteType::PredicamentRobot)
        expeditionProgress->Model().hadKoshMechSaynette = true;
    if (pickedSaynete == SayneteType::PredicamentSandworm)
        expeditionProgress->Model().hadSandwormSaynette = true;
    // The button accepts input as soon as its fade begins. The fade sits in endCall, so an early
    // press kills it and puts the closing delay in its place.
    continueInteractable = true;
    endCall.Kill();
    endCall = TweenFloat(continueAlpha, 1.0f, 0.25f);
    UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, endCall);
}

void ExpeditionSituationViz::FinishSituation() {
    // Clearing the flag on the first press makes later ones do nothing, so the delay is not
    // restarted.
    if (!continueInteractable || ended) return;
    continueInteractable = false;
    endCall.Kill();
    endCall = Engine::Tweens::DelayedCall(0.5f / SpeedUp(), [this] { RaiseEnded(); });
}

void ExpeditionSituationViz::RaiseEnded() {
    if (ended) return;
    // Set before the event is raised: a handler may call Init for the next situation, and setting
    // it afterwards would overwrite the false that Init stores.
    ended = true;
    OnSituationEnded.Raise(*this);
}

// --- Hiding

void ExpeditionSituationViz::Hide() {
    // Stops the whole flow first, so no pending step, end call or late damage event can drive a
    // panel that is going away.
    currentTween.Kill();
    endCall.Kill();
    oneDamage.Reset();
    allDamage.Reset();
    // The final situation's panel stays.
    if (expeditionSituation != nullptr && expeditionSituation->IsFinalSituation()) return;
    // Does not follow the player's speed-up: the fade-out keeps its own 0.1 s.
    Engine::SequenceHandle sequence = NewSequence(false);
    if (HasMiniScene(situationType)) {
        sequence.AppendCallback([this] {
            Play(WwiseEventLinkNames::UI_Exp_Artifact_Transmission_Stop);
            SaynetesController* saynetes = sayneteController.Get();
            if (saynetes != nullptr && saynetes->CurrentSaynete() != nullptr) saynetes->StopCurrentSaynete();
            miniSceneShown = false;
        });
    }
    sequence.AppendCallback([] { Play(WwiseEventLinkNames::UI_Exp_Event_Disappear); });
    sequence.Append(TweenFloat(wholeAlpha, 0.0f, 0.1f));
    // Deactivation waits for the fade to finish. Init undoes both lines when the panel is used
    // again.
    sequence.OnComplete([this] {
        visible = false;
        gameObject().SetActive(false);
    });
}

// Nothing is released on deactivation; Hide and OnDestroy do that work.
void ExpeditionSituationViz::OnDisable() {}

// Tweens, delayed calls and subscriptions hold this panel's address or that of its fields, so they
// must be gone before its memory is.
void ExpeditionSituationViz::OnDestroy() {
    currentTween.Kill();
    endCall.Kill();
    oneDamage.Reset();
    allDamage.Reset();
    DestroySkillIcon();
}

void ExpeditionSituationViz::Register() {
    Engine::ComponentRegistry::Register<ExpeditionSituationViz>("ExpeditionSituationViz");
}

}  // namespace Velmora::Expedition
