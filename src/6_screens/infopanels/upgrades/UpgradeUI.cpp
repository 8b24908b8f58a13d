/*
 * Runs the upgrade screen: it sorts the model's upgrades into four columns of widgets, keeps one
 * of them selected and describes it in an info area. AttachTo builds the widgets and listens to
 * their events, and SelectUpgradeItem is where hover, tap, keys and pad meet. The text of the next
 * level goes through ShowUpgradeData, which also refreshes the buy button. The widgets do the
 * buying, and their events bring the result back here. Toggle opens and closes the screen, and a
 * callback given to it waits for the next closing.
 */
#include "6_screens/infopanels/upgrades/UpgradeUI.h"

#include "6_screens/infopanels/upgrades/UpgradeItemUI.h"
#include "6_screens/infopanels/upgrades/UpgradeLevelItemUI.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/ResourcesUI.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <string>

namespace Velmora::InfoPanels {

using PlayerStatus::UpgradeType;
using Tools::Internationalization::i18n;

namespace {

// Decides which widget event selects: the click where this is true, the hover elsewhere. It also
// decides whether the separate buy button can be seen.
bool Touch() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// The faction of the run's player battleship, whose texts the screen shows.
FactionName PlayerFaction() {
    // Without a player, a battleship or its definition the default faction is returned, so the
    // texts can still be asked for.
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::BattleshipState> ship =
        player != nullptr ? player->Battleship() : nullptr;
    const Fight::BattleshipDefinition* definition = ship != nullptr ? ship->BattleshipDef() : nullptr;
    return definition != nullptr ? definition->Faction() : FactionName{};
}

// A negative price means there is nothing to buy and counts as not payable, before the player is
// asked.
bool CanPay(int _price) {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    return _price >= 0 && player != nullptr && player->CanPayScrap(_price);
}

void SetText(Engine::UIText* _text, const std::string& _value) {
    if (_text != nullptr) _text->SetText(_value);
}

void SetShown(Engine::GameObject* _object, bool _shown) {
    // Compares with the object's own flag first, so the frequent refreshes do not set a state it
    // already has.
    if (_object != nullptr && _object->ActiveSelf() != _shown) _object->SetActive(_shown);
}

// The first children of the columns belong to the screen (headings): widgets come after them.
std::size_t FixedChildren(const UpgradeUI& _screen, const Engine::GameObject* _column) {
    // This has to match the headings the screen puts in its columns: AttachTo destroys the
    // children after them, and the placing and key movement count from here.
    return _column == _screen.subsystemsItemHolder ? 2u : 1u;
}

}  // namespace

UpgradeUI::~UpgradeUI() = default;

// Gives null for a type no column claims. AttachTo reports that and places the widget elsewhere,
// so a new upgrade type needs a case here.
Engine::GameObject* UpgradeUI::ColumnOf(UpgradeType _type) const {
    switch (_type) {
        case UpgradeType::SquadronDock:
        case UpgradeType::SquadronsSupportDock:
        case UpgradeType::SquadronLockReduction:
            return squadronItemHolder;
        case UpgradeType::WeaponDock:
        case UpgradeType::WeaponsSupportDock:
            return weaponsItemHolder;
        case UpgradeType::HullBar:
        case UpgradeType::Hull:
        case UpgradeType::HullSupportDock:
        case UpgradeType::HeatCapacitor:
            return hullItemHolder;
        case UpgradeType::Refuel:
        case UpgradeType::LongRangeScanner:
        case UpgradeType::ExpeditionImprovedRetreat:
            return subsystemsItemHolder;
    }
    return nullptr;
}

// Rebuilds the columns for a model and may be called again. The model is kept by address and has
// to outlive this use. Everything that points at the old widgets is let go before they are
// destroyed.
void UpgradeUI::AttachTo(PlayerStatus::UpgradeModel& _model) {
    upgradeModel = &_model;
    widgetSubscriptions.clear();
    upgradeItemUIList.clear();
    // Cleared without DeSelect, since the selected widget is about to be destroyed along with the
    // others.
    upgradeItemUI = nullptr;
    if (upgradeInfo != nullptr) upgradeInfo->InstantHide(false, false);
    for (Engine::GameObject* column :
         {squadronItemHolder, weaponsItemHolder, hullItemHolder, subsystemsItemHolder}) {
        if (column == nullptr) continue;
        const std::size_t fixed = FixedChildren(*this, column);
        // Removes from the end, so the headings at the front keep their places. The loop relies on
        // the immediate destruction, which lowers the child count each time round.
        while (column->ChildCount() > fixed)
            Engine::EngineObject::DestroyImmediate(*column->GetChild(column->ChildCount() - 1));
    }
    // An upgrade of unknown type goes into the column of the one before it; the general holder
    // serves when the very first is unknown. With no column at all, the item is skipped.
    Engine::GameObject* previous = upgradeItemHolder;
    for (const std::shared_ptr<PlayerStatus::UpgradeItem>& item : _model) {
        if (item == nullptr) continue;
        Engine::GameObject* column = ColumnOf(item->Type());
        if (column == nullptr) {
            Engine::PlatformLog::Assert("What's that upgradeType ? " +
                                        std::to_string(static_cast<int>(item->Type())));
            column = previous;
        }
        previous = column;
        if (column == nullptr) continue;
        // Counted before Create adds the new child. With one heading and two widgets the slot is 3
        // - 1 = 2, so the widget lies 2 * (64 + 8) = 144 below the first. The minimum keeps the
        // unsigned subtraction from wrapping when a column has fewer children than expected.
        const std::size_t slot =
            column->ChildCount() - std::min(column->ChildCount(), FixedChildren(*this, column));
        UpgradeItemUI& widget = UpgradeItemUI::Create(*column);
        widget.resources = resources;
        // Stacked under the column's heading, 8 px apart.
        Widgets::WidgetKit::RectOf(widget.gameObject())
            .SetAnchoredPosition(
                {0, -(FIRST_WIDGET_Y + static_cast<float>(slot) * (UpgradeItemUI::HEIGHT + WIDGET_SPACING))});
        widget.AttachTo(*item, _model);
        // An empty widget arrives when the pointer leaves, and it clears the selection.
        widgetSubscriptions.push_back(widget.OnUpgradeItemHovered.Subscribe([this](UpgradeItemUI* _widget) {
            if (!Touch()) SelectUpgradeItem(_widget);
        }));
        // Also raised after a purchase, so on touch platforms the bought upgrade is selected again
        // and its texts are renewed.
        widgetSubscriptions.push_back(widget.OnUpgradeItemClicked.Subscribe([this](UpgradeItemUI& _widget) {
            if (Touch()) SelectUpgradeItem(&_widget);
        }));
        widgetSubscriptions.push_back(widget.OnUpgradeItemNextLevelButtonHovered.Subscribe(
            [this](UpgradeItemUI* _widget, int _index) { ShowUpgradeData(_widget, _index); }));
        std::string name = widget.gameObject().Name();
        // The length 7 is that of "(Clone)", so "UpgradeItemUI(Clone)" ends up with the upgrade's
        // title between the parentheses.
        if (const std::size_t at = name.find("(Clone)"); at != std::string::npos)
            name.replace(at, 7, "(" + PlayerStatus::UpgradeItem::GetUpgradeTitle(item->Type()) + ")");
        widget.gameObject().SetName(std::move(name));
        upgradeItemUIList.push_back(&widget);
    }
    RefreshUpgradeButton();
    scrapChanged.Reset();
    // The widgets follow the scrap on their own; this subscription is for the screen's buy button.
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        scrapChanged = player->OnScrapChanged.Subscribe([this](int, int) { RefreshUpgradeButton(); });
}

// A group that is still fading out counts as not shown, so Update takes no more keys during the
// fade.
bool UpgradeUI::IsShown() const {
    return group != nullptr && !group->IsHiddenOrHidding();
}

// Opens a hidden screen and closes an open one. The callback is optional: closing with none still
// runs those already waiting.
void UpgradeUI::Toggle(Callback _callback) {
    if (group == nullptr) return;
    // Each opener's callback runs once, at the next closing, in the order they were given.
    if (_callback) {
        pendingCallbacks.push_back(std::move(_callback));
        // One subscription serves all the waiting callbacks; a second one would run the handler
        // twice.
        if (!groupHidden.Active()) {
            groupHidden = group->OnGroupHidden.Subscribe([this](UI::UIGroupManager&) {
                groupHidden.Reset();
                // The list is moved out and the subscription freed before the calls, so a callback
                // may call Toggle with a new callback without changing the list being walked.
                std::vector<Callback> callbacks = std::move(pendingCallbacks);
                pendingCallbacks.clear();
                for (const Callback& callback : callbacks) callback();
            });
        }
    }
    // The back button is taken when the screen is about to open and given back when it is about to
    // close. The flag keeps it from being unregistered when it was not registered.
    if (group->IsEffectivelyHidden()) {
        UI::AndroidBackButtonListeners::Register(*this);
        backRegistered = true;
    } else if (backRegistered) {
        UI::AndroidBackButtonListeners::Unregister(*this);
        backRegistered = false;
    }
    // Read before Toggle changes the state; the frame number and the first selection below are for
    // a real opening only.
    const bool wasHidden = group->State() == UI::UIGroupManagerState::hidden;
    group->Toggle();
    if (!wasHidden) return;
    openedFrame = static_cast<int>(Engine::Time::FrameCount());
    // The first widget of the squadron column is where the keys and the pad start.
    UpgradeItemUI* first = nullptr;
    // Child 0 is the heading, so child 1 is the first widget. With an empty column the selection
    // stays as it was.
    if (squadronItemHolder != nullptr && squadronItemHolder->ChildCount() > 1)
        first = squadronItemHolder->GetChild(1)->GetComponent<UpgradeItemUI>();
    if (first != nullptr) SelectUpgradeItem(first);
}

// Closes without looking at the current state. Waiting callbacks are left in the list, to run when
// the group reports that it is hidden.
void UpgradeUI::Hide() {
    if (backRegistered) UI::AndroidBackButtonListeners::Unregister(*this);
    backRegistered = false;
    if (group != nullptr) group->Hide(0.0f);
}

void UpgradeUI::TriggerAndroidBackButtonReaction() {
    RequestClose();
}

// The back button and the Back input both end here. When an owner has set closeRequest it decides
// how to close, and the screen does not toggle itself.
void UpgradeUI::RequestClose() {
    if (closeRequest)
        closeRequest();
    else
        Toggle(nullptr);
}

void UpgradeUI::OnUpgradeButtonClicked() {
    if (upgradeItemUI != nullptr) upgradeItemUI->OnIncreaseButtonClicked();
}

// Makes a widget the selected one and fills in the info area; null, or a widget without an item,
// clears the selection. Calling it with the widget already selected is normal: that is how the
// texts are renewed after a level or scrap change.
void UpgradeUI::SelectUpgradeItem(UpgradeItemUI* _widget) {
    // The same widget is not deselected, so a mere refresh does not start its fade out.
    if (upgradeItemUI != nullptr && upgradeItemUI != _widget) upgradeItemUI->DeSelect();
    if (_widget == nullptr || _widget->UpgradeItem() == nullptr) {
        upgradeItemUI = nullptr;
        if (upgradeInfo != nullptr) upgradeInfo->Hide(0.0f);
        return;
    }
    const PlayerStatus::UpgradeItem& item = *_widget->UpgradeItem();
    SetText(upgradeInfoText, item.Description());
    SetText(upgradeInfoCurrentLevelTitleText,
            i18n::t("velx.upgrade.currentlevel") + " " + std::to_string(item.CurrentLevel()));
    SetText(upgradeInfoCurrentLevelText, PlayerStatus::UpgradeItem::GetLevelDescription(
                                             item.Type(), item.CurrentLevel(), PlayerFaction()));
    // Set before ShowUpgradeData, because the buy button refreshed in there reads the selection.
    upgradeItemUI = _widget;
    ShowUpgradeData(_widget, -1);
    if (upgradeInfo != nullptr) upgradeInfo->Show(-1.0f);
    // Skipped on a refresh, so the selection sound and fade do not start again with each scrap
    // change.
    if (!_widget->IsSelected()) _widget->Select();
}

// Writes the next level's part of the info area, or the texts for the maximum. It hides the border
// without deciding whether it is needed; ShowUpgradeData sets that afterwards.
void UpgradeUI::RefreshNextLevel(UpgradeItemUI* _widget) {
    const PlayerStatus::UpgradeItem* item = _widget != nullptr ? _widget->UpgradeItem() : nullptr;
    if (item == nullptr) return;
    SetShown(upgradeInfoNextLevelBorder, false);
    // The price is shown and hidden through the parent of its text, so whatever else sits in that
    // group goes with it.
    Engine::GameObject* priceGroup = upgradeInfoNextLevelPriceText != nullptr
                                         ? upgradeInfoNextLevelPriceText->gameObject().Parent()
                                         : nullptr;
    if (item->IsAtMaxLevel()) {
        SetShown(priceGroup, false);
        SetText(upgradeInfoNextLevelText, i18n::t("velx.upgrade.nomore"));
        SetText(upgradeInfoNextLevelTitleText, i18n::t("velx.upgrade.maxlevel"));
        SetShown(notEnoughScrap, false);
        return;
    }
    const int price = _widget->NextPrice();
    SetShown(priceGroup, true);
    // An item at level 2 shows 3 here, the level the price below pays for.
    SetText(upgradeInfoNextLevelTitleText,
            i18n::t("velx.upgrade.nextlevel") + " " + std::to_string(item->CurrentLevel() + 1));
    SetShown(notEnoughScrap, !CanPay(price));
    SetText(upgradeInfoNextLevelText, item->NextLevelDescription(PlayerFaction(), -1));
    SetText(upgradeInfoNextLevelPriceText, std::to_string(price));
}

// Takes three kinds of call: a widget with -1 shows its next level, a widget with a pip's index
// shows that level, and no widget goes back to the selected upgrade. With nothing selected either,
// the texts stay as they are.
void UpgradeUI::ShowUpgradeData(UpgradeItemUI* _widget, int _index) {
    // Turns true only for a next level that can be paid, so the border is hidden while a pip is
    // described.
    bool affordable = false;
    const PlayerStatus::UpgradeItem* item = _widget != nullptr ? _widget->UpgradeItem() : nullptr;
    if (item != nullptr && _index < 0) {
        affordable = !item->IsAtMaxLevel() && CanPay(_widget->NextPrice());
        RefreshNextLevel(_widget);
    } else if (item != nullptr) {
        // An upgrade at its maximum has the price group hidden, yet its pips can still be pointed
        // at, so the group is brought back here.
        if (upgradeInfoNextLevelPriceText != nullptr)
            SetShown(upgradeInfoNextLevelPriceText->gameObject().Parent(), true);
        SetText(upgradeInfoNextLevelTitleText,
                i18n::t("velx.upgrade.level") + " " + std::to_string(_index + 1));
        const Configuration* configuration = GameConfig::Configuration();
        const int price = configuration != nullptr
                              ? configuration->UpgradeConfiguration().GetUpgradePrice(item->Type(), _index)
                              : 0;
        // Indices start at 0 and levels at 1: the pip with index 2 is titled level 3 and described
        // as level 3, while its price is looked up with index 2.
        SetText(upgradeInfoNextLevelText,
                PlayerStatus::UpgradeItem::GetLevelDescription(item->Type(), _index + 1, PlayerFaction()));
        SetText(upgradeInfoNextLevelPriceText, std::to_string(price));
        // The warning is about the next purchase, so it is hidden while some other level is being
        // described.
        SetShown(notEnoughScrap, false);
    } else if (upgradeItemUI != nullptr) {
        RefreshNextLevel(upgradeItemUI);
    }
    RefreshUpgradeButton();
    if (selectedTween.IsActive()) selectedTween.Kill();
    // Has to come after RefreshNextLevel, which hides the border each time.
    SetShown(upgradeInfoNextLevelBorder, affordable);
    if (upgradeInfoNextLevel != nullptr) {
        // A local copy is captured, so the tween holds the area itself and not this screen. The
        // tween still has to be killed before the area goes.
        Engine::CanvasGroup* area = upgradeInfoNextLevel;
        selectedTween = Engine::Tweens::Sequence();
        selectedTween.Append(Engine::Tweens::To([area] { return area->alpha; },
                                                [area](float _a) { area->alpha = _a; }, 1.0f, 0.15f));
        selectedTween.SetUpdate(true);
    }
}

// Away from touch platforms the button is hidden. On them it is shown but off while nothing is
// selected, hidden at the maximum, and otherwise on when the next level can be paid.
void UpgradeUI::RefreshUpgradeButton() {
    if (upgradeButton == nullptr) return;
    bool shown = Touch();
    bool interactable = false;
    if (shown && upgradeItemUI != nullptr && upgradeItemUI->UpgradeItem() != nullptr) {
        shown = !upgradeItemUI->UpgradeItem()->IsAtMaxLevel();
        interactable = shown && upgradeItemUI->CanAffordNext();
    }
    SetShown(&upgradeButton->gameObject(), shown);
    upgradeButton->interactable = interactable;
}

// Moves the selection by one step, +1 or -1, along a column or across to another, wrapping at the
// ends. When nothing is selected, the first widget is taken whatever the direction.
void UpgradeUI::MoveSelection(int _step, bool _acrossColumns) {
    if (upgradeItemUIList.empty()) return;
    UpgradeItemUI* current = upgradeItemUI;
    if (current == nullptr) {
        SelectUpgradeItem(upgradeItemUIList.front());
        return;
    }
    Engine::GameObject* column = current->gameObject().Parent();
    const Engine::GameObject* columns[] = {squadronItemHolder, weaponsItemHolder, hullItemHolder,
                                           subsystemsItemHolder};
    if (_acrossColumns) {
        int at = 0;
        while (at < 4 && columns[at] != column) ++at;
        const std::size_t fixed = column != nullptr ? FixedChildren(*this, column) : 0;
        const std::size_t sibling = current->gameObject().SiblingIndex();
        // The row is counted without the headings, because the columns do not have the same number
        // of them.
        const std::size_t row = sibling > fixed ? sibling - fixed : 0;
        // Empty columns are passed over. Four tries go full circle, so the last one is the
        // starting column, and the search ends even when the others are empty.
        for (int tries = 0; tries < 4; ++tries) {
            // Adding 4 keeps the value from going negative: left from column 0 gives (0 - 1 + 4) %
            // 4 = 3, and right from column 3 gives 8 % 4 = 0.
            at = (at + _step + 4) % 4;
            const Engine::GameObject* next = columns[at];
            if (next == nullptr || next->ChildCount() <= FixedChildren(*this, next)) continue;
            const std::size_t count = next->ChildCount() - FixedChildren(*this, next);
            // Keeps the row where it can and takes the last widget of a shorter column. From row 2
            // into the subsystems with two widgets, the child is 2 + min(2, 1) = 3. The count is
            // at least 1 after the test above, so count - 1 cannot wrap.
            const std::size_t pick = FixedChildren(*this, next) + std::min(row, count - 1);
            if (UpgradeItemUI* widget = next->GetChild(pick)->GetComponent<UpgradeItemUI>())
                SelectUpgradeItem(widget);
            return;
        }
        return;
    }
    // Relies on the selected widget being in the list AttachTo filled; it is then found here, and
    // the count used as divisor is at least 1.
    std::vector<UpgradeItemUI*> sameColumn;
    for (UpgradeItemUI* widget : upgradeItemUIList)
        if (widget->gameObject().Parent() == column) sameColumn.push_back(widget);
    const auto here = std::find(sameColumn.begin(), sameColumn.end(), current);
    const int count = static_cast<int>(sameColumn.size());
    // Going up from the first of three gives (0 - 1 + 3) % 3 = 2, the last one.
    const int index = (static_cast<int>(here - sameColumn.begin()) + _step + count) % count;
    SelectUpgradeItem(sameColumn[static_cast<std::size_t>(index)]);
}

// Reads keys and pad while the screen is shown, inputs are enabled and no menu is open over it.
// The menu test is optional and skipped when it is not set.
void UpgradeUI::Update() {
    if (!IsShown() || !UI::InputManager::InputsAreEnabled() || (menuIsOpen && menuIsOpen())) return;
    // The key that opened the screen is not one of its own.
    if (static_cast<int>(Engine::Time::FrameCount()) == openedFrame) return;
    using Engine::Input;
    using Engine::KeyCode;
    using UI::InputManager;
    // One chain of else branches, so at most one action runs per frame; with several keys pressed
    // at once the earliest test wins.
    if (Input::GetKeyDown(KeyCode::DownArrow) || InputManager::Pressed("DPadDown") ||
        InputManager::Pressed("LStickDown"))
        MoveSelection(1, false);
    else if (Input::GetKeyDown(KeyCode::UpArrow) || InputManager::Pressed("DPadUp") ||
             InputManager::Pressed("LStickUp"))
        MoveSelection(-1, false);
    else if (Input::GetKeyDown(KeyCode::RightArrow) || InputManager::Pressed("DPadRight") ||
             InputManager::Pressed("LStickRight"))
        MoveSelection(1, true);
    else if (Input::GetKeyDown(KeyCode::LeftArrow) || InputManager::Pressed("DPadLeft") ||
             InputManager::Pressed("LStickLeft"))
        MoveSelection(-1, true);
    else if (InputManager::Pressed("Validate"))
        OnUpgradeButtonClicked();
    else if (InputManager::Pressed("Back"))
        RequestClose();
}

void UpgradeUI::OnDestroy() {
    // Waiting callbacks are dropped without being called, since the closing they waited for will
    // not come.
    pendingCallbacks.clear();
    widgetSubscriptions.clear();
    scrapChanged.Reset();
    groupHidden.Reset();
    closeClicked.Reset();
    buyClicked.Reset();
    if (selectedTween.IsActive()) selectedTween.Kill();
    // The back button list was given this screen itself, so it has to be taken out before the
    // screen is gone.
    if (backRegistered) UI::AndroidBackButtonListeners::Unregister(*this);
    backRegistered = false;
}

}  // namespace Velmora::InfoPanels
