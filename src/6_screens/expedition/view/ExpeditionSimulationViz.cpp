/*
 * Runs the prediction display through which the player picks an officer. _Init pairs the indicator
 * slots with the officers aboard and listens to the host's hover and selection events;
 * BuildSimulationSequence then animates plain float and bool members, which the screen reads back
 * through getters. Indicators become selectable in the sequence's last callback and not before.
 * Hover and selection both end in ShowOnLarge, which moves the large indicator to another officer.
 * As tweens and callbacks write straight into this object, _Reset and OnDestroy stop the sequence.
 */
#include "6_screens/expedition/view/ExpeditionSimulationViz.h"

#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/IExpeditionHost.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "4_game/gamestate/GameState.h"

#include <string>

namespace Velmora::Expedition {

namespace {
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// Without a player or a battleship this yields one static empty list, so callers can loop over the
// result without a null test.
const std::vector<std::shared_ptr<PlayerStatus::OfficerState>>& OfficersAboard() {
    static const std::vector<std::shared_ptr<PlayerStatus::OfficerState>> none;
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr && player->Battleship() != nullptr ? player->Battleship()->Officers() : none;
}

// Gives both times through its parameters. Without a loaded configuration the values of a
// default-constructed TimingsConfiguration are used.
void FadeTimes(float& _fadeOut, float& _fadeIn) {
    const Configuration* configuration = GameConfig::Configuration();
    static const TimingsConfiguration defaults;
    const TimingsConfiguration& timings =
        configuration != nullptr ? configuration->TimingsConfiguration() : defaults;
    _fadeOut = timings.FadeOutDefault();
    _fadeIn = timings.FadeInDefault();
}

// The tween keeps the bare pointer, so the float must outlive it. The callers pass members of the
// display, whose sequence is killed before the display goes away.
Engine::TweenHandle FloatTo(float* _value, float _end, float _duration) {
    return Engine::Tweens::To([_value] { return *_value; }, [_value](float _v) { *_value = _v; }, _end,
                              _duration);
}
}  // namespace

// Can be called repeatedly: what exists is kept. A slot list that already holds anything is left
// as it is, even if it has fewer than INDICATOR_SLOTS entries.
void ExpeditionSimulationViz::EnsureIndicators() {
    if (hoveredOfficerIndicatorUI.Get() == nullptr) {
        Engine::GameObject& large = gameObject().CreateChild("LargeIndicator");
        hoveredOfficerIndicatorUI = Engine::ObjectHandle<ExpeditionIndicatorOfficerUI>(
            large.AddComponent<ExpeditionIndicatorOfficerUI>());
    }
    if (!indicatorOfficerUIs.empty()) return;
    for (int i = 0; i < INDICATOR_SLOTS; ++i) {
        Engine::GameObject& slot = gameObject().CreateChild("Indicator" + std::to_string(i));
        indicatorOfficerUIs.emplace_back(slot.AddComponent<ExpeditionIndicatorOfficerUI>());
    }
}

void ExpeditionSimulationViz::_Init() {
    if (IExpeditionHost* host = ExpeditionHost::Get()) {
        selected = host->ListenToOfficerSelected([this](std::shared_ptr<PlayerStatus::OfficerState> _officer,
                                                        int) { OfficerSelectedCb(std::move(_officer)); });
        hovered = host->ListenToOfficerHovered([this](std::shared_ptr<PlayerStatus::OfficerState> _officer) {
            OfficerHoveredCb(std::move(_officer));
        });
    }
    largeShown = false;
    promptAlpha = 0.0f;
    listActive = false;
    selectedOfficer.reset();
    SetAllSelectable(false);
    const auto& officers = OfficersAboard();
    // Kept parallel to indicatorOfficerUIs: the same index means the same slot in both.
    alphas.assign(indicatorOfficerUIs.size(), 0.0f);
    officerChanges.clear();
    for (std::size_t i = 0; i < indicatorOfficerUIs.size(); ++i) {
        ExpeditionIndicatorOfficerUI* indicator = indicatorOfficerUIs[i].Get();
        if (indicator == nullptr) continue;
        // Slots and officers are paired by index. With 8 slots and 3 officers, slots 0 to 2 are
        // attached and 3 to 7 are hidden; officers beyond the last slot get no indicator. Without
        // an attached model all the slots are hidden.
        if (i < officers.size() && AttachedObject() != nullptr) {
            indicator->gameObject().SetActive(true);
            indicator->AttachTo(officers[i], AttachedObject().get(), false);
            // The callback holds a handle, not a pointer, because the officer can change after the
            // indicator has been destroyed; Get then gives null and the redraw is skipped.
            Engine::ObjectHandle<ExpeditionIndicatorOfficerUI> handle(*indicator);
            officerChanges.push_back(
                officers[i]->OnAdditionalSkillsChanged.Subscribe([handle](PlayerStatus::OfficerState&) {
                    if (ExpeditionIndicatorOfficerUI* shown = handle.Get()) shown->Refresh();
                }));
        } else {
            indicator->gameObject().SetActive(false);
        }
    }
    if (ExpeditionIndicatorOfficerUI* large = hoveredOfficerIndicatorUI.Get())
        large->gameObject().SetActive(false);
}

void ExpeditionSimulationViz::_Reset() {
    // Stops the tweens first, as they would go on writing to this object's members, then drops the
    // host and officer callbacks that _Init sets up anew.
    simulation.Kill();
    selected.Reset();
    hovered.Reset();
    officerChanges.clear();
}

void ExpeditionSimulationViz::OnDestroy() {
    simulation.Kill();
    AbstractAttachable::OnDestroy();
}

void ExpeditionSimulationViz::SetAllSelectable(bool _selectable) {
    selectable = _selectable;
    for (const auto& handle : indicatorOfficerUIs)
        if (ExpeditionIndicatorOfficerUI* indicator = handle.Get()) indicator->SetSelectable(_selectable);
}

// Hidden slots are skipped because they have no officer of this expedition to show.
void ExpeditionSimulationViz::RefreshPredictions() {
    for (const auto& handle : indicatorOfficerUIs)
        if (ExpeditionIndicatorOfficerUI* indicator = handle.Get();
            indicator != nullptr && indicator->gameObject().ActiveSelf())
            indicator->Refresh();
    if (ExpeditionIndicatorOfficerUI* large = hoveredOfficerIndicatorUI.Get(); large != nullptr && largeShown)
        large->Refresh();
}

// Builds the whole timeline in advance. With a duration of 2 seconds and 4 visible indicators,
// each share is 0.5: the lines appear at 0.5, 1.0, 1.5 and 2.0 while the gauge fills from 0 to
// 2.0. Then the gauge fades out, the prompt fades in, and the last callback opens the selection.
// The two fades come on top of the given duration.
Engine::SequenceHandle ExpeditionSimulationViz::BuildSimulationSequence(float _duration) {
    // A sequence still running would write to the same alphas and gauge values as the new one.
    simulation.Kill();
    SetAllSelectable(false);
    listActive = true;
    gaugeAlpha = 1.0f;
    gaugeFill = 0.0f;
    promptActive = true;
    promptAlpha = 0.0f;
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // Which slots take part is settled now; a slot shown or hidden later does not change the
    // timing.
    std::vector<std::size_t> active;
    for (std::size_t i = 0; i < indicatorOfficerUIs.size(); ++i)
        if (ExpeditionIndicatorOfficerUI* indicator = indicatorOfficerUIs[i].Get();
            indicator != nullptr && indicator->gameObject().ActiveSelf())
            active.push_back(i);
    alphas.resize(indicatorOfficerUIs.size(), 0.0f);
    // With no visible indicator this avoids a division by zero, and the timeline consists of the
    // two fades and the final callback.
    fadeDuration = active.empty() ? 0.0f : _duration / static_cast<float>(active.size());
    // Each officer's line is worked out over its share of the time and then shown whole: a line
    // is hidden or readable, never caught half faded.
    for (std::size_t index : active) {
        alphas[index] = 0.0f;
        sequence.AppendInterval(fadeDuration);
        sequence.AppendCallback([this, index] {
            // The list may have been resized between building the sequence and this moment, so the
            // index is checked again.
            if (index < alphas.size()) alphas[index] = 1.0f;
        });
    }
    float fadeOut = 0.0f, fadeIn = 0.0f;
    FadeTimes(fadeOut, fadeIn);
    // The gauge fills over the officers' fades, before the gauge's and the prompt's own fades.
    const float computing = sequence.Duration();
    if (computing > 0.0f)
        sequence.Insert(0.0f, FloatTo(&gaugeFill, 1.0f, computing).SetEase(Engine::Ease::Linear));
    sequence.Append(FloatTo(&gaugeAlpha, 0.0f, fadeOut));
    sequence.Append(FloatTo(&promptAlpha, 1.0f, fadeIn));
    sequence.AppendCallback([this] {
        // Needed when there were no indicators: the fill tween was then left out and the gauge is
        // still at 0.
        gaugeFill = 1.0f;
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_ScanResult_Subscan_Completed);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_Skill_Compute_Stop);
        SetAllSelectable(true);
        using CommandCenter::TutorialController;
        TutorialController::TryStartTutorial("xpcommando", 0.5f, false);
        for (const char* key : {"xpartefact", "xpthreat", "xpretreat", "xpofficer_survival", "xpresource",
                                "xpcommando_survival"})
            TutorialController::TryStartTutorial(key, 0.0f, false);
    });
    simulation = sequence;
    return sequence;
}

void ExpeditionSimulationViz::OfficerSelectedCb(std::shared_ptr<PlayerStatus::OfficerState> _officer) {
    selectedOfficer = _officer;
    // The prompt has done its work once an officer is chosen; building a new sequence brings it
    // back.
    promptActive = false;
    selectedFeedback = true;
    ShowOnLarge(_officer);
}

void ExpeditionSimulationViz::OfficerHoveredCb(std::shared_ptr<PlayerStatus::OfficerState> _officer) {
    // On touch and console a hover is no selection: only the selection fills the large indicator.
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) return;
    // A hover that ends passes null, and the display falls back to the selection. With A selected,
    // hovering B shows B without the selected feedback; moving away shows A again with it.
    std::shared_ptr<PlayerStatus::OfficerState> shown = _officer != nullptr ? _officer : selectedOfficer;
    selectedFeedback = selectedOfficer != nullptr && shown == selectedOfficer;
    ShowOnLarge(shown);
}

// The flag is set even if the large indicator is missing. With no officer, only the flag changes:
// the object stays active and attached to the last officer, so whether to show it must be read
// from LargeIndicatorShown.
void ExpeditionSimulationViz::ShowOnLarge(const std::shared_ptr<PlayerStatus::OfficerState>& _officer) {
    ExpeditionIndicatorOfficerUI* large = hoveredOfficerIndicatorUI.Get();
    largeShown = _officer != nullptr;
    if (large == nullptr) return;
    if (_officer != nullptr) {
        large->gameObject().SetActive(true);
        large->AttachTo(_officer, AttachedObject().get(), false);
    }
}

void ExpeditionSimulationViz::Register() {
    Engine::ComponentRegistry::Register<ExpeditionSimulationViz>("ExpeditionSimulationViz");
}

}  // namespace Velmora::Expedition
