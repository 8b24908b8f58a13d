/*
 * Builds one choice of a dialog, fills it from its entry and slides it in and out. Create makes
 * the object and keeps handles to its parts; Init then sets texts, colours and costs and leaves
 * the view transparent and closed to clicks. Show brings it to its rest position and raises an
 * event on arrival, but hovering and clicking count only after ActivateInteractivity. A click
 * marks the choice as validated and raises OnClicked, and that mark decides how
 * PlayValidationAnimation lets it leave.
 */
#include "6_screens/events/view/DialogChoiceView.h"

#include "1_foundation/definitions/DialogChoiceEntry.h"
#include "1_foundation/definitions/DialogChoiceEntryType.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/OutcomeItemUI.h"
#include "6_screens/events/view/UIShape.h"

#include <string>

namespace Velmora::Dialogs {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// The y axis points up. The vector is the direction of travel, so center gives a fade without
// movement.
Engine::Vector2 VectorOf(Direction _direction) {
    switch (_direction) {
        case Direction::right:
            return {1, 0};
        case Direction::left:
            return {-1, 0};
        case Direction::top:
            return {0, 1};
        case Direction::bottom:
            return {0, -1};
        case Direction::center:
            return {0, 0};
    }
    return {0, 0};
}

Engine::Color KindColor(DialogChoiceEntryType _type) {
    switch (_type) {
        case DialogChoiceEntryType::Positive:
            return Palette::ACCENT;
        case DialogChoiceEntryType::Risky:
            return Palette::WARNING;
        default:
            return Palette::NEUTRAL;
    }
}

}  // namespace

const IDialogRunState* DialogChoiceView::RunState() {
    return GameState::CurrentRunState();
}

DialogChoiceView& DialogChoiceView::Create(Engine::GameObject& _holder) {
    // Hidden children count for the name but not for the place: after three children with one
    // hidden, the new one is "Choice4" and stands two steps down. Init does the hiding, so each
    // choice has to be initialised before the next is created.
    const int index = static_cast<int>(_holder.ChildCount());
    // Stacked under the choices shown before it: one hidden by its condition leaves no hole.
    int shown = 0;
    for (std::size_t i = 0; i < _holder.ChildCount(); ++i) {
        const Engine::GameObject* child = _holder.GetChild(i);
        if (child != nullptr && child->ActiveSelf() && !child->IsBeingDestroyed()) ++shown;
    }
    // Named by its place in the dialog's list ("Choice1", "Choice2", ...), so a script clicks one by name.
    Engine::GameObject& object =
        W::Placed(_holder, "Choice" + std::to_string(index + 1), {0.5f, 1.0f}, {0.5f, 1.0f}, {WIDTH, HEIGHT},
                  {0, -static_cast<float>(shown) * (HEIGHT + 8.0f)});
    auto& view = object.AddComponent<DialogChoiceView>();
    view.canvasGroup = Engine::ObjectHandle<Engine::CanvasGroup>(object.AddComponent<Engine::CanvasGroup>());
    Engine::GameObject& strokeObject = W::Fill(object, "Stroked");
    view.stroke = Engine::ObjectHandle<Engine::UIImage>(strokeObject.AddComponent<Engine::UIImage>());
    Engine::GameObject& backgroundObject = W::Fill(object, "Background");
    // Slightly smaller than the stroke image behind it, so a thin rim of the stroke stays visible.
    W::RectOf(backgroundObject).SetSizeDelta({-2, -2});
    auto& backgroundImage = backgroundObject.AddComponent<Engine::UIImage>();
    backgroundImage.color = NonSelectChoiceBackgroundColor;
    view.background = Engine::ObjectHandle<Engine::UIImage>(backgroundImage);
    // The kind's stripe on the left edge.
    W::Placed(object, "Stripe", {0, 0.5f}, {0, 0.5f}, {4, HEIGHT - 2.0f}, {1, 0}).AddComponent<UIShape>();
    Engine::GameObject& risky = W::Placed(object, "RiskyIcon", {0, 0.5f}, {0, 0.5f}, {20, 20}, {14, 0});
    risky.AddComponent<UIShape>().AddPolygon({{10, 0}, {20, 10}, {10, 20}, {0, 10}}, {1, 1, 1, 1});
    view.riskyIcon = Engine::ObjectHandle<Engine::GameObject>(risky);
    // The text starts at 44, clear of the icon that begins at 14 and is 20 wide.
    Engine::GameObject& label =
        W::Placed(object, "Text", {0, 0.5f}, {0, 0.5f}, {WIDTH - 60.0f, HEIGHT - 8.0f}, {44, 0});
    view.choiceTextField =
        Engine::ObjectHandle<Engine::UIText>(W::TextOn(label, W::BODY_SIZE, Palette::TEXT));
    Engine::GameObject& costs = W::Placed(object, "CostHolder", {1, 0.5f}, {1, 0.5f},
                                          {COST_WIDTH, Outcomes::OutcomeItemUI::HEIGHT}, {-8, 0});
    view.costHolder = Engine::ObjectHandle<Engine::GameObject>(costs);
    auto& button = object.AddComponent<Engine::Button>();
    // The click handler holds a handle instead of a reference, so a click that comes after the
    // view is gone does nothing.
    Engine::ObjectHandle<DialogChoiceView> self(view);
    view.subscriptions.push_back(button.onClick.Subscribe([self] {
        if (auto* clicked = self.Get()) clicked->ClickView();
    }));
    return view;
}

namespace {

// What an unavailable choice reads instead of its text: the skill it needs, by name, when a skill
// is what is missing, else the resources.
std::string UnfulfilledText(DialogChoiceEntry& _choiceEntry) {
    using Tools::Internationalization::i18n;
    if (const DialogChoiceCondition* skill =
            _choiceEntry.GetFirstConditionOfType(DialogChoiceConditionType::Skill)) {
        // A skill name that cannot be parsed falls through to the general text.
        if (const auto parsed = Expedition::SkillsAndJobs::TryParseSkill(skill->GetParam(0)))
            return i18n::t("velx.dialog.skillmissing",
                           {"skill", Expedition::SkillsAndJobs::GetI18nName(*parsed)});
    }
    return i18n::t("velx.dialog.conditionnotok");
}

}  // namespace

// Run it once per view: cost items are added without clearing earlier ones, and the validated mark
// is not reset. The entry and the model are kept as pointers, so both have to outlive their use
// here.
void DialogChoiceView::Init(DialogChoiceEntry& _choiceEntry, DialogModel& _dialogModel) {
    alphaValue = 0.0f;
    referenceEntry = &_choiceEntry;
    apparitionTo = Direction::bottom;
    disparitionTo = Direction::left;
    dialogModel = &_dialogModel;
    // The offer answers three separate questions: whether the condition is met, whether the choice
    // is displayed and whether it can be taken. Text, visibility and clicking each follow their
    // own answer.
    const DialogModel::ChoiceOffer offer = _dialogModel.Offer(_choiceEntry, RunState());
    const DialogChoiceEntryType kind = _choiceEntry.Type();
    Engine::Color color = KindColor(kind);
    std::string text = _choiceEntry.FormattedText();
    const bool fulfilled = offer.fulfilled;
    // Other unmet choices, such as a risky one without a skill condition, keep their own text and
    // are only greyed.
    if (!fulfilled && (_choiceEntry.IsSkillCondition() || kind == DialogChoiceEntryType::Positive))
        text = "[" + UnfulfilledText(_choiceEntry) + "]";
    bool risky = false;
    // A risky choice with a skill condition gets no marker, though it keeps the warning colour.
    if (kind == DialogChoiceEntryType::Risky && !_choiceEntry.IsSkillCondition()) {
        risky = true;
        const DialogController* owner = gameObject().GetComponentInParent<DialogController>(true);
        // The charm changes the colour alone; the marker stays. The controller is looked for above
        // the view, so the view has to stand below it before Init.
        if (owner != nullptr && owner->HasLuckyCharm()) color = Palette::ALLIED;
    }
    if (Engine::GameObject* marker = riskyIcon.Get()) {
        marker->SetActive(risky);
        if (auto* shape = marker->GetComponent<UIShape>()) shape->color = color;
    }
    // A choice whose Seen condition fails is not displayed at all.
    if (!offer.shown) gameObject().SetActive(false);
    // The costs of a resource condition, in absolute amounts.
    if (Engine::GameObject* costs = costHolder.Get()) {
        // Hidden unless there is a resource condition, which also makes CostCount give 0.
        costs->SetActive(false);
        if (DialogChoiceCondition* resources =
                _choiceEntry.GetFirstConditionOfType(DialogChoiceConditionType::Resources)) {
            costs->SetActive(true);
            const int wrecked = resources->GetWreckedConditionQty();
            const int hurt = resources->GetHurtConditionQty();
            float x = 0.0f;
            for (const Outcomes::OutcomeItem& item : resources->GeneratedOutcomeResult().OutcomeItems()) {
                // When the condition gives a count for this kind, its single items are skipped and
                // one item with the number follows the loop: a count of 3 shows as one "3".
                // Skipped items do not advance x, so they leave no gap.
                if (item.type == Outcomes::OutcomeItemType::WreckSquadron && wrecked > 0) continue;
                if (item.type == Outcomes::OutcomeItemType::HurtOfficer && hurt > 0) continue;
                Outcomes::OutcomeItemUI& cost = Outcomes::OutcomeItemUI::Create(*costs, true);
                cost.Init(item, Outcomes::OutcomeFeedbackType::None, true, true);
                W::RectOf(cost.gameObject()).SetAnchoredPosition({x, 0});
                // Items are set closer than their full width: the third stands at 1.4 widths.
                x += Outcomes::OutcomeItemUI::RESOURCE_WIDTH * 0.7f;
            }
            if (wrecked > 0) {
                Outcomes::OutcomeItemUI& cost = Outcomes::OutcomeItemUI::Create(*costs, true);
                cost.Init(std::to_string(wrecked), Outcomes::OutcomeItemType::WreckSquadron);
                W::RectOf(cost.gameObject()).SetAnchoredPosition({x, 0});
                x += Outcomes::OutcomeItemUI::RESOURCE_WIDTH * 0.7f;
            }
            if (hurt > 0) {
                Outcomes::OutcomeItemUI& cost = Outcomes::OutcomeItemUI::Create(*costs, true);
                cost.Init(std::to_string(hurt), Outcomes::OutcomeItemType::HurtOfficer);
                W::RectOf(cost.gameObject()).SetAnchoredPosition({x, 0});
            }
        }
    }
    if (Engine::UIText* field = choiceTextField.Get()) {
        // A label beside costs leaves them their room, wrapping if it must.
        const bool hasCosts = costHolder && costHolder->ActiveSelf();
        W::RectOf(field->gameObject())
            .SetSizeDelta({WIDTH - 60.0f - (hasCosts ? COST_WIDTH : 0.0f), HEIGHT - 8.0f});
        field->SetText(text);
        field->EditSettings().color = fulfilled ? Palette::TEXT : Palette::SECONDARY;
    }
    // Kept so that SetFocused can give the stroke its colour back when the focus leaves.
    kindColor = color;
    focused = false;
    if (Engine::UIImage* image = background.Get()) image->color = NonSelectChoiceBackgroundColor;
    if (Engine::UIImage* image = stroke.Get()) image->color = Palette::WithAlpha(color, 0.8f);
    if (Engine::GameObject* stripe = gameObject().FindChild("Stripe")) {
        if (auto* shape = stripe->GetComponent<UIShape>()) {
            // Cleared first, or the new rectangle would be added to the shapes already there.
            shape->Clear();
            shape->AddRect({0, 0}, {4, HEIGHT - 2.0f}, color);
        }
    }
    choiceIsActive = offer.active;
    // This is the opacity Show fades to; the group itself starts at 0, so nothing is seen before
    // then.
    alphaValue = choiceIsActive ? 1.0f : INACTIVE_ALPHA;
    interactable = false;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
        group->alpha = 0.0f;
    }
    // Both slides are measured from this place, so it is recorded before any of them moves the
    // view.
    restPosition = W::RectOf(gameObject()).AnchoredPosition();
}

// Moves and fades the view together. `_announce` tells an entrance from a leave: it picks the
// easing and the fade's timing, and only an entrance raises the finished event.
void DialogChoiceView::Slide(Engine::Vector2 _from, Engine::Vector2 _to, float _delay, float _duration,
                             float _alpha, bool _announce) {
    // Earlier tweens are stopped first, or two of them would write the same position and opacity.
    moveTween.Kill();
    fadeTween.Kill();
    auto& rect = W::RectOf(gameObject());
    // Set at once, even with a delay, so the view waits at its starting point.
    rect.SetAnchoredPosition(_from);
    Engine::ObjectHandle<DialogChoiceView> self(*this);
    moveTween =
        Engine::Tweens::To(
            [self] { return self ? W::RectOf(self->gameObject()).AnchoredPosition() : Engine::Vector2{}; },
            [self](Engine::Vector2 _p) {
                // The view may be destroyed while the tween runs, so each callback checks its
                // handle.
                if (self) W::RectOf(self->gameObject()).SetAnchoredPosition(_p);
            },
            _to, _duration)
            .SetDelay(_delay)
            .SetEase(_announce ? Engine::Ease::OutCubic : Engine::Ease::InCubic)
            .OnComplete([self, _announce] {
                if (auto* view = self.Get(); view != nullptr && _announce)
                    view->OnDialogChoiceViewAnimationFinished.Raise();
            });
    Engine::ObjectHandle<Engine::CanvasGroup> group = canvasGroup;
    // The fade starts from the opacity of the moment. A leave delayed by 0.1 s fades from 0.15 s
    // to 0.35 s, while an entrance fades together with the start of its move.
    fadeTween = Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                                   [group](float _a) {
                                       if (group) group->alpha = _a;
                                   },
                                   _alpha, _announce ? 0.16f : 0.2f)
                    .SetDelay(_announce ? _delay : _delay + 0.05f);
}

void DialogChoiceView::Show(float _delay) {
    // The view takes no clicks while it slides in; the caller has to open it again with
    // ActivateInteractivity.
    DeactivateInteractivity();
    const Engine::Vector2 d = VectorOf(apparitionTo);
    const float h = HEIGHT;
    // The start lies half a height back along the direction of travel: with bottom, the choice
    // begins above its place and comes down.
    Slide({restPosition.x - d.x * h / 2.0f, restPosition.y - d.y * h / 2.0f}, restPosition, _delay,
          APPARITON_DURATION, alphaValue, true);
}

// Returns when the slide ends, in seconds from the call and with the delay included, so a caller
// knows how long to wait.
float DialogChoiceView::PlayValidationAnimation(float _delay) {
    const Engine::Vector2 d = VectorOf(disparitionTo);
    const Engine::Vector2 end{restPosition.x + d.x * HEIGHT / 2.0f, restPosition.y + d.y * HEIGHT / 2.0f};
    if (!isChoiceValidated) {
        // Leaves from where it stands now, not from its rest position, so a choice still sliding
        // in does not jump.
        Slide(W::RectOf(gameObject()).AnchoredPosition(), end, _delay, DISPARITON_DURATION, 0.0f, false);
        return _delay + DISPARITON_DURATION;
    }
    // The clicked choice lights up, then leaves after the others have started to.
    if (Engine::UIImage* image = background.Get()) image->color = ValidatedChoiceBackgroundColor;
    if (Engine::UIText* field = choiceTextField.Get()) field->EditSettings().color = Palette::SPACE;
    // The highlight time is added to the delay and so to the returned time as well.
    const float start = DEFAULT_VALIDATION_ANIMATION_TIME + _delay;
    Slide(W::RectOf(gameObject()).AnchoredPosition(), end, start, DISPARITON_DURATION, 0.0f, false);
    return start + DISPARITON_DURATION;
}

void DialogChoiceView::SetFocused(bool _focused) {
    // A validated choice ignores focus changes, which would otherwise paint over its validated
    // background.
    if (focused == _focused || isChoiceValidated) return;
    focused = _focused;
    if (Engine::UIImage* image = background.Get())
        image->color = focused ? FocusedChoiceBackgroundColor : NonSelectChoiceBackgroundColor;
    if (Engine::UIImage* image = stroke.Get())
        image->color = focused ? Palette::ACCENT : Palette::WithAlpha(kindColor, 0.8f);
}

// `interactable` is switched by the callers as the dialog proceeds, while `choiceIsActive` comes
// from the offer in Init; both have to hold.
bool DialogChoiceView::CanBeTaken() const {
    return interactable && choiceIsActive && !isChoiceValidated && gameObject().ActiveInHierarchy();
}

void DialogChoiceView::OnPointerEnter(Engine::PointerEventData&) {
    if (CanBeTaken()) OnHovered.Raise(*this);
}

void DialogChoiceView::ActivateInteractivity() {
    interactable = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = true;
        // An unavailable choice does not catch the pointer even while the dialog accepts input.
        group->blocksRaycasts = choiceIsActive;
    }
}

void DialogChoiceView::DeactivateInteractivity() {
    interactable = false;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void DialogChoiceView::ClickView() {
    // Checked here as well, because the group is made interactable even for a choice that cannot
    // be taken.
    if (!interactable || !choiceIsActive || referenceEntry == nullptr) return;
    // Set before OnClicked, so a handler that starts the leave animations finds this choice marked
    // as the clicked one.
    isChoiceValidated = true;
    // Risky is tested first, so a choice that is both risky and conditional sounds as risky.
    WwiseEventLinks::TriggerNamedLink(
        referenceEntry->Risky()           ? WwiseEventLinkNames::DialogRiskyChoiceValidated
        : referenceEntry->IsConditional() ? WwiseEventLinkNames::DialogConditionalChoiceValidated
                                          : WwiseEventLinkNames::DialogChoiceValidated);
    OnClicked.Raise(*this);
}

std::string DialogChoiceView::Text() const {
    const Engine::UIText* field = choiceTextField.Get();
    return field != nullptr ? field->Text() : std::string();
}

// Each cost item is one child of the holder, so counting children is enough; a hidden holder
// counts as none.
int DialogChoiceView::CostCount() const {
    const Engine::GameObject* costs = costHolder.Get();
    return costs != nullptr && costs->ActiveSelf() ? static_cast<int>(costs->ChildCount()) : 0;
}

bool DialogChoiceView::RiskyMarkerShown() const {
    const Engine::GameObject* marker = riskyIcon.Get();
    return marker != nullptr && marker->ActiveSelf();
}

// Ends both tweens with the view, in addition to the handle checks in their callbacks.
void DialogChoiceView::OnDestroy() {
    moveTween.Kill();
    fadeTween.Kill();
}

}  // namespace Velmora::Dialogs
