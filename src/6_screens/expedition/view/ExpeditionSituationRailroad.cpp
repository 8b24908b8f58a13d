/*
 * Shows the situations of an expedition as a list of items, newest first. ShowSituation adds an
 * item that grows in with its type's icon colour, and FullyDisplayLastSituation later fills in the
 * result, which is also what makes the item expandable. Pointer, selection and overlay events do
 * not resize an item directly: they record the wanted state in shoulExpand, and
 * RefreshExpandedOrCollapsedState compares it with isExpanded. Growing, expanding and collapsing
 * share one tween slot per item, so a new animation replaces the one before.
 */
#include "6_screens/expedition/view/ExpeditionSituationRailroad.h"

#include "6_screens/expedition/view/UnownedModel.h"

#include "2_rules/expedition/ExpeditionSituation.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeFeedbackType.h"
#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/BaseEventData.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"

#include <string>

namespace Velmora::Expedition {

namespace {
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// The default object is static, so the returned reference stays valid when there is no
// configuration.
const ColorsConfiguration& Colors() {
    static const ColorsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration() : defaults;
}

float FadeIn() {
    static const TimingsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return (configuration != nullptr ? configuration->TimingsConfiguration() : defaults).FadeInDefault();
}

// Splits the input paths: where this is true items react to clicks and the overlay, elsewhere to
// the pointer entering and leaving.
bool TouchOrConsole() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}
}  // namespace

// --- Item

void ExpeditionSituationRailroadItem::_Reset() {
    // Goes first, because a running tween would overwrite the alphas cleared below.
    currentTween.Kill();
    collapsedAlpha = expandedAlpha = 0.0f;
    skillIcons.clear();
    marker = Marker::None;
    rewardText.clear();
    rewardIcon.clear();
    rewardShown = false;
    injuriesText.clear();
    deathText.clear();
    officerDamagesText.clear();
}

// First stage of an item: kind, colour and growth, with no result yet. Until FullyFill runs,
// isHoverable stays false, so pointer events are remembered in shoulExpand but move nothing.
void ExpeditionSituationRailroadItem::_Refresh() {
    const ExpeditionSituation* situation = Situation();
    if (situation == nullptr) return;
    isHoverable = false;
    const ColorsConfiguration& colors = Colors();
    switch (situation->Type()) {
        case ExpeditionSituationType::Treasure:
            kind = Kind::Treasure;
            iconColor = colors.DefaultNeutral();
            break;
        case ExpeditionSituationType::Danger:
            kind = Kind::Danger;
            iconColor = colors.DefaultWarning();
            break;
        case ExpeditionSituationType::Artefact:
            kind = Kind::Artefact;
            iconColor = colors.PrimaryColor();
            break;
        case ExpeditionSituationType::Predicament:
            kind = Kind::Predicament;
            iconColor = colors.DefaultDanger();
            break;
        default:
            // After the log the item keeps its previous kind and colour and still grows in.
            Engine::PlatformLog::Assert("Unkown or unimplemented situation type: " +
                                        ExpeditionSituation::TypeName(situation->Type()));
            break;
    }
    // The item grows in from no height, pushing the older ones down.
    const float height = size.y;
    size.y = 0.0f;
    currentTween.Kill();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::To([this] { return size.y; }, [this](float _height) { size.y = _height; },
                                       height, GROWING_DURATION));
    currentTween = sequence;
}

// Second stage: reads the outcome from the situation, so it belongs after the situation has been
// resolved.
void ExpeditionSituationRailroadItem::FullyFill() {
    const ExpeditionSituation* situation = Situation();
    if (situation == nullptr) return;
    const ColorsConfiguration& colors = Colors();
    // Cleared first so that filling the same item again does not list its icons twice. Steps that
    // tested no skill add no icon, and the second value marks a test that was not overcome.
    skillIcons.clear();
    for (const ExpeditionSituationStepResult& step : situation->SituationResults())
        if (step.testedSkill.has_value()) skillIcons.push_back({*step.testedSkill, !step.wasOvercome});
    rewardShown = situation->HasOutcome();
    if (rewardShown) {
        if (const std::optional<Outcomes::OutcomeItem> main = situation->MainOutcome()) {
            rewardIcon = main->GetIcon();
            rewardText = main->ItemName(Outcomes::OutcomeFeedbackType::None);
        }
    }
    const ExpeditionSituationType type = situation->Type();
    // Stays null when the result is neither a failure nor a success and the type is none of the
    // four known ones; the result text is then empty.
    const char* key = nullptr;
    switch (situation->GetSituationResultType()) {
        case SituationResultType::Failure:
            resultColor = colors.DefaultDanger();
            marker = Marker::Failure;
            key = "expedition.situation.damage-received";
            break;
        case SituationResultType::Success:
            resultColor = colors.DefaultPositive();
            marker = Marker::Success;
            key = type == ExpeditionSituationType::Treasure ? "expedition.situation.resources-found"
                                                            : "expedition.situation.artefact-discovered";
            break;
        // Without failure or success the wording depends on what was at stake: an uneventful
        // Danger reads as avoided, an uneventful Treasure as nothing found.
        default:
            resultColor = colors.DefaultNeutral();
            if (type == ExpeditionSituationType::Danger || type == ExpeditionSituationType::Predicament) {
                marker = Marker::NeutralDanger;
                key = "expedition.situation.danger-avoided";
            } else if (type == ExpeditionSituationType::Treasure ||
                       type == ExpeditionSituationType::Artefact) {
                marker = Marker::NeutralTreasure;
                key = "expedition.situation.found-nothing";
            } else {
                marker = Marker::Neutral;
            }
            break;
    }
    resultText = key != nullptr ? i18n::t(key) : std::string();
    // Zero becomes an empty text instead of "0": 3 injuries give "3", none give "". The deaths and
    // the officer's damage follow the same rule.
    injuriesText =
        situation->totalCommandoDamages > 0 ? std::to_string(situation->totalCommandoDamages) : std::string();
    deathText = situation->totalDeathCount > 0 ? std::to_string(situation->totalDeathCount) : std::string();
    officerDamagesText =
        situation->totalOfficerDamages > 0 ? std::to_string(situation->totalOfficerDamages) : std::string();
    // Must come before the refresh, which returns at once while the flag is false. A pointer that
    // came to rest on the item earlier has already set shoulExpand, so the item expands now.
    isHoverable = true;
    RefreshExpandedOrCollapsedState();
}

// Brings the actual state in line with the wanted one. If both agree no animation starts, though
// the sound is triggered before that comparison.
void ExpeditionSituationRailroadItem::RefreshExpandedOrCollapsedState() {
    if (!isHoverable) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
    if (shoulExpand && !isExpanded)
        Expand();
    else if (!shoulExpand && isExpanded)
        Collapse();
}

// Size and both alphas start together at 0 and run for the same time. They start from their
// present values, so an item turned round halfway continues from where it is. Killing the old
// tween also ends a growth still under way.
void ExpeditionSituationRailroadItem::Resize(Engine::Vector2 _size, float _collapsedAlpha,
                                             float _expandedAlpha) {
    currentTween.Kill();
    const float duration = FadeIn();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(
        0.0f, Engine::Tweens::To([this] { return size; }, [this](Engine::Vector2 _value) { size = _value; },
                                 _size, duration));
    sequence.Insert(0.0f, Engine::Tweens::To([this] { return collapsedAlpha; },
                                             [this](float _alpha) { collapsedAlpha = _alpha; },
                                             _collapsedAlpha, duration));
    sequence.Insert(
        0.0f, Engine::Tweens::To([this] { return expandedAlpha; },
                                 [this](float _alpha) { expandedAlpha = _alpha; }, _expandedAlpha, duration));
    currentTween = sequence;
}

void ExpeditionSituationRailroadItem::Expand() {
    // Set when the animation starts, not when it ends, so a wish to collapse that arrives
    // meanwhile is recognized and reverses it.
    isExpanded = true;
    Resize(EXPANDED_SIZE, 0.0f, 1.0f);
}

void ExpeditionSituationRailroadItem::Collapse() {
    isExpanded = false;
    Resize(COLLAPSED_SIZE, 1.0f, 0.0f);
}

void ExpeditionSituationRailroadItem::OnPointerEnter(Engine::PointerEventData&) {
    if (TouchOrConsole()) return;
    shoulExpand = true;
    RefreshExpandedOrCollapsedState();
}

void ExpeditionSituationRailroadItem::OnPointerExit(Engine::PointerEventData&) {
    if (TouchOrConsole()) return;
    // Recorded even if the item is not hoverable yet, so an item the pointer has left does not
    // expand when it is filled.
    shoulExpand = false;
    RefreshExpandedOrCollapsedState();
}

void ExpeditionSituationRailroadItem::OnPointerClick(Engine::PointerEventData&) {
    if (!TouchOrConsole()) return;
    shoulExpand = true;
    // Shields the item from Update, which would otherwise take the release of this very tap as a
    // reason to collapse.
    clickedOnItem = true;
    RefreshExpandedOrCollapsedState();
}

void ExpeditionSituationRailroadItem::OnOverlayPointerClickedCB() {
    if (!TouchOrConsole()) return;
    shoulExpand = false;
    RefreshExpandedOrCollapsedState();
}

// Has no platform test, unlike the pointer handlers, because SelectStep calls it directly to open
// a step by index.
void ExpeditionSituationRailroadItem::OnSelect(Engine::BaseEventData&) {
    shoulExpand = true;
    clickedOnItem = true;
    RefreshExpandedOrCollapsedState();
}

void ExpeditionSituationRailroadItem::OnDeselect(Engine::BaseEventData&) {
    shoulExpand = false;
    RefreshExpandedOrCollapsedState();
}

void ExpeditionSituationRailroadItem::Update() {
    AbstractAttachable::Update();
    // A release anywhere collapses an expanded item, unless this frame's tap expanded it.
    if (isExpanded && isHoverable && Engine::Input::GetMouseButtonUp(0) && !clickedOnItem) {
        shoulExpand = false;
        RefreshExpandedOrCollapsedState();
    }
    // Cleared on each Update, so the shield covers one pass and no later release.
    clickedOnItem = false;
}

void ExpeditionSituationRailroadItem::OnDestroy() {
    AbstractAttachable::OnDestroy();
    // The tween's setters capture this, so it must not run on after the item is gone.
    currentTween.Kill();
}

// --- Railroad

void ExpeditionSituationRailroad::ShowSituation(ExpeditionSituation& _situation) {
    // Turns away the situation shown last and the final one, neither of which gets a new item. The
    // address is still recorded, so that after a final situation FullyDisplayLastSituation stops
    // there instead of filling the previous item again.
    if (&_situation == lastShownSituation || _situation.IsFinalSituation()) {
        Engine::PlatformLog::Assert("Trying to show situation twice in the railraod !");
        lastShownSituation = &_situation;
        return;
    }
    // Just the address is kept, and FullyDisplayLastSituation reads through it later. The
    // situation must therefore stay alive until another is shown or ClearItems is called.
    lastShownSituation = &_situation;
    Engine::GameObject& object = gameObject().CreateChild("RailroadItem" + std::to_string(railroadItemCount));
    auto& item = object.AddComponent<ExpeditionSituationRailroadItem>();
    item.AttachTo(Unowned(_situation));
    items.insert(items.begin(), Engine::ObjectHandle<ExpeditionSituationRailroadItem>(item));
    // The new item goes to the front and moves the others back by one. A selection at index 1
    // becomes 2 and so stays on the same item; -1, no selection, is left alone.
    if (selectedIndex >= 0) ++selectedIndex;
    ++railroadItemCount;
}

void ExpeditionSituationRailroad::FullyDisplayLastSituation() {
    if (lastShownSituation == nullptr || lastShownSituation->IsFinalSituation()) return;
    if (ExpeditionSituationRailroadItem* item = LastAddedRailroadItem()) item->FullyFill();
}

ExpeditionSituationRailroadItem* ExpeditionSituationRailroad::LastAddedRailroadItem() const {
    // The front is the newest item because ShowSituation inserts there. The result can also be
    // null when the item behind the handle has been destroyed.
    return items.empty() ? nullptr : items.front().Get();
}

void ExpeditionSituationRailroad::ClearItems() {
    for (const auto& handle : items)
        if (ExpeditionSituationRailroadItem* item = handle.Get())
            Engine::EngineObject::Destroy(item->gameObject());
    items.clear();
    // Forgotten along with the items, so the same situation can be shown again afterwards.
    lastShownSituation = nullptr;
    railroadItemCount = 0;
    selectedIndex = -1;
}

void ExpeditionSituationRailroad::SelectStep(int _index) {
    // Indices out of range are ignored, which covers an empty list: with 3 items, 0 to 2 are
    // accepted. Selecting the current step again does nothing, so its animation is not disturbed.
    if (_index < 0 || _index >= static_cast<int>(items.size()) || _index == selectedIndex) return;
    Engine::BaseEventData data;
    // Runs before the index changes, since it uses selectedIndex to find the item to collapse.
    DeselectStep();
    selectedIndex = _index;
    if (ExpeditionSituationRailroadItem* item = items[static_cast<std::size_t>(_index)].Get())
        item->OnSelect(data);
}

void ExpeditionSituationRailroad::DeselectStep() {
    Engine::BaseEventData data;
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(items.size()))
        if (ExpeditionSituationRailroadItem* item = items[static_cast<std::size_t>(selectedIndex)].Get())
            item->OnDeselect(data);
    // Reset even if the item no longer exists, so no stale index remains.
    selectedIndex = -1;
}

// Passed to the whole list, as an item may have been opened by a tap that selectedIndex knows
// nothing of.
void ExpeditionSituationRailroad::OnOverlayPointerClickedCB() {
    for (const auto& handle : items)
        if (ExpeditionSituationRailroadItem* item = handle.Get()) item->OnOverlayPointerClickedCB();
}

void ExpeditionSituationRailroad::Register() {
    Engine::ComponentRegistry::Register<ExpeditionSituationRailroad>("ExpeditionSituationRailroad");
    // The item type is registered together with its railroad, so one call covers both.
    Engine::ComponentRegistry::Register<ExpeditionSituationRailroadItem>("ExpeditionSituationRailroadItem");
}

}  // namespace Velmora::Expedition
