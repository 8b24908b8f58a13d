/*
 * Sorts the items of one outcome column into two holders, resources side by side and other items
 * stacked below them, and sizes the column to the result. AddOutcomeItem places each new widget by
 * the number of live widgets already in its holder, so the children themselves are the only record
 * of the layout. Adding does not resize anything: AdjustHeightToContent has to run after the last
 * item to set the height and hide what is empty. Clean empties both holders before the column is
 * filled again.
 */
#include "6_screens/events/view/OutcomeSummaryPanelUI.h"

#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/OutcomeItemUI.h"

namespace Velmora::Outcomes {

namespace {

using Widgets::WidgetKit;

bool IsResource(OutcomeItemType _type) {
    return _type == OutcomeItemType::Fuel || _type == OutcomeItemType::Scrap ||
           _type == OutcomeItemType::Commando || _type == OutcomeItemType::HullChange;
}

// A child marked for destruction can still be in the list, so it is left out. Without that, items
// added right after Clean would be placed behind the old ones instead of starting at index 0.
int LiveChildren(const Engine::GameObject* _holder) {
    if (_holder == nullptr) return 0;
    int n = 0;
    for (std::size_t i = 0; i < _holder->ChildCount(); ++i) {
        if (!_holder->GetChild(i)->IsBeingDestroyed()) ++n;
    }
    return n;
}

}  // namespace

OutcomeSummaryPanelUI& OutcomeSummaryPanelUI::Create(Engine::GameObject& _parent, float _width) {
    Engine::GameObject& column = Widgets::WidgetKit::Placed(_parent, "Column", {0, 1}, {0, 1}, {_width, 0});
    auto& panel = column.AddComponent<OutcomeSummaryPanelUI>();
    Engine::GameObject& resources =
        Widgets::WidgetKit::Placed(column, "Resources", {0, 1}, {0, 1}, {_width, 28}, {0, -4});
    Engine::GameObject& objects =
        Widgets::WidgetKit::Placed(column, "Objects", {0, 1}, {0, 1}, {_width, 0}, {0, -36});
    panel.resourcesItemsHolder = Engine::ObjectHandle<Engine::GameObject>(resources);
    panel.objectsItemsHolder = Engine::ObjectHandle<Engine::GameObject>(objects);
    return panel;
}

void OutcomeSummaryPanelUI::Clean() {
    for (Engine::GameObject* holder : {resourcesItemsHolder.Get(), objectsItemsHolder.Get()}) {
        if (holder == nullptr) continue;
        // Runs from the last child to the first, so a removal cannot shift the children still to
        // be visited.
        for (std::size_t i = holder->ChildCount(); i-- > 0;)
            Engine::GameObject::Destroy(*holder->GetChild(i));
    }
}

void OutcomeSummaryPanelUI::AddOutcomeItem(const OutcomeItem& _outcomeItem,
                                           OutcomeFeedbackType _feedbackType) {
    const bool resource = IsResource(_outcomeItem.type);
    Engine::GameObject* holder = resource ? resourcesItemsHolder.Get() : objectsItemsHolder.Get();
    if (holder == nullptr) return;
    // Counted before the widget is created, because the new widget would otherwise count itself
    // and leave the first place empty.
    const int index = LiveChildren(holder);
    OutcomeItemUI& widget = OutcomeItemUI::Create(*holder, resource);
    widget.Init(_outcomeItem, _feedbackType, resource, false);
    auto& rect = Widgets::WidgetKit::RectOf(widget.gameObject());
    // Resources step right by 16 less than their width. Other items step down by row height plus
    // spacing: with the default 28 and 4, the item at index 2 sits at y = -64.
    rect.SetAnchoredPosition(
        resource ? Engine::Vector2{static_cast<float>(index) * (OutcomeItemUI::RESOURCE_WIDTH - 16.0f), 0}
                 : Engine::Vector2{0, -static_cast<float>(index) * (objectItemHeight + ROW_SPACING)});
}

int OutcomeSummaryPanelUI::ResourceCount() const {
    return LiveChildren(resourcesItemsHolder.Get());
}

int OutcomeSummaryPanelUI::ObjectCount() const {
    return LiveChildren(objectsItemsHolder.Get());
}

float OutcomeSummaryPanelUI::HeightFor(int _resources, int _objects, float _resourceHeight,
                                       float _objectHeight) {
    // Resources share one row, so their number does not matter beyond zero. Two resources and
    // three objects at 28 each give 8 + 28 + 3 * 28 + 2 * 4 = 128.
    if (_resources == 0 && _objects == 0) return 0.0f;
    float height = 8.0f;
    if (_resources > 0) height += _resourceHeight;
    if (_objects > 0)
        height +=
            static_cast<float>(_objects) * _objectHeight + static_cast<float>(_objects - 1) * ROW_SPACING;
    return height;
}

float OutcomeSummaryPanelUI::AdjustHeightToContent() {
    const int resources = ResourceCount();
    const int objects = ObjectCount();
    gameObject().SetActive(resources + objects > 0);
    if (Engine::GameObject* holder = resourcesItemsHolder.Get()) holder->SetActive(resources > 0);
    if (Engine::GameObject* holder = objectsItemsHolder.Get()) {
        holder->SetActive(objects > 0);
        // With no resource row the objects move up into its place, to -4. With one they start at
        // -(4 + 28) = -32 by default, replacing the offset given in Create.
        Widgets::WidgetKit::RectOf(*holder).SetAnchoredPosition(
            {0, resources > 0 ? -(4.0f + resourceItemHeight) : -4.0f});
    }
    const float height = HeightFor(resources, objects, resourceItemHeight, objectItemHeight);
    auto& rect = Widgets::WidgetKit::RectOf(gameObject());
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    return height;
}

}  // namespace Velmora::Outcomes
