/*
 * Runs the forge screen from the choice of an entry to the forging itself. OnSquadronHoveredOnCb
 * is the hub: list hovers, key and pad steps, the console's first selection and list refreshes all
 * go through it, and it sets popups, warnings, upgrade button and selectedItem together. Choosing
 * an entry, in the list or by the button, leads through OnItemSelectedCb and the fuel check to
 * RunForging, and the forge's event then refreshes the list. The forge has to be attached before
 * InitList, and InitList has to run before Show, which may pick the first entry.
 */
#include "6_screens/infopanels/OmniForgeView.h"

#include "6_screens/infopanels/OmniForgeLoading.h"
#include "6_screens/infopanels/OmniForgeSquadronListItemView.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/exploration/ProxyISquadron.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/IOmniForgeModel.h"

#include <algorithm>
#include <utility>

namespace Velmora::InfoPanels {

namespace {

using Tools::Audio::WwiseEventLinks;
using Names = Tools::Audio::WwiseEventLinkNames;

void HideNow(const Engine::ObjectHandle<UI::UIGroupManager>& _group) {
    if (UI::UIGroupManager* group = _group.Get()) group->Hide(0.0f, 0.0f);
}

void ShowNow(const Engine::ObjectHandle<UI::UIGroupManager>& _group) {
    if (UI::UIGroupManager* group = _group.Get()) group->Show(0.0f, 0.0f);
}

void SetInteractable(const Engine::ObjectHandle<Engine::Selectable>& _button, bool _interactable) {
    if (Engine::Selectable* button = _button.Get()) button->interactable = _interactable;
}

// The picture of a definition's tier icon template, loaded now, or none.
std::shared_ptr<const Engine::Sprite> TierIcon(const Fight::SquadronDefinition* _definition) {
    const PrefabDefinition* prefab = _definition != nullptr ? _definition->GetTierIconPrefab() : nullptr;
    if (prefab == nullptr) return nullptr;
    Engine::GameObject* object = prefab->GetPrefabSync();
    const Engine::UIImage* image =
        object != nullptr ? object->GetComponentInChildren<Engine::UIImage>() : nullptr;
    return image != nullptr ? image->GetSprite() : nullptr;
}

}  // namespace

OmniForgeView::~OmniForgeView() = default;

// Every subscription goes into one vector so that _Reset can end them together. The callbacks
// capture a bare `this`, so they must not outlive that vector's content. The forge has to be
// attached by now, or its forged event is not followed.
void OmniForgeView::_Init() {
    if (OmniForgeLoading* loading = forgeLoading.Get()) {
        loading->hide();
        subscriptions.push_back(loading->Complete.Subscribe([this] { OnForgeLoadingCompleteCb(); }));
    }
    if (Engine::CanvasGroup* cursor = hoverCursor.Get()) cursor->alpha = 0.0f;
    if (OmniForgeListView* list = selector.Get()) {
        subscriptions.push_back(list->OnItemHoveredOn.Subscribe(
            [this](const std::shared_ptr<Exploration::OmniForgeItem>& _item, UI::ListItemButtonUI& _view) {
                // The cast gives null for an entry view of another type; the handler then still
                // fills the popups but marks no entry as selected.
                OnSquadronHoveredOnCb(_item, dynamic_cast<OmniForgeSquadronListItemView*>(&_view));
            }));
        subscriptions.push_back(
            list->OnItemSelected.Subscribe([this](const std::shared_ptr<Exploration::OmniForgeItem>& _item,
                                                  UI::ListItemButtonUI&) { OnItemSelectedCb(_item); }));
    }
    // RefreshList rather than InitList: it keeps the selected entry, which InitList would clear.
    if (Exploration::OmniForge* forge = Forge())
        subscriptions.push_back(
            forge->OnSquadronForged.Subscribe([this](Exploration::OmniForgeItem&) { RefreshList(); }));
    RefreshStock();
    // Nothing is hovered yet; the hover handler turns the button on for an entry that can be
    // forged.
    SetInteractable(upgradeButton, false);
}

// Ends what could still call into the view later, the event subscriptions, the cursor fade and the
// delayed opening, before the two popups are hidden.
void OmniForgeView::_Reset() {
    subscriptions.clear();
    cursorSequence.Kill();
    openingCall.Kill();
    if (UnitInfoPopupUI* popup = unitInfoPopupUIBefore.Get()) popup->Hide(0.0f);
    HideAfter(0.0f);
}

// Rebuilds the forge's entries and hands copies of them to the list. Without a forge or a list it
// changes nothing, not even the selection.
void OmniForgeView::InitList() {
    Exploration::OmniForge* forge = Forge();
    OmniForgeListView* list = selector.Get();
    if (forge == nullptr || list == nullptr) return;
    // Has to come first: the loop below copies the entries as they stand at that moment.
    forge->RefreshForgeItems();
    std::vector<std::shared_ptr<Exploration::OmniForgeItem>> items;
    items.reserve(forge->OmniForgeItems().size());
    // Each entry button holds a copy of its entry that keeps the forge (and the point that owns
    // it) alive: a button let go of later never reads an entry the forge has rebuilt since.
    for (const Exploration::OmniForgeItem& item : forge->OmniForgeItems()) {
        auto held =
            std::make_shared<std::pair<std::shared_ptr<Exploration::OmniForge>, Exploration::OmniForgeItem>>(
                AttachedObject(), item);
        // The aliasing constructor of shared_ptr gives a pointer that reads as the entry but owns
        // the whole pair, so the forge pointer beside it is released only with the last user of
        // the entry.
        items.push_back(std::shared_ptr<Exploration::OmniForgeItem>(held, &held->second));
    }
    // Dropped before the content changes, so that the upgrade button and RefreshList cannot act on
    // an entry of the former list.
    selectedItem = {};
    list->SetContent(items);
    if (Engine::GameObject* container = list->itemContainer.Get())
        for (std::size_t i = 0; i < container->ChildCount(); ++i) container->GetChild(i)->SetActive(true);
    RefreshStock();
}

// Reads the views from the container's children, in child order. Children without an entry view
// are left out, so the result holds no null and may be shorter than the child count.
std::vector<OmniForgeSquadronListItemView*> OmniForgeView::Items() const {
    std::vector<OmniForgeSquadronListItemView*> views;
    const OmniForgeListView* list = selector.Get();
    Engine::GameObject* container = list != nullptr ? list->itemContainer.Get() : nullptr;
    if (container == nullptr) return views;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::GameObject* child = container->GetChild(i);
        if (auto* view = child != nullptr ? child->GetComponent<OmniForgeSquadronListItemView>() : nullptr)
            views.push_back(view);
    }
    return views;
}

void OmniForgeView::Show() {
    UI::AndroidBackButtonListeners::Register(*this);
    backRegistered = true;
    shown = true;
    WwiseEventLinks::TriggerNamedLink(Names::Omni_Forge_Enter, &gameObject());
    Exploration::OmniForge* forge = Forge();
    // There is no opening to wait for without a forge, without stock, or when the forge has been
    // opened before.
    if (forge == nullptr || !forge->HasStock() || forge->Opened()) {
        ShowForgePanel();
        return;
    }
    // Set before the wait, not after it: a player who leaves during the delay gets the panel at
    // once on the next Show.
    forge->SetOpened(true);
    if (Rendering::IOmniForgeModel* model = Rendering::IOmniForgeModel::Current()) model->OpenForge();
    openingCall.Kill();
    // The delayed call may outlast this view, so it holds a handle that is checked on arrival, and
    // `shown` is checked too in case the screen was closed meanwhile.
    Engine::ObjectHandle<OmniForgeView> self(*this);
    openingCall = Engine::Tweens::DelayedCall(OPENING_DELAY, [self] {
        if (OmniForgeView* view = self.Get(); view != nullptr && view->shown) view->ShowForgePanel();
    });
}

void OmniForgeView::ShowForgePanel() {
    if (UI::UIGroupManager* panel = forgePanel.Get()) panel->Show(-1.0f);
    // On consoles the first entry gets the focus and is then treated as hovered, so the popups are
    // filled without a pointer. Elsewhere they wait for a hover or a key.
    if (!Tools::PlatformOverride::IsConsole()) return;
    const std::vector<OmniForgeSquadronListItemView*> views = Items();
    if (views.empty()) return;
    if (Engine::EventSystem* events = Engine::EventSystem::Current())
        events->SetSelectedGameObject(&views.front()->gameObject());
    StartRoutine(SelectAtEndOfFrame(Engine::ObjectHandle<OmniForgeSquadronListItemView>(*views.front())));
}

// Takes a handle and not a pointer, since the entry view may be gone by the time the frame has
// ended.
Engine::Routine OmniForgeView::SelectAtEndOfFrame(Engine::ObjectHandle<OmniForgeSquadronListItemView> _item) {
    co_await Engine::WaitForEndOfFrame();
    if (OmniForgeSquadronListItemView* view = _item.Get())
        OnSquadronHoveredOnCb(std::dynamic_pointer_cast<Exploration::OmniForgeItem>(view->ListItem()), view);
}

void OmniForgeView::Hide() {
    // The flag makes a second Hide, or one without a Show before it, skip the unregistering.
    if (backRegistered) UI::AndroidBackButtonListeners::Unregister(*this);
    backRegistered = false;
    shown = false;
    // Needed besides `shown`: with Show, Hide and Show again inside the delay, the old call would
    // find `shown` true and run ShowForgePanel a second time, moving a console's selection back to
    // the first entry.
    openingCall.Kill();
    WwiseEventLinks::TriggerNamedLink(Names::Omni_Forge_Exit, &gameObject());
    if (UI::UIGroupManager* panel = forgePanel.Get()) panel->Hide(0.0f);
}

// Writes the count with an "x" before it: a stock of 3 reads "x3".
void OmniForgeView::RefreshStock() {
    const Exploration::OmniForge* forge = Forge();
    Engine::UIText* text = stockText.Get();
    if (forge != nullptr && text != nullptr) text->SetText("x" + std::to_string(forge->Stock()));
}

void OmniForgeView::RefreshList() {
    if (OmniForgeListView* list = selector.Get()) list->RefreshContent();
    RefreshStock();
    // Forging changes the squadron's mark, the stock and the fuel, so the selected entry goes
    // through the hover handler again; otherwise popups, warning and button would show the state
    // from before.
    if (OmniForgeSquadronListItemView* view = selectedItem.Get())
        OnSquadronHoveredOnCb(std::dynamic_pointer_cast<Exploration::OmniForgeItem>(view->ListItem()), view);
}

// Takes the same path as choosing the entry in the list, with the same checks. With no entry
// selected the click does nothing.
void OmniForgeView::OnUpgradeButtonClicked() {
    if (OmniForgeSquadronListItemView* view = selectedItem.Get())
        OnItemSelectedCb(std::dynamic_pointer_cast<Exploration::OmniForgeItem>(view->ListItem()));
}

void OmniForgeView::HideCursor() {
    Engine::CanvasGroup* cursor = hoverCursor.Get();
    // A cursor that is already clear starts no new fade. Otherwise a running fade is ended first,
    // so that two never write the same alpha.
    if (cursor == nullptr || cursor->alpha <= 0.0f) return;
    cursorSequence.Kill();
    // The tween's functions copy this handle and do not capture the view. If the cursor goes away
    // during the fade, the getter returns 0 and the setter does nothing.
    const Engine::ObjectHandle<Engine::CanvasGroup> handle = hoverCursor;
    cursorSequence = Engine::Tweens::Sequence();
    cursorSequence.Append(
        Engine::Tweens::To([handle] { return handle.Get() != nullptr ? handle.Get()->alpha : 0.0f; },
                           [handle](float _value) {
                               if (Engine::CanvasGroup* group = handle.Get()) group->alpha = _value;
                           },
                           0.0f, CURSOR_FADE));
}

// The hover handler calls this before it shows at most one warning, which keeps two of them from
// standing together.
void OmniForgeView::HideWarnings() {
    for (const auto* warning :
         {&warningUnitAlreadyAtMax, &warningUnitAlreadyForgedHere, &warningNoFuel, &warningNoStock})
        HideNow(*warning);
}

void OmniForgeView::ShowAfter(const std::shared_ptr<ProxyISquadron>& _proxy) {
    // The popup's squadron block reads the stand-in while it shows or fades: the previous one is
    // let go only once the popup shows the new one.
    const std::shared_ptr<ProxyISquadron> previous = std::exchange(shownProxy, _proxy);
    if (UnitInfoPopupUI* popup = unitInfoPopupUIAfter.Get())
        popup->ShowAt(InfoSubject::Of(shownProxy), afterPopupPosition);
}

void OmniForgeView::HideAfter(float _duration) {
    // The stand-in stays alive while the popup fades out.
    if (UnitInfoPopupUI* popup = unitInfoPopupUIAfter.Get()) popup->Hide(_duration);
}

// Brings the whole screen in line with one entry. Without a squadron or a forge it hides both
// popups and returns early, leaving the selection and the upgrade button as they were.
void OmniForgeView::OnSquadronHoveredOnCb(const std::shared_ptr<Exploration::OmniForgeItem>& _item,
                                          OmniForgeSquadronListItemView* _itemView) {
    HideWarnings();
    Exploration::OmniForge* forge = Forge();
    PlayerStatus::SquadronState* squadron = _item != nullptr ? _item->SquadronState() : nullptr;
    if (squadron == nullptr || forge == nullptr) {
        if (UnitInfoPopupUI* popup = unitInfoPopupUIBefore.Get()) popup->Hide(-1.0f);
        HideAfter(-1.0f);
        return;
    }
    if (UnitInfoPopupUI* popup = unitInfoPopupUIBefore.Get())
        popup->ShowAt(InfoSubject::Ref(static_cast<ISquadron*>(squadron)), beforePopupPosition);
    const Fight::SquadronDefinition* next = forge->GetForgedSquadronDefinition(*squadron);
    // Stands for the squadron after forging and carries over its wrecked state. It is built even
    // when there is no next definition, but the branches below show it only when there is one.
    auto proxy = std::make_shared<ProxyISquadron>(next, squadron->Wrecked());
    if (_item->CanBeForged() && next != nullptr) {
        ShowAfter(proxy);
        SetInteractable(upgradeButton, true);
    } else {
        SetInteractable(upgradeButton, false);
        // The first reason that holds wins: forged here already, no stock, at maximum, no fuel. A
        // squadron without a next mark at a forge with stock 0 therefore gets the stock warning,
        // not the maximum one.
        if (forge->HasAlreadyForgedSquadron(*squadron)) {
            ShowNow(warningUnitAlreadyForgedHere);
            HideAfter(-1.0f);
        } else if (!forge->HasStock()) {
            ShowNow(warningNoStock);
            if (next != nullptr)
                ShowAfter(proxy);
            else
                HideAfter(-1.0f);
        } else if (next == nullptr || !forge->SquadronCanBeForged(*squadron)) {
            // Beyond the forge's highest mark it reads as at its maximum, as its list entry does.
            ShowNow(warningUnitAlreadyAtMax);
            HideAfter(-1.0f);
        } else if (!forge->CanPayForgeSquadron(*squadron)) {
            // `next` cannot be null here, as the branch before has caught that, so the popup can
            // show what the missing fuel would buy.
            ShowNow(warningNoFuel);
            ShowAfter(proxy);
        }
    }
    // The old mark comes off before the new one goes on. After a refresh both are the same view,
    // and the reverse order would leave it unmarked.
    if (OmniForgeSquadronListItemView* previous = selectedItem.Get()) previous->SetSelected(false);
    if (_itemView != nullptr) {
        _itemView->SetSelected(true);
        selectedItem = Engine::ObjectHandle<OmniForgeSquadronListItemView>(*_itemView);
    } else {
        selectedItem = {};
    }
    if (Engine::CanvasGroup* command = showInfoCommand.Get()) {
        const Fight::SquadronDefinition* definition = squadron->GetDefinition();
        // The command stays visible but dimmed, at a quarter of its alpha, for a squadron without
        // abilities.
        command->alpha = definition != nullptr && !definition->Abilities().empty() ? 1.0f : 0.25f;
    }
}

void OmniForgeView::OnItemSelectedCb(const std::shared_ptr<Exploration::OmniForgeItem>& _item) {
    const OmniForgeLoading* loading = forgeLoading.Get();
    // While a forging animation runs a further choice is ignored, so it cannot restart the loading
    // view with another squadron.
    if (_item == nullptr || !_item->CanBeForged() || (loading != nullptr && loading->Forging())) return;
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) return;
    // The price follows the tier the squadron has now, before it is raised.
    const int cost = Exploration::OmniForge::ForgeCostForTier(_item->SquadronState()->Tier());
    Engine::ObjectHandle<OmniForgeView> self(*this);
    // The answer may come after the screen is gone. The view is therefore held by a handle, while
    // the captured entry is shared and stays alive until the question is settled.
    player->CheckFuelBeforeConsumption(
        [self, _item](bool _confirmed) {
            if (OmniForgeView* view = self.Get(); view != nullptr && _confirmed) view->RunForging(_item);
        },
        cost, true);
}

void OmniForgeView::RunForging(const std::shared_ptr<Exploration::OmniForgeItem>& _item) {
    Exploration::OmniForge* forge = Forge();
    PlayerStatus::SquadronState* squadron = _item->SquadronState();
    if (forge == nullptr || squadron == nullptr) return;
    const Fight::SquadronDefinition* current = squadron->GetDefinition();
    // Both definitions are read before the forging: afterwards the squadron would report its
    // raised mark as the current one.
    const Fight::SquadronDefinition* next = forge->GetForgedSquadronDefinition(*squadron);
    // Weak, so that a loading view that keeps the action does not keep the entry and its forge
    // alive too. If the entry has gone by then, nothing is forged.
    std::weak_ptr<Exploration::OmniForgeItem> entry = _item;
    auto action = [entry] {
        if (const std::shared_ptr<Exploration::OmniForgeItem> item = entry.lock()) item->TryForge();
    };
    // The squadron's picture is the layout's own drawing: no painted icon is loaded for it.
    OmniForgeLoading* loading = forgeLoading.Get();
    // Without a loading view there is no animation to wait for, and the squadron is forged at
    // once.
    if (loading == nullptr) {
        action();
        return;
    }
    loading->Init(current != nullptr ? current->I18nName() : std::string(),
                  next != nullptr ? next->I18nName() : std::string(), nullptr, TierIcon(current),
                  TierIcon(next));
    loading->StartForging(action, false);
}

void OmniForgeView::OnForgeLoadingCompleteCb() {
    const Exploration::OmniForge* forge = Forge();
    // With stock left the focus returns to the selected entry, ready for another forging.
    if (forge != nullptr && forge->HasStock()) {
        if (OmniForgeSquadronListItemView* view = selectedItem.Get())
            if (Engine::EventSystem* events = Engine::EventSystem::Current())
                events->SetSelectedGameObject(&view->gameObject());
    } else if (Rendering::IOmniForgeModel* model = Rendering::IOmniForgeModel::Current()) {
        // The last stock is spent: the forge model in space turns empty.
        model->MakeEmpty();
    }
}

// Moves from the selected entry and wraps at both ends. Adding `count` keeps the sum from going
// negative: with 4 entries, a step of -1 from index 0 gives (0 - 1 + 4) % 4 = 3, and +1 from index
// 3 gives 8 % 4 = 0.
void OmniForgeView::MoveSelection(int _step) {
    const std::vector<OmniForgeSquadronListItemView*> views = Items();
    if (views.empty()) return;
    const auto at = std::find(views.begin(), views.end(), selectedItem.Get());
    const int count = static_cast<int>(views.size());
    // Used when no entry of the list is selected: stepping down starts at the first, stepping up
    // at the last.
    int index = _step > 0 ? 0 : count - 1;
    if (at != views.end()) index = (static_cast<int>(at - views.begin()) + _step + count) % count;
    OmniForgeSquadronListItemView* view = views[static_cast<std::size_t>(index)];
    OnSquadronHoveredOnCb(std::dynamic_pointer_cast<Exploration::OmniForgeItem>(view->ListItem()), view);
}

void OmniForgeView::Update() {
    AbstractAttachable::Update();
    const UI::UIGroupManager* panel = forgePanel.Get();
    // Keys and pad count only while the panel is up; one that is hidden or on its way out takes no
    // input.
    if (!shown || panel == nullptr || panel->IsHiddenOrHidding()) return;
    if (!UI::InputManager::InputsAreEnabled() || (gameMenuOpen && gameMenuOpen())) return;
    const OmniForgeLoading* loading = forgeLoading.Get();
    // This stops "Back" as well, so the screen is not closed from here in the middle of a forging.
    if (loading != nullptr && loading->Forging()) return;
    using Engine::Input;
    using Engine::KeyCode;
    using UI::InputManager;
    // One chain, so at most one action runs in a frame; with several pressed together the earlier
    // test wins, down before up and "Validate" before "Back".
    if (Input::GetKeyDown(KeyCode::DownArrow) || InputManager::Pressed("DPadDown") ||
        InputManager::Pressed("LStickDown"))
        MoveSelection(1);
    else if (Input::GetKeyDown(KeyCode::UpArrow) || InputManager::Pressed("DPadUp") ||
             InputManager::Pressed("LStickUp"))
        MoveSelection(-1);
    else if (InputManager::Pressed("Validate"))
        OnUpgradeButtonClicked();
    else if (InputManager::Pressed("Back"))
        OnCloseRequested.Raise();
}

}  // namespace Velmora::InfoPanels
