/*
 * Shows the outcome of an event, fight or expedition in a framed panel and applies it to the run
 * once the player acknowledges it. Init prepares the result, fills up to three columns by feedback
 * type, sizes the frame and shows the group; if nothing is left to display, it applies and reports
 * at once without showing. Acknowledging starts the hide, and only the group's hidden event
 * applies the result and raises OnOutcomeAcknowledged. What is displayed and what is applied are
 * kept apart: resultToApply never takes in the extra displayed result or the adaptation to the
 * player's situation.
 */
#include "6_screens/events/view/OutcomeResultUI.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/playerstatus/mutators/MutatorScrapper.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/FocusFrame.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/OutcomeItemUI.h"
#include "6_screens/events/view/OutcomeSummaryPanelUI.h"

#include <algorithm>

namespace Velmora::Outcomes {

using Widgets::Palette;

namespace {

using Widgets::WidgetKit;
using W = Widgets::WidgetKit;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

}  // namespace

// Copies the base and the five layout heights only. Handles, subscriptions, the built flag and the
// pending result take their defaults, so the copy doesn't share the other panel's widgets.
OutcomeResultUI::OutcomeResultUI(const OutcomeResultUI& _other)
    : ComponentOf(_other),
      collapsedPanelHeight(_other.collapsedPanelHeight),
      buttonPanelHeight(_other.buttonPanelHeight),
      summaryPanelHeight(_other.summaryPanelHeight),
      titlePanelHeight(_other.titlePanelHeight),
      marginPanelHeight(_other.marginPanelHeight) {}

// Awake and Init both call this; the flag makes the later call a no-op, so the widgets and the
// click subscription are made once.
void OutcomeResultUI::Build() {
    if (built) return;
    built = true;
    Engine::GameObject& root = gameObject();
    // A root that already has a rect keeps its own layout. Otherwise it gets one stretched over
    // its parent: anchors from 0 to 1 with no size added.
    if (dynamic_cast<Engine::RectTransform*>(&root.transform()) == nullptr) {
        auto& rect = root.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
    }
    // The frame grows downward from its top edge as the content asks.
    Engine::GameObject& box =
        W::Placed(root, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {WIDTH, collapsedPanelHeight});
    frame = Engine::ObjectHandle<Engine::GameObject>(box);
    optionalContentHolder = Engine::ObjectHandle<Engine::GameObject>(box);
    W::PanelOn(box);
    Engine::GameObject& bar =
        W::Placed(box, "TitleBar", {0.5f, 1.0f}, {0.5f, 1.0f}, {WIDTH - 2.0f, titlePanelHeight}, {0, -1});
    auto& barImage = bar.AddComponent<Engine::UIImage>();
    barImage.color = Palette::ACCENT;
    titleBar = Engine::ObjectHandle<Engine::UIImage>(barImage);
    title = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(W::Fill(bar, "Title"), W::BODY_SIZE, Palette::SPACE, Engine::TextAlignment::Center));
    Engine::GameObject& head = W::Placed(box, "HeaderTitle", {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {WIDTH - 48.0f, 28.0f}, {0, -titlePanelHeight - 8.0f});
    headerTitle = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(head, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Left));
    Engine::GameObject& headText = W::Placed(box, "HeaderText", {0.5f, 1.0f}, {0.5f, 1.0f},
                                             {WIDTH - 48.0f, 24.0f}, {0, -titlePanelHeight - 36.0f});
    headerText = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(headText, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::Left));

    Engine::GameObject& area =
        W::Placed(box, "Summary", {0, 1}, {0, 1}, {WIDTH - 48.0f, 0}, {24, -titlePanelHeight - 68.0f});
    summary = Engine::ObjectHandle<Engine::GameObject>(area);
    // Each column is a holder with a heading 20 high and the item panel right below it.
    // FillOutcomeContentPanels hides the holder through the panel's parent, so the heading
    // disappears with its items, and AdjustHeightToContent adds the same 20 back for the heading;
    // the two numbers must change together.
    const auto column = [&](const char* _name, float _x, Engine::Color _heading, const char* _key) {
        Engine::GameObject& holder = W::Placed(area, _name, {0, 1}, {0, 1}, {COLUMN_WIDTH, 24}, {_x, 0});
        W::TextOn(W::Placed(holder, "Heading", {0, 1}, {0, 1}, {COLUMN_WIDTH, 20}), W::SMALL_SIZE, _heading)
            .SetText(Tools::Internationalization::i18n::t(_key));
        OutcomeSummaryPanelUI& panel = OutcomeSummaryPanelUI::Create(holder, COLUMN_WIDTH);
        W::RectOf(panel.gameObject()).SetAnchoredPosition({0, -20});
        return Engine::ObjectHandle<OutcomeSummaryPanelUI>(panel);
    };
    positive = column("Positive", 0, Palette::ALLIED, "velx.outcome.outcomePanel.column.positive");
    warning =
        column("Warning", COLUMN_WIDTH + 8.0f, Palette::WARNING, "velx.outcome.outcomePanel.column.warning");
    negative = column("Negative", 2.0f * (COLUMN_WIDTH + 8.0f), Palette::ENEMY,
                      "velx.outcome.outcomePanel.column.negative");

    Engine::GameObject& button = W::Placed(box, "ContinueButton", {0.5f, 0}, {0.5f, 0}, {220, 40}, {0, 14});
    // The game's button look: an accent frame round an opaque panel fill, the label in the text
    // colour (a translucent fill over the frame would leave the label on the accent blue, 2.2:1).
    W::PanelOn(button, Palette::ACCENT, Palette::WithAlpha(Palette::PANEL, 1.0f));
    W::TextOn(W::Fill(button, "Label"), W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center)
        .SetText(Tools::Internationalization::i18n::t("velx.outcome.outcomePanel.continue"));
    auto& click = button.AddComponent<Engine::Button>();
    // The validation takes the button whatever holds the focus: with the keys or the pad it is
    // framed as focused, and the row at its left names the button.
    Engine::GameObject& focus = Widgets::FocusFrame::Create(button, "FocusFrame", {220, 40});
    focus.SetActive(false);
    continueFocus = Engine::ObjectHandle<Engine::GameObject>(focus);
    Widgets::ButtonHints::Create(box, "ButtonHints", {0, 0}, {0, 0}, {180, 24}, {24, 22})
        .SetHints({{"Validate", "velx.hints.continue"}});
    // The click goes through a handle instead of a raw pointer, so it does nothing once the handle
    // no longer resolves to the panel.
    Engine::ObjectHandle<OutcomeResultUI> self(*this);
    subscriptions.push_back(click.onClick.Subscribe([self] {
        if (auto* panel = self.Get()) panel->OnContinueButtonClickedCb();
    }));
}

// Build comes first because CleanColumns works on the column panels it creates. The panel then
// starts hidden and waits for Init.
void OutcomeResultUI::Awake() {
    Build();
    UI::UIGroupManager::Awake();
    CleanColumns();
    InstantHide(false, false);
}

// Gives null for None and any other type without a column, and also when the column's panel is
// gone, so callers have to check.
OutcomeSummaryPanelUI* OutcomeResultUI::Column(OutcomeFeedbackType _type) const {
    switch (_type) {
        case OutcomeFeedbackType::Positive:
            return positive.Get();
        case OutcomeFeedbackType::Warning:
            return warning.Get();
        case OutcomeFeedbackType::Negative:
            return negative.Get();
        default:
            return nullptr;
    }
}

void OutcomeResultUI::CleanColumns() {
    for (const auto& column : {negative, positive, warning}) {
        if (OutcomeSummaryPanelUI* panel = column.Get()) panel->Clean();
    }
}

// The result is taken by value, so the changes made here don't reach the caller's copy. When
// nothing is left to display, OnOutcomeAcknowledged is raised before Init returns; a caller that
// needs it must subscribe beforehand.
void OutcomeResultUI::Init(OutcomeResult _appliedResult, OutcomeContext _context,
                           std::optional<OutcomeResult> _additionalDisplayedResult) {
    Build();
    // Set before the columns are filled, because AdjustHeightToContent reads the context from it
    // to size the frame.
    panelInfo = OutcomePanelInfo(_context);
    ResetToCollapsed();
    // A scrapper battleship also gets scrap for the squadrons the outcome gives.
    PlayerStatus::MutatorScrapper::TryScrapSquadrons(_appliedResult);
    // Runs after the scrapper step, so both the applied and the displayed result include what that
    // step changed.
    _appliedResult.RemoveZeroValues();
    resultToApply = _appliedResult;
    InstantHide(false, false);
    OutcomeResult displayed = resultToApply;
    if (_additionalDisplayedResult) {
        // The additional result is merged into the displayed copy only. It is shown to the player
        // but not applied by this panel.
        const OutcomeResult both[] = {resultToApply, *_additionalDisplayedResult};
        displayed = OutcomeResult::Merge(both);
    }
    displayed.AdaptToPlayerSituation();
    if (displayed.Empty()) {
        // Nothing to show. What is to be applied is not dropped for it.
        if (!resultToApply.Empty()) {
            if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(resultToApply);
        }
        if (OnOutcomeAcknowledged.HandlerCount() > 0) OnOutcomeAcknowledged.Raise(resultToApply);
        return;
    }
    InitPanelInfo(panelInfo);
    FillOutcomeContentPanels(displayed);
    Show(0.0f);
}

void OutcomeResultUI::InitPanelInfo(const OutcomePanelInfo& _panelInfo) {
    if (Engine::UIText* text = title.Get()) text->SetText(_panelInfo.panelTitle);
    if (Engine::UIText* text = headerTitle.Get()) text->SetText(_panelInfo.panelHeaderTitle);
    if (Engine::UIText* text = headerText.Get()) {
        text->SetText(_panelInfo.panelHeaderText);
        text->gameObject().SetActive(_panelInfo.outcomeContext != OutcomeContext::EventOutcome);
    }
    // The columns start below the header, which has no text line for an event's outcome.
    if (Engine::GameObject* area = summary.Get()) {
        // Each offset leaves 8 units under the last header line. The title line starts at 8 and is
        // 28 high, so it ends at 36 and the columns start at 44; the text line starts at 36 and is
        // 24 high, so it ends at 60 and they start at 68.
        const float below = _panelInfo.outcomeContext == OutcomeContext::EventOutcome ? 44.0f : 68.0f;
        W::RectOf(*area).SetAnchoredPosition({24, -titlePanelHeight - below});
    }
}

// Sorts the items into columns by feedback type, then measures the columns and sizes the frame to
// the tallest. Without summary content the area is switched off and the frame goes back to its
// collapsed height.
void OutcomeResultUI::FillOutcomeContentPanels(const OutcomeResult& _result) {
    CleanColumns();
    Engine::GameObject* area = summary.Get();
    const bool shown = _result.NeedSummaryContent();
    if (area != nullptr) area->SetActive(shown);
    if (shown) {
        for (const OutcomeItem& item : std::vector<OutcomeItem>(_result.OutcomeItems())) {
            const OutcomeFeedbackType type = item.GetFeedbackType();
            // Items without feedback are left out on purpose and so cause no warning; the warning
            // below is for a type that finds no column.
            if (type == OutcomeFeedbackType::None) continue;
            if (OutcomeSummaryPanelUI* column = Column(type)) {
                column->AddOutcomeItem(item, type);
            } else {
                Engine::PlatformLog::Write(Engine::LogType::Warning,
                                           "Unkown feedback type : " + item.ToString());
            }
        }
        float heights[3] = {0, 0, 0};
        const OutcomeSummaryPanelUI* columns[3] = {negative.Get(), positive.Get(), warning.Get()};
        for (int i = 0; i < 3; ++i) {
            auto* column = const_cast<OutcomeSummaryPanelUI*>(columns[i]);
            if (column == nullptr) continue;
            heights[i] = column->AdjustHeightToContent();
            // An empty column is hidden with its heading. The others keep their places, since the
            // column positions are fixed in Build.
            column->gameObject().Parent()->SetActive(heights[i] > 0.0f);
        }
        if (Engine::UIImage* bar = titleBar.Get()) bar->color = Palette::ACCENT;
        if (Engine::UIText* text = title.Get()) text->EditSettings().color = Palette::SPACE;
        // The heights are stored as negative, positive, warning, but the parameters run negative,
        // warning, positive, hence the order 0, 2, 1.
        AdjustHeightToContent(heights[0], heights[2], heights[1]);
    } else {
        outcomeItemHeight = 0.0f;
        AdjustPanelHeight(collapsedPanelHeight, false);
    }
}

void OutcomeResultUI::ResetToCollapsed() {
    if (Engine::GameObject* area = summary.Get()) area->SetActive(false);
    AdjustPanelHeight(collapsedPanelHeight, false);
}

void OutcomeResultUI::AdjustHeightToContent(float _negativePanelSize, float _warningPanelSize,
                                            float _positivePanelSize) {
    // The columns stand side by side, so the tallest decides. With heights 56, 0 and 28 this is
    // max(0, 76, 20, 48) = 76, the 20 being the heading's height.
    const float m =
        std::max({0.0f, _negativePanelSize + 20.0f, _warningPanelSize + 20.0f, _positivePanelSize + 20.0f});
    outcomeItemHeight = m + marginPanelHeight;
    if (Engine::GameObject* area = summary.Get()) {
        auto& rect = W::RectOf(*area);
        rect.SetSizeDelta({rect.SizeDelta().x, outcomeItemHeight});
    }
    // An event's outcome hides its header text line, so its frame goes without this extra height.
    const float s = panelInfo.outcomeContext == OutcomeContext::EventOutcome ? 0.0f : summaryPanelHeight;
    AdjustPanelHeight(outcomeItemHeight + buttonPanelHeight + titlePanelHeight + s, false);
}

// Changes the height only and keeps the width. With _addValue the given height is added to the
// current one instead of replacing it.
void OutcomeResultUI::AdjustPanelHeight(float _height, bool _addValue) {
    Engine::GameObject* box = frame.Get();
    if (box == nullptr) return;
    auto& rect = W::RectOf(*box);
    rect.SetSizeDelta({rect.SizeDelta().x, _height + (_addValue ? rect.SizeDelta().y : 0.0f)});
}

float OutcomeResultUI::PanelHeight() const {
    const Engine::GameObject* box = frame.Get();
    return box != nullptr ? static_cast<const Engine::RectTransform&>(box->transform()).SizeDelta().y : 0.0f;
}

// Reads the summary area's own active flag, so it tells whether the columns are switched on, not
// whether the panel itself is visible.
bool OutcomeResultUI::ColumnsShown() const {
    const Engine::GameObject* area = summary.Get();
    return area != nullptr && area->ActiveSelf();
}

void OutcomeResultUI::Update() {
    UI::UIGroupManager::Update();
    if (Engine::GameObject* focus = continueFocus.Get()) {
        const bool shown = UI::ActiveInputDevice::Navigating();
        // Switched only when the input mode changes, not on every frame.
        if (focus->ActiveSelf() != shown) focus->SetActive(shown);
    }
    // The panel must have been showing for 0.3 seconds, so a key press meant for the screen before
    // it doesn't acknowledge an outcome the player hasn't seen yet.
    if (IsShowingSince(0.3f) && UI::InputManager::HasValidationKeyDown()) AcknowledgeOutcome();
}

// The guard makes a second press during the hide do nothing. The subscription is made before Hide
// so that the hidden event can't be missed, however soon it comes; the result itself is applied in
// that event, not here.
void OutcomeResultUI::AcknowledgeOutcome() {
    if (IsHiddenOrHidding()) return;
    hiddenSubscription = OnGroupHidden.Subscribe([this](UI::UIGroupManager&) { ApplyOutcome(); });
    CleanColumns();
    Hide(0.0f);
}

// The subscription is dropped first, so a later hide of the same panel can't apply this outcome
// again. Outside a run nothing is applied, but the acknowledgement is still raised, so whoever
// waits for it can go on.
void OutcomeResultUI::ApplyOutcome() {
    hiddenSubscription = {};
    if (RunState* run = GameState::CurrentRunState()) {
        run->ApplyOutcome(resultToApply);
    } else {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "An outcome was acknowledged outside a run: nothing applied");
    }
    // Collapsed before the event is raised: a handler may open the next outcome on this panel, and
    // collapsing afterwards would undo that layout.
    ResetToCollapsed();
    if (OnOutcomeAcknowledged.HandlerCount() > 0) OnOutcomeAcknowledged.Raise(resultToApply);
}

// Adds the panel's sound to the base behaviour. The qualified call is needed, as a plain Show
// would call this method again.
void OutcomeResultUI::Show(float _delay) {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Outcome_Panel_Appear);
    UI::UIGroupManager::Show(_delay);
}

void OutcomeResultUI::Hide(float _delay) {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Outcome_Panel_Disappear);
    UI::UIGroupManager::Hide(_delay);
}

// The pending handler captures this panel by raw pointer, so it must not outlive it.
void OutcomeResultUI::OnDestroy() {
    hiddenSubscription = {};
}

}  // namespace Velmora::Outcomes
