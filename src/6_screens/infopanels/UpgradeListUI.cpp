/*
 * Shows a model's upgrades as four columns of items and wires them for hovering and for navigation
 * without a pointer. Create makes the empty columns and the shared description panel;
 * RefreshUsingUpgradeState then throws the old items away, sorts the new ones into columns by
 * type, stacks them and moves the panel below the tallest column. Hover events of the items are
 * passed on through OnHovered. RefreshNav links whatever selectables exist at that moment, so it
 * has to be called again after a refresh has replaced the items.
 */
#include "6_screens/infopanels/UpgradeListUI.h"

#include "6_screens/infopanels/InitialUpgradeItemUI.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace Velmora::InfoPanels {

namespace {

using PlayerStatus::UpgradeType;
using Widgets::Palette;
using Widgets::WidgetKit;

// The space between two items of a column.
constexpr float ITEM_SPACING = 4.0f;

// The values serve as indices into the columns and heights arrays of RefreshUsingUpgradeState, so
// their order must match the order in which the holders are listed there.
enum class UpgradeColumn { Squadrons, Weapons, Hull, SubSystems };

// The switch has no default case; a type without a column falls out of it and yields nullopt,
// which the caller has to handle.
std::optional<UpgradeColumn> ColumnOf(UpgradeType _type) {
    switch (_type) {
        case UpgradeType::SquadronDock:
        case UpgradeType::SquadronLockReduction:
        case UpgradeType::SquadronsSupportDock:
            return UpgradeColumn::Squadrons;
        case UpgradeType::WeaponDock:
        case UpgradeType::WeaponsSupportDock:
            return UpgradeColumn::Weapons;
        case UpgradeType::Refuel:
        case UpgradeType::LongRangeScanner:
        case UpgradeType::ExpeditionImprovedRetreat:
            return UpgradeColumn::SubSystems;
        case UpgradeType::Hull:
        case UpgradeType::HullBar:
        case UpgradeType::HullSupportDock:
        case UpgradeType::HeatCapacitor:
            return UpgradeColumn::Hull;
    }
    return std::nullopt;
}

}  // namespace

UpgradeListUI& UpgradeListUI::Create(Engine::GameObject& _parent, Engine::Vector2 _position,
                                     float _columnWidth) {
    // The width is four columns plus three gaps of 8. With a column width of 120 that makes 504:
    // the columns start at 0, 128, 256 and 384, and the last one ends at 504.
    Engine::GameObject& root =
        WidgetKit::TopLeft(_parent, "UpgradeList", _position, {_columnWidth * 4 + 24, 200});
    UpgradeListUI& list = root.AddComponent<UpgradeListUI>();
    list.columnWidth = _columnWidth;
    // Holders and names are paired by position, so both arrays have to be changed together.
    Engine::ObjectHandle<Engine::GameObject>* columns[] = {
        &list.upgradeSquadronsItemHolder, &list.upgradeWeaponsItemHolder, &list.upgradeHullItemHolder,
        &list.upgradeSubSystemsItemHolder};
    const char* names[] = {"Squadrons", "Weapons", "Hull", "SubSystems"};
    for (int i = 0; i < 4; ++i)
        *columns[i] = &WidgetKit::TopLeft(root, names[i], {i * (_columnWidth + 8), 0}, {_columnWidth, 180});
    // The position below the 180 high columns is only a starting value; each refresh moves the
    // panel to suit the real column heights.
    Engine::GameObject& panel =
        WidgetKit::TopLeft(root, "Description", {0, 184}, {_columnWidth * 4 + 24, 64});
    WidgetKit::Image(panel, Palette::PANEL);
    list.upgradeDescriptionField =
        &WidgetKit::Label(panel, "Text", {8, 4}, {_columnWidth * 4 + 8, 20}, 14.0f, Palette::TEXT);
    list.upgradeDescriptionLevelField =
        &WidgetKit::Label(panel, "Level", {8, 28}, {_columnWidth * 4 + 8, 32}, 14.0f, Palette::SECONDARY);
    list.upgradeDescriptionLevelField.Get()->EditSettings().wrap = true;
    UI::UIGroupManager& group = panel.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.15f;
    list.descriptionGroup = &group;
    return list;
}

void UpgradeListUI::RefreshUsingUpgradeState(const PlayerStatus::UpgradeModel& _model) {
    Engine::ObjectHandle<Engine::GameObject>* columns[] = {&upgradeSquadronsItemHolder,
                                                           &upgradeWeaponsItemHolder, &upgradeHullItemHolder,
                                                           &upgradeSubSystemsItemHolder};
    for (auto* column : columns) {
        Engine::GameObject* holder = column->Get();
        if (holder == nullptr) continue;
        // Old items are first marked for destruction while they are still children, then moved out
        // of the holder. The second loop runs from the back because every SetParent shortens the
        // child list. They end up under the list's own object, which is why RefreshNav has to skip
        // objects that are being destroyed.
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            Engine::EngineObject::Destroy(*holder->GetChild(i));
        // Out of the column at once, so that the new items are laid out from the top.
        for (std::size_t i = holder->ChildCount(); i > 0; --i)
            holder->GetChild(i - 1)->SetParent(&gameObject(), false);
    }
    // The handles and the hover subscriptions belong to the items just discarded, so both lists
    // start again together.
    upgradeUIs.clear();
    itemSubscriptions.clear();
    float heights[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // An upgrade of unknown type is reported and then put in the column of the upgrade before it,
    // or in Squadrons when it comes first, so it still appears.
    UpgradeColumn previous = UpgradeColumn::Squadrons;
    for (const auto& upgrade : _model) {
        if (upgrade == nullptr) continue;
        std::optional<UpgradeColumn> column = ColumnOf(upgrade->Type());
        if (!column) {
            Engine::PlatformLog::Assert("What's that upgradeType ? " +
                                        std::to_string(static_cast<int>(upgrade->Type())));
            column = previous;
        }
        previous = *column;
        Engine::GameObject* holder = columns[static_cast<int>(*column)]->Get();
        if (holder == nullptr) continue;
        InitialUpgradeItemUI& item = InitialUpgradeItemUI::Create(*holder, columnWidth);
        item.descriptionContainer = descriptionGroup;
        item.description = upgradeDescriptionField;
        item.descriptionLevel = upgradeDescriptionLevelField;
        // The subscription is stored in the list because the handler captures this; it passes the
        // item's hover change on to those listening to the list.
        itemSubscriptions.push_back(item.OnItemHoverStatusChanged.Subscribe(
            [this](InitialUpgradeItemUI& _item, bool _hovered) { OnHovered.Raise(_item, _hovered); }));
        item.LoadData(*upgrade);
        // Each item under the one before, as tall as its title needs.
        float& columnHeight = heights[static_cast<int>(*column)];
        // The height is read after LoadData has filled in the title. With items 20 and 34 high,
        // the first sits at 0, the second at -24, and the running height ends at 62.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&item.transform()))
            rect->SetAnchoredPosition({0.0f, -columnHeight});
        columnHeight += item.Height() + ITEM_SPACING;
        upgradeUIs.emplace_back(&item);
    }
    // The columns as tall as their items, the description panel under the tallest.
    for (int i = 0; i < 4; ++i) {
        // The running height includes the spacing after the last item, which is taken off here: 62
        // becomes 58. An empty column would come out at -4, so it is held at 0.
        if (Engine::GameObject* holder = columns[i]->Get())
            WidgetKit::RectOf(*holder).SetSizeDelta({columnWidth, std::max(0.0f, heights[i] - ITEM_SPACING)});
    }
    // Here the trailing spacing stays in and becomes the gap above the panel: below a column 58
    // high the panel lies at -62. With no items at all it lies at -4.
    const float tallest = *std::max_element(std::begin(heights), std::end(heights));
    if (UI::UIGroupManager* group = descriptionGroup.Get())
        WidgetKit::RectOf(group->gameObject()).SetAnchoredPosition({0.0f, -std::max(tallest, ITEM_SPACING)});
    // The items that could have filled the panel are gone, so it is hidden until an item needs it
    // again.
    if (UI::UIGroupManager* group = descriptionGroup.Get()) group->InstantHide(false, false);
}

// Links the selectables into one vertical chain, in the order the search returns them. With S as
// selectOnUp and items A and B, S leads down to A, A up to S and down to B, and B up to A. Left
// and right lead to the two given targets, and a null target leaves that direction empty.
void UpgradeListUI::RefreshNav(Engine::Selectable* _itemToSelectOnLeft,
                               Engine::Selectable* _itemToSelectOnRight) {
    std::vector<Engine::Selectable*> selectables;
    gameObject().GetComponentsInChildren(selectables, false);
    // When selectOnUp is empty, the first selectable found merely opens the chain and linking
    // begins with the second.
    Engine::Selectable* previous = selectOnUp.Get();
    for (Engine::Selectable* selectable : selectables) {
        if (selectable == nullptr || selectable->gameObject().IsBeingDestroyed()) continue;
        if (previous != nullptr) {
            Engine::Navigation navigation = selectable->GetNavigation();
            navigation.mode = Engine::Navigation::Mode::Explicit;
            navigation.selectOnUp = Engine::ObjectHandle<Engine::Selectable>(previous);
            navigation.selectOnRight = Engine::ObjectHandle<Engine::Selectable>(_itemToSelectOnRight);
            navigation.selectOnLeft = Engine::ObjectHandle<Engine::Selectable>(_itemToSelectOnLeft);
            selectable->SetNavigation(navigation);
            // The navigation is read, changed and written back, so the links that the previous
            // pass gave this element are kept and only its mode and downward link change.
            Engine::Navigation above = previous->GetNavigation();
            above.mode = Engine::Navigation::Mode::Explicit;
            above.selectOnDown = Engine::ObjectHandle<Engine::Selectable>(selectable);
            previous->SetNavigation(above);
        }
        previous = selectable;
    }
}

}  // namespace Velmora::InfoPanels
