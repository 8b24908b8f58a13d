/*
 * Fills a panel with buttons for the items handed in and removes the one the player picks from the
 * battleship. OpenDropPanel sets the texts, clears the old buttons, builds and wires new ones,
 * then shows the panel. On standalone a click drops the item and hovering opens its popup; on
 * mobile and console a click selects, and the end of a long press drops. Update adds keys and
 * gamepad, which work on the current selection. A successful drop ends in CloseSelectablesPanel,
 * which hides the panel before it asks for a new overflow check.
 */
#include "6_screens/exploration/view/ItemSelectionPanel.h"

#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BufferedListType.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/infopanels/InfoSubject.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <algorithm>

namespace Velmora::Exploration {

namespace {

using Tools::PlatformOverride;
using Tools::Internationalization::i18n;

// Consoles count with mobile here: both work by selecting first and dropping in a second step.
bool Handheld() {
    return PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
}

// Null while there is no player state, so callers test the result before they use the ship.
PlayerStatus::BattleshipState* Ship() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

// The name is the last part of a translation key: Weapons gives
// "velx.exploration.selectablesPanel.Weapons". A value outside the four cases gives an empty
// string.
std::string KindName(PlayerStatus::BufferedListType _type) {
    switch (_type) {
        case PlayerStatus::BufferedListType::Officers:
            return "Officers";
        case PlayerStatus::BufferedListType::Weapons:
            return "Weapons";
        case PlayerStatus::BufferedListType::Squadrons:
            return "Squadrons";
        case PlayerStatus::BufferedListType::Systems:
            return "Systems";
    }
    return {};
}

}  // namespace

// --- DropItemButtonUI

void DropItemButtonUI::SetSelected(bool _selected) {
    selected = _selected;
    if (Engine::GameObject* marker = selectedImage.Get()) marker->SetActive(_selected);
}

// Long presses start on mobile and console alone, which is also where GenerateDropList listens for
// their end.
bool DropItemButtonUI::ValidateLongPressStart(Engine::PointerEventData&) {
    return Handheld() && IsActive();
}

void DropItemButtonUI::OnPointerLongPressStart(Engine::PointerEventData& _eventData) {
    ListItemButtonUI::OnPointerLongPressStart(_eventData);
}

void DropItemButtonUI::OnSelect(Engine::BaseEventData& _eventData) {
    ListItemButtonUI::OnSelect(_eventData);
    // Gamepad selection picks the unit (on handhelds a click only selects).
    if (Handheld()) OnPointerClicked.Raise(*this);
}

// Raises the same event as a finished long press, so on mobile and console the panel's handler
// drops this button's item.
void DropItemButtonUI::OnSubmit() {
    OnLongPressEnded.Raise(*this);
}

// --- ItemSelectionPanel

void ItemSelectionPanel::OnDestroy() {
    // The handlers held here capture the panel, so their subscriptions are given up when it is
    // destroyed.
    wired.clear();
    controls.clear();
}

// Handles whose button is gone are skipped, so the result can be shorter than the wired list. The
// order stays that of the items, which MoveSelection steps through.
std::vector<DropItemButtonUI*> ItemSelectionPanel::Buttons() const {
    std::vector<DropItemButtonUI*> buttons;
    for (const Wired& entry : wired) {
        if (DropItemButtonUI* button = entry.button.Get()) buttons.push_back(button);
    }
    return buttons;
}

void ItemSelectionPanel::OpenDropPanel(const std::vector<std::shared_ptr<UI::IListItem>>& _items) {
    // The panel can open many times, but the close and drop buttons are subscribed once. Without
    // the flag, a second opening would add second handlers and one click would act twice.
    if (!controlsBound) {
        controlsBound = true;
        if (Engine::Button* close = closeButton.Get())
            controls.push_back(close->onClick.Subscribe([this] { CloseSelectablesPanel(); }));
        if (Engine::Button* drop = dropItemButton.Get())
            controls.push_back(drop->onClick.Subscribe([this] { OnActionButtonClickedCb(); }));
    }
    const PlayerStatus::BattleshipState* ship = Ship();
    // The kind serves the texts alone; which items are listed is up to the caller. With no ship or
    // no overflowing kind the text stays empty.
    const std::optional<PlayerStatus::BufferedListType> kind =
        ship != nullptr ? ship->GetFirstOverflowingPropType() : std::nullopt;
    const std::string kindText =
        kind ? i18n::t("velx.exploration.selectablesPanel." + KindName(*kind)) : std::string();
    if (Engine::UIText* title = titleText.Get())
        title->SetText(i18n::t("velx.exploration.selectablesPanel.drop.title"));
    if (Engine::UIText* info = infoText.Get())
        info->SetText(i18n::t("velx.exploration.selectablesPanel.drop.info", {"type", kindText}));
    if (Engine::UIText* warning = warningMessage.Get())
        warning->SetText(i18n::t("velx.shop.forcedrop.message", {"ITEMS", kindText}));
    if (Engine::UIText* caption = dropItemButtonText.Get()) caption->SetText(i18n::t("velx.action.drop"));
    // The old buttons must go before the new list is built, as ResetPanel clears all children of
    // the same parent and would take the new ones too.
    ResetPanel();
    GenerateDropList(_items);
    Show();
    StartRoutine(SelectFirstAtEndOfFrame());
}

Engine::Routine ItemSelectionPanel::SelectFirstAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    // The buttons are collected after the wait, not before it, since the list may have changed by
    // the end of the frame. An empty list selects nothing, and on standalone no button is selected
    // in advance.
    const std::vector<DropItemButtonUI*> buttons = Buttons();
    if (!buttons.empty() && Handheld()) OnDropButtonSelected(buttons.front());
}

void ItemSelectionPanel::Show() {
    wasOpen = false;
    isOpen = true;
    if (UI::UIGroupManager* group = uiGroupPanel.Get()) group->Show(-1.0f);
}

void ItemSelectionPanel::Hide(bool _rememberOpenState) {
    // Reads isOpen before the next line clears it. Hide(true) on an open panel therefore sets
    // wasOpen, while a second Hide(true) resets it, because the panel is closed by then.
    wasOpen = _rememberOpenState && isOpen;
    isOpen = false;
    if (UI::UIGroupManager* group = uiGroupPanel.Get()) group->Hide(0.0f);
}

void ItemSelectionPanel::ResetPanel() {
    // Entries and selection are cleared first, so that neither refers to a button about to be
    // destroyed.
    wired.clear();
    selectedItem = {};
    Engine::GameObject* parent = selectables.Get();
    if (parent == nullptr) return;
    // Counts down from the last child, so removing one does not shift those still to visit: with
    // three children the indices are 2, 1, 0.
    for (std::size_t i = parent->ChildCount(); i > 0; --i) {
        if (Engine::GameObject* child = parent->GetChild(i - 1)) {
            child->SetActive(false);
            Engine::EngineObject::Destroy(*child);
        }
    }
}

void ItemSelectionPanel::GenerateDropList(const std::vector<std::shared_ptr<UI::IListItem>>& _items) {
    Engine::GameObject* parent = selectables.Get();
    // Without a parent or a template function the list stays empty; calling an empty std::function
    // would throw.
    if (parent == nullptr || !listButtonPrefab) return;
    for (const std::shared_ptr<UI::IListItem>& item : _items) {
        DropItemButtonUI* button = listButtonPrefab(*parent);
        if (button == nullptr) continue;
        button->AttachTo(item, false);
        Wired entry;
        entry.button = Engine::ObjectHandle<DropItemButtonUI>(*button);
        // The events pass the base button type, so the handlers cast back to the drop button and
        // get null for any other kind.
        auto asDrop = [](UI::ListItemButtonUI& _b) { return dynamic_cast<DropItemButtonUI*>(&_b); };
        // Standalone is tested first and wins if both tests hold. A platform that passes neither
        // gets buttons without handlers.
        if (PlatformOverride::IsStandalone()) {
            entry.subscriptions.push_back(
                button->OnPointerClicked.Subscribe([this, asDrop](UI::ListItemButtonUI& _b) {
                    if (DropItemButtonUI* b = asDrop(_b)) OnDropItem(*b);
                }));
            entry.subscriptions.push_back(
                button->OnPointerEntered.Subscribe([this, asDrop](UI::ListItemButtonUI& _b) {
                    if (DropItemButtonUI* b = asDrop(_b)) ShowPopupFor(*b);
                }));
            entry.subscriptions.push_back(
                button->OnPointerExited.Subscribe([this](UI::ListItemButtonUI&) { HidePopup(); }));
        } else if (Handheld()) {
            // The cast result goes on unchecked because OnDropButtonSelected takes null as a
            // request to clear the selection.
            entry.subscriptions.push_back(button->OnPointerClicked.Subscribe(
                [this, asDrop](UI::ListItemButtonUI& _b) { OnDropButtonSelected(asDrop(_b)); }));
            entry.subscriptions.push_back(
                button->OnLongPressEnded.Subscribe([this, asDrop](UI::ListItemButtonUI& _b) {
                    if (DropItemButtonUI* b = asDrop(_b)) OnDropItem(*b);
                }));
        }
        // Handle and subscriptions travel in one entry, so erasing the entry lets go of both
        // together.
        wired.push_back(std::move(entry));
    }
}

void ItemSelectionPanel::ShowPopupFor(DropItemButtonUI& _button) {
    InfoPanels::UnitInfoPopupUI* popup = infoPopup.Get();
    const UI::IListItem* item = _button.ListItem().get();
    // If the popup, the item or its unit is missing, nothing changes, and a popup already open
    // stays as it is.
    if (popup == nullptr || item == nullptr || item->Item() == nullptr) return;
    const Engine::RectTransform* rect =
        dynamic_cast<Engine::RectTransform*>(&_button.gameObject().transform());
    Engine::GameObject* around = box.Get();
    if (rect != nullptr)
        popup->ShowBesideWidget(
            InfoPanels::InfoSubject::Ref(item->Item()), *rect,
            around != nullptr ? dynamic_cast<Engine::RectTransform*>(&around->transform()) : nullptr);
}

void ItemSelectionPanel::HidePopup() {
    if (InfoPanels::UnitInfoPopupUI* popup = infoPopup.Get()) popup->Hide(-1.0f);
}

void ItemSelectionPanel::OnDropButtonSelected(DropItemButtonUI* _button) {
    // The old mark is removed before the new one is set. When the same button is selected again,
    // this order leaves it marked.
    if (DropItemButtonUI* previous = selectedItem.Get()) previous->SetSelected(false);
    if (_button == nullptr) {
        selectedItem = {};
        HidePopup();
        return;
    }
    selectedItem = Engine::ObjectHandle<DropItemButtonUI>(*_button);
    _button->SetSelected(true);
    ShowPopupFor(*_button);
}

void ItemSelectionPanel::OnDropItem(DropItemButtonUI& _button) {
    const UI::IListItem* item = _button.ListItem().get();
    PlayerStatus::BattleshipState* ship = Ship();
    // The list hands out its unit as const, while TryRemoveItem needs a reference it can change.
    auto* prop = item != nullptr ? const_cast<IBattleshipProp*>(item->Item()) : nullptr;
    if (prop == nullptr || ship == nullptr) return;
    // The popup lets go of the unit before the ship does.
    HidePopup();
    // If the ship refuses, the button, the selection and the open panel remain, and nothing is
    // saved.
    if (!ship->TryRemoveItem(*prop)) return;
    // Raised while the subscriptions still exist, so listeners hear that the pointer has left;
    // after the next line the panel's own handler would be gone.
    _button.OnPointerExited.Raise(_button);
    std::erase_if(wired, [&_button](const Wired& _w) { return _w.button.Get() == &_button; });
    // The selection is cleared if it was this button, so that a later confirm cannot reach a
    // button being destroyed.
    if (selectedItem.Get() == &_button) selectedItem = {};
    _button.gameObject().SetActive(false);
    Engine::EngineObject::Destroy(_button.gameObject());
    GameState::ScheduleSave();
    CloseSelectablesPanel();
}

void ItemSelectionPanel::CloseSelectablesPanel() {
    // Hiding comes before the check, since the check may open the panel again for what still
    // overflows, and a later Hide would close it at once.
    Hide(false);
    // The linked flow is asked first, and the view controller's instance serves when there is
    // none. This also runs for the close button and Back, so closing without a drop still leads to
    // a check.
    if (SystemViewFsmListener* flow = explorationController.Get())
        flow->CheckForOverflowingBattleshipProps();
    else if (SystemViewController* view = SystemViewController::Instance())
        view->CheckForOverflowingBattleshipProps();
    // A reopened list picks its first button at the end of the frame, so this does not hide the
    // popup of that new selection.
    HidePopup();
    OnClosed.Raise();
}

void ItemSelectionPanel::OnActionButtonClickedCb() {
    if (DropItemButtonUI* button = selectedItem.Get()) OnDropItem(*button);
}

void ItemSelectionPanel::MoveSelection(int _step) {
    const std::vector<DropItemButtonUI*> buttons = Buttons();
    if (buttons.empty()) return;
    // A missing selection is null and never found, since Buttons returns no null. The walk then
    // starts at the last button for a negative step, else at the first.
    const auto at = std::find(buttons.begin(), buttons.end(), selectedItem.Get());
    const int count = static_cast<int>(buttons.size());
    // Adding count keeps the left side of % from going negative, as C++ would then give a negative
    // index. With three buttons, going up from 0 gives (0 - 1 + 3) % 3 = 2, and down from 2 gives
    // (2 + 1 + 3) % 3 = 0.
    int index = at == buttons.end() ? (_step < 0 ? count - 1 : 0)
                                    : (static_cast<int>(at - buttons.begin()) + _step + count) % count;
    OnDropButtonSelected(buttons[static_cast<std::size_t>(index)]);
}

void ItemSelectionPanel::Update() {
    if (!isOpen || !UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
    using Engine::Input;
    using Engine::KeyCode;
    using UI::InputManager;
    // The chain lets one action through per frame: moving comes before confirming, and confirming
    // before going back.
    if (Input::GetKeyDown(KeyCode::DownArrow) || InputManager::Pressed("DPadDown") ||
        InputManager::Pressed("LStickDown"))
        MoveSelection(1);
    else if (Input::GetKeyDown(KeyCode::UpArrow) || InputManager::Pressed("DPadUp") ||
             InputManager::Pressed("LStickUp"))
        MoveSelection(-1);
    else if (InputManager::Pressed("Validate"))
        OnActionButtonClickedCb();
    else if (InputManager::Pressed("Back"))
        CloseSelectablesPanel();
}

}  // namespace Velmora::Exploration
