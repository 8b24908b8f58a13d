/*
 * Shows a panel that lists the game's events by id and plays the chosen one at a new point added
 * to the player's current system. The first SetShown(true) builds the panel and then its rows, in
 * that order, since the rows are copies of a template made with the panel. Edits to the filter
 * rebuild the rows after a delay. A click on a row or on Next goes through SelectEvent to
 * TestEvent, which hands the point to the system view's flow. The lists definitions and items run
 * in parallel, so one index names both an event and its row.
 */
#include "6_screens/exploration/view/DebugEventSelector.h"

#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/TextInputField.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Exploration {

using Widgets::Palette;

namespace {

// The panel's look: the art direction's panel, text and accent colours.
constexpr Engine::Color kPanel = Palette::PANEL;
constexpr Engine::Color kBorder = Palette::BORDER;
constexpr Engine::Color kField = Palette::SPACE;
constexpr Engine::Color kText = Palette::TEXT;
constexpr Engine::Color kSecondary = Palette::SECONDARY;
constexpr Engine::Color kAccent = Palette::ACCENT;
constexpr float kBody = 18.0f;
constexpr float kSmall = 14.0f;
constexpr float kWidth = 360.0f;
constexpr float kHeight = 600.0f;
// Row positions, the content's height and ScrollTo are all computed from this one value, so rows
// of another height would break the scrolling.
constexpr float kRowHeight = 28.0f;
constexpr int kSortingOrder = 40;

// A child placed by its anchors (both at `_anchor`), pivot, size and position.
Engine::GameObject& Place(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _anchor,
                          Engine::Vector2 _size, Engine::Vector2 _position) {
    // With both anchors on one point the size delta is the real size, and the position runs from
    // that point to the same point of the child. An anchor of {0, 1} with position {16, -12} puts
    // the child's top left corner 16 right of and 12 below the parent's.
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin(_anchor);
    rect.SetAnchorMax(_anchor);
    rect.SetPivot(_anchor);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_position);
    return object;
}

// A child over the parent's whole rectangle, `_inset` in from each side, and `_insetY` from the
// top and bottom (the same unless given).
Engine::GameObject& Stretch(Engine::GameObject& _parent, const std::string& _name, float _inset = 0.0f,
                            float _insetY = -1.0f) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // On a stretched rectangle the size delta is added to the parent's size, so both insets count
    // twice and are negative: 8 and 0 give {-16, 0}. A negative _insetY means "not given", which
    // leaves 0 free as a real inset.
    rect.SetSizeDelta({-2.0f * _inset, -2.0f * (_insetY < 0.0f ? _inset : _insetY)});
    // A new rectangle keeps the parent's pivot as its origin; a stretched one sits on the
    // parent's whole rectangle whatever that pivot is.
    rect.SetAnchoredPosition({0, 0});
    return object;
}

Engine::UIImage& Fill(Engine::GameObject& _object, Engine::Color _color) {
    auto& image = _object.AddComponent<Engine::UIImage>();
    image.color = _color;
    return image;
}

Engine::UIText& Label(Engine::GameObject& _object, float _size, Engine::Color _color,
                      Engine::TextAlignment _alignment = Engine::TextAlignment::Left) {
    // Texts stay on one line and end in an ellipsis when too long, so a long event id cannot spill
    // into the row below.
    auto& text = _object.AddComponent<Engine::UIText>();
    Engine::TextSettings& settings = text.EditSettings();
    settings.size = _size;
    settings.color = _color;
    settings.alignment = _alignment;
    settings.wrap = false;
    settings.overflow = Engine::TextOverflow::Ellipsis;
    return text;
}

// A check box with its caption: the box lights in the accent colour while on.
Engine::Toggle& CheckBox(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                         std::string_view _caption) {
    // The toggle sits on the row and not on the box, so the caption belongs to the clickable area
    // too. The mark takes no raycasts, so it never stands between the pointer and the box.
    Engine::GameObject& row = Place(_parent, _name, {0, 1}, {150, 28}, _position);
    Engine::GameObject& box = Place(row, "Box", {0, 0.5f}, {20, 20}, {0, 0});
    static_cast<Engine::RectTransform&>(box.transform()).SetPivot({0, 0.5f});
    Fill(box, kBorder);
    Engine::GameObject& mark = Stretch(box, "Checkmark", 4.0f);
    Fill(mark, kAccent).raycastTarget = false;
    Engine::GameObject& caption = Place(row, "Label", {0, 0.5f}, {120, 28}, {28, 0});
    static_cast<Engine::RectTransform&>(caption.transform()).SetPivot({0, 0.5f});
    Label(caption, kSmall, kText).SetText(_caption);
    // A fully clear image changes nothing on screen but gives the row a graphic of its own over
    // its whole area.
    Fill(row, {0, 0, 0, 0});
    auto& toggle = row.AddComponent<Engine::Toggle>();
    toggle.graphic = Engine::ObjectHandle<Engine::Graphic>(mark.GetComponent<Engine::UIImage>());
    toggle.SetIsOn(false, false);
    return toggle;
}

UI::GenericButton& Button(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                          std::string_view _caption) {
    // The accent fill shows only as a thin edge, because the inner fill covers it except for 1
    // unit on each side. That inner fill is made opaque, or the accent would shine through.
    Engine::GameObject& object = Place(_parent, _name, {0, 0}, {156, 40}, _position);
    Fill(object, kAccent);
    Engine::GameObject& inside = Stretch(object, "Inside", 1.0f);
    auto& fill = Fill(inside, {kPanel.r, kPanel.g, kPanel.b, 1.0f});
    fill.raycastTarget = false;
    auto& button = object.AddComponent<UI::GenericButton>();
    // The state colours apply to the inner fill and leave the edge alone. Their factors lie above
    // 1 because they have to brighten a dark panel colour.
    button.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&fill);
    Engine::ColorBlock colors;
    colors.highlightedColor = {1.6f, 1.6f, 1.6f, 1.0f};
    colors.selectedColor = {1.6f, 2.2f, 3.2f, 1.0f};
    colors.pressedColor = {2.0f, 3.0f, 4.5f, 1.0f};
    button.colors = colors;
    Engine::UIText& text = Label(Stretch(object, "Label"), kBody, kText, Engine::TextAlignment::Center);
    text.SetText(_caption);
    return button;
}

}  // namespace

DebugEventSelector::~DebugEventSelector() = default;

void DebugEventSelector::Register() {
    Engine::ComponentRegistry::Register<DebugEventSelector>("DebugEventSelector");
}

// False before the panel is first built as well as while it is hidden.
bool DebugEventSelector::IsShown() const {
    const Engine::GameObject* shown = panel.Get();
    return shown != nullptr && shown->ActiveSelf();
}

// Hiding only switches the panel off, so the rows and the filter text are still there at the next
// show.
void DebugEventSelector::SetShown(bool _shown) {
    if (!_shown) {
        if (Engine::GameObject* shown = panel.Get()) shown->SetActive(false);
        return;
    }
    if (!panel) {
        BuildPanel();
        BuildPossibleEventList();
    }
    // BuildPanel leaves the panel inactive, so a first show gets past this check. A repeated show
    // stops here and does not start the selection routine twice.
    if (IsShown()) return;
    panel.Get()->SetActive(true);
    StartRoutine(SelectCurrentAtEndOfFrame());
}

// Returns a reference, so the empty answer has to be a static string that outlives the call.
const std::string& DebugEventSelector::MessageText() const {
    static const std::string none;
    const Engine::UIText* text = messageText.Get();
    return text != nullptr ? text->Text() : none;
}

// This and the two toggles below are null until the panel has been built.
UI::TextInputField* DebugEventSelector::FilterInput() const {
    return filterInput.Get();
}
Engine::Toggle* DebugEventSelector::IsSunToggle() const {
    return isSun.Get();
}
Engine::Toggle* DebugEventSelector::HasShopToggle() const {
    return hasShop.Get();
}

// The index counts the rows of the current filtered list, not the events of the database, and may
// mean another event after a rebuild.
Engine::Toggle* DebugEventSelector::Row(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(_index)].Get();
}

void DebugEventSelector::BuildPanel() {
    Engine::GameObject& root = Stretch(gameObject(), "EventSelector");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    // Sizes here are in units of a 1280 by 720 screen, so the 600 high box leaves 60 units above
    // and below it.
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    root.AddComponent<Engine::GraphicRaycaster>();
    panel = Engine::ObjectHandle<Engine::GameObject>(root);

    // Along the right edge, clear of the point's card and the HUD's centre.
    Engine::GameObject& box = Place(root, "Box", {1, 0.5f}, {kWidth, kHeight}, {-16, 0});
    Fill(box, kBorder);
    Fill(Stretch(box, "Inside", 1.0f), kPanel).raycastTarget = false;
    const float inner = kWidth - 32.0f;
    Label(Place(box, "Title", {0, 1}, {inner, 32}, {16, -12}), kBody, kText).SetText("Events");
    messageText = Engine::ObjectHandle<Engine::UIText>(
        Label(Place(box, "Message", {0, 1}, {inner, 24}, {16, -44}), kSmall, kSecondary));

    // The filter: a part of the ids to keep.
    Engine::GameObject& filter = Place(box, "Filter", {0, 1}, {inner, 36}, {16, -72});
    auto& frame = Fill(filter, kBorder);
    Fill(Stretch(filter, "Inside", 1.0f), kField).raycastTarget = false;
    // The texts keep the field's whole height, so a line of the body size fits in it.
    Engine::UIText& typed = Label(Stretch(filter, "Text", 8.0f, 0.0f), kBody, kText);
    Engine::UIText& hint = Label(Stretch(filter, "Placeholder", 8.0f, 0.0f), kBody, kSecondary);
    hint.SetText("Filter by id");
    auto& field = filter.AddComponent<UI::TextInputField>();
    field.textComponent = Engine::ObjectHandle<Engine::UIText>(&typed);
    field.placeholder = Engine::ObjectHandle<Engine::UIText>(&hint);
    field.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&frame);
    field.characterLimit = 64;
    filterInput = Engine::ObjectHandle<UI::TextInputField>(field);
    // The panel's subscriptions are kept apart from those of the rows, which are dropped at each
    // rebuild.
    subscriptions.push_back(
        field.onValueChanged.Subscribe([this](const std::string&) { OnFilterChanged(); }));

    isSun = Engine::ObjectHandle<Engine::Toggle>(CheckBox(box, "IsSun", {16, -116}, "At a sun"));
    hasShop = Engine::ObjectHandle<Engine::Toggle>(CheckBox(box, "HasShop", {180, -116}, "With a shop"));

    // The rows, in a scrolled view between the options and the buttons.
    const float listHeight = kHeight - 152.0f - 72.0f;
    Engine::GameObject& view = Place(box, "List", {0, 1}, {inner, listHeight}, {16, -152});
    Fill(view, kField);
    view.AddComponent<Engine::RectMask2D>();
    // The content starts with no height; each rebuild sets it to fit the rows.
    Engine::GameObject& content = Place(view, "Content", {0, 1}, {inner, 0}, {0, 0});
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.content = Engine::ObjectHandle<Engine::GameObject>(content);
    scroll.viewport = Engine::ObjectHandle<Engine::GameObject>(view);
    scroll.horizontal = false;
    scrollRect = Engine::ObjectHandle<Engine::ScrollRect>(scroll);

    // The row template: a selectable line whose ground lights while it is the chosen event.
    Engine::GameObject& row = Place(content, "Row", {0, 1}, {inner, kRowHeight}, {0, 0});
    auto& ground = Fill(row, {0, 0, 0, 0});
    Engine::GameObject& lit = Stretch(row, "Selected");
    Fill(lit, {kAccent.r, kAccent.g, kAccent.b, 0.35f}).raycastTarget = false;
    Label(Stretch(row, "Label", 6.0f, 0.0f), kSmall, kText);
    auto& toggle = row.AddComponent<Engine::Toggle>();
    toggle.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&ground);
    toggle.graphic = Engine::ObjectHandle<Engine::Graphic>(lit.GetComponent<Engine::UIImage>());
    // The template stays inactive and is never shown itself; rebuilds copy it and switch on the
    // copies.
    row.SetActive(false);
    listItemPrefab = Engine::ObjectHandle<Engine::GameObject>(row);

    UI::GenericButton& next = Button(box, "Next", {16, 16}, "Next");
    // 360 - 172 puts the button at 188, and its width of 156 ends it at 344, the same 16 units
    // from the edge as Next on the other side.
    UI::GenericButton& retry = Button(box, "Retry", {kWidth - 172.0f, 16}, "Retry");
    subscriptions.push_back(next.onClick.Subscribe([this] { OnNextButtonClicked(); }));
    subscriptions.push_back(retry.onClick.Subscribe([this] { OnRetryButtonClicked(); }));
    root.SetActive(false);
}

// Each keystroke cancels the waiting rebuild and starts the delay again, so a word typed quickly
// rebuilds the rows once, after its last letter.
void DebugEventSelector::OnFilterChanged() {
    pendingRebuild.Stop();
    pendingRebuild = StartRoutine(RebuildAfterDelay());
}

Engine::Routine DebugEventSelector::RebuildAfterDelay() {
    co_await Engine::WaitForRealSeconds{REBUILD_DELAY};
    BuildPossibleEventList();
}

// Does nothing until the panel exists. The old rows, their handlers and both lists go first, since
// the handlers carry indices into the old list.
void DebugEventSelector::BuildPossibleEventList() {
    Engine::GameObject* templateRow = listItemPrefab.Get();
    if (templateRow == nullptr) return;
    Engine::GameObject* holder = templateRow->Parent();
    // Walks from the last child down, so that removing one cannot shift those still to be visited.
    // The decrement inside the test lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = holder->ChildCount(); i-- > 0;) {
        Engine::GameObject* child = holder->GetChild(i);
        if (child != templateRow && !child->IsBeingDestroyed()) Engine::EngineObject::Destroy(*child);
    }
    rowSubscriptions.clear();
    items.clear();
    definitions.clear();
    ++buildCount;

    const Velmora::Definitions* all = GameConfig::Definitions();
    const Events::EventDatabase* events = all != nullptr ? all->Events() : nullptr;
    if (events != nullptr) {
        // Keeps the events that match this filter. If it cannot be built, the list stays empty.
        const std::unique_ptr<Tools::TagFilter> kept = Tools::TagFilter::FromString(EXCLUDED_EVENTS);
        for (const auto& event : *events)
            if (kept != nullptr && kept->IsMatching(event.get())) definitions.push_back(event.get());
    }
    // A plain search within the id that minds upper and lower case: "ship" keeps "old_ship" but
    // not "Ship_1". An empty filter keeps the whole list.
    const std::string filterText = filterInput ? filterInput.Get()->Text() : std::string();
    if (!filterText.empty()) {
        std::erase_if(definitions, [&](const Events::EventDefinition* _event) {
            return _event->Id().find(filterText) == std::string::npos;
        });
    }
    // Sorted by id, so the number in front of each row does not depend on the database's order.
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const Events::EventDefinition* _a, const Events::EventDefinition* _b) {
                         return _a->Id() < _b->Id();
                     });

    for (int i = 0; i < static_cast<int>(definitions.size()); ++i) {
        const Events::EventDefinition& event = *definitions[static_cast<std::size_t>(i)];
        Engine::GameObject& row = Engine::EngineObject::Instantiate(*templateRow, holder);
        row.SetName(std::to_string(i) + "_" + event.Id());
        static_cast<Engine::RectTransform&>(row.transform())
            .SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
        // The copy is still inactive like its template at this point, hence the argument that
        // includes inactive children.
        if (auto* label = row.GetComponentInChildren<Engine::UIText>(true)) {
            label->SetText(std::to_string(i) + "_" + event.Id());
            // Story events read in blue.
            label->EditSettings().color = event.HasTag("special=story") ? kAccent : kText;
        }
        auto* toggle = row.GetComponent<Engine::Toggle>();
        // Points the copy's toggle at its own parts, so that choosing this row does not light the
        // template's.
        if (Engine::GameObject* lit = row.FindChild("Selected"))
            toggle->graphic = Engine::ObjectHandle<Engine::Graphic>(lit->GetComponent<Engine::UIImage>());
        toggle->targetGraphic = Engine::ObjectHandle<Engine::Graphic>(row.GetComponent<Engine::UIImage>());
        // Switched off before the handler is attached, so this cannot count as a choice.
        toggle->SetIsOn(false, false);
        items.emplace_back(*toggle);
        // The index is captured by value and stays right until the next rebuild. Switching a row
        // off also raises this event and is ignored.
        rowSubscriptions.push_back(toggle->onValueChanged.Subscribe([this, i](bool _on) {
            if (_on) OnDropDownValueSelected(i);
        }));
        row.SetActive(true);
    }
    // The scroll range follows from this height: 40 events give 1120 units behind a view of 376.
    static_cast<Engine::RectTransform&>(holder->transform())
        .SetSizeDelta({kWidth - 32.0f, kRowHeight * static_cast<float>(definitions.size())});
    // A new list reads from its top: the old scroll may lie past the end of a shorter one.
    if (Engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// SelectEvent switches rows itself, and those changes arrive here as well. The flag stops them
// from selecting and playing again.
void DebugEventSelector::OnDropDownValueSelected(int _index) {
    if (programmaticallySettingDropdownValue) return;
    SelectEvent(_index, true);
}

// Ignores an index outside the list. Choosing the current event again skips the highlighting but
// still plays it, so a test can be repeated. The message counts from 0, so the last of 40 events
// reads "39/40".
void DebugEventSelector::SelectEvent(int _index, bool _play) {
    const int count = static_cast<int>(definitions.size());
    if (_index < 0 || _index >= count) return;
    if (_index != eventIndex) {
        programmaticallySettingDropdownValue = true;
        // The rows are exclusive: the chosen one on, every other off.
        for (int i = 0; i < count; ++i)
            if (Engine::Toggle* row = Row(i)) row->SetIsOn(i == _index, i == _index);
        ScrollTo(_index);
        programmaticallySettingDropdownValue = false;
        eventIndex = _index;
    }
    if (_play) TestEvent(*definitions[static_cast<std::size_t>(_index)]);
    if (Engine::UIText* text = messageText.Get())
        text->SetText(std::to_string(_index) + "/" + std::to_string(count));
}

void DebugEventSelector::ScrollTo(int _index) {
    Engine::ScrollRect* scroll = scrollRect.Get();
    const int count = static_cast<int>(definitions.size());
    if (scroll == nullptr || count == 0) return;
    const float n = static_cast<float>(count);
    // Here 1 is the top of the list and 0 its end. The correction pushes the position away from
    // the middle in proportion to the view's share of the content. For row 10 of 40, v is 0.75,
    // the share is 376 / 1120 = 0.336, and the result is about 0.83. Row 0 would give 1.17 and is
    // clamped to 1.
    const float v = std::clamp(1.0f - static_cast<float>(_index) / n, 0.0f, 1.0f);
    const auto& view = static_cast<const Engine::RectTransform&>(scroll->gameObject().transform());
    const float h = view.SizeDelta().y;
    scroll->SetVerticalNormalizedPosition(std::clamp(v + (h / (kRowHeight * n)) * (v - 0.5f), 0.0f, 1.0f));
}

void DebugEventSelector::OnNextButtonClicked() {
    // Nothing to go to in an empty list.
    if (definitions.empty()) return;
    // Wraps from the last event to the first. The remainder also keeps the index valid after a
    // filter shortened the list: from 30 with 5 events left it goes to 31 % 5 = 1.
    SelectEvent((eventIndex + 1) % static_cast<int>(definitions.size()), true);
}

// Replays the event of the player's current point, which need not be the highlighted row or even
// in the list. Without a point or an event it does nothing.
void DebugEventSelector::OnRetryButtonClicked() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const Navigation::POI* poi = player != nullptr ? player->CurrentPOI() : nullptr;
    const Events::EventDefinition* event = poi != nullptr ? poi->EventDefinition() : nullptr;
    if (event != nullptr) TestEvent(*event);
}

void DebugEventSelector::TestEvent(const Events::EventDefinition& _event) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    Navigation::NavigationSystem* system = player != nullptr ? player->CurrentSystem() : nullptr;
    if (system == nullptr) return;
    // Either the event's own tag or the check box is enough to make the point a sun.
    const bool sun = _event.HasTag("background=sun-any") || (isSun && isSun.Get()->IsOn());
    const Navigation::POICategory category =
        sun ? Navigation::POICategory::Sun : Navigation::POICategory::Beacon;
    const std::string name(TEST_POI_NAME);
    auto poi = std::make_shared<Navigation::POI>(category, system, Tools::SeededRandomizer(-1), &name, false);
    if (hasShop && hasShop.Get()->IsOn()) {
        const std::string anyShop;
        poi->GenerateShopOnPOIIfNeeded(&anyShop);
    }
    // Taken before the move, which leaves poi empty; the pointer is needed for the event and the
    // journey below.
    Navigation::POI* added = poi.get();
    system->AddPointOfInterest(std::move(poi));
    added->SetEventId(_event.Id(), &_event);
    // Keeps repeated tests from filling the system. Index 1 is removed twice because the later
    // points move up: A, B, C, D becomes A, C, D and then A, D. The first point stays, and the
    // count check ensures that index 1 exists.
    if (system->POICount() >= MAX_POI) {
        for (int i = 0; i < 2 && system->POICount() > 1; ++i)
            system->RemovePOI(system->PointsOfInterest()[1].get());
    }
    // Without a system view or its flow the point is still added, but no journey starts.
    SystemViewController* view = SystemViewController::Instance();
    if (SystemViewFsmListener* flow = view != nullptr ? view->Flow() : nullptr) flow->GoToPOI(added);
}

Engine::Routine DebugEventSelector::SelectCurrentAtEndOfFrame() {
    // The choice is made only once the frame in which the panel was switched on has ended.
    co_await Engine::WaitForEndOfFrame{};
    if (Engine::UIText* text = messageText.Get()) text->SetText("");
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const Navigation::POI* poi = player != nullptr ? player->CurrentPOI() : nullptr;
    if (poi == nullptr) co_return;
    const auto& id = poi->EventId();
    // A point without an event id matches no row and ends in the message below.
    const auto found = std::find_if(
        definitions.begin(), definitions.end(),
        [&](const Events::EventDefinition* _event) { return id.has_value() && _event->Id() == *id; });
    if (found != definitions.end()) {
        // Marks and scrolls to the row without playing it, so opening the panel does not start an
        // event.
        SelectEvent(static_cast<int>(found - definitions.begin()), false);
    } else if (Engine::UIText* text = messageText.Get()) {
        text->SetText(NOT_IN_LIST);
    }
}

}  // namespace Velmora::Exploration
