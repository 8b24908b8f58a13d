/*
 * Lays out a row of slots and keeps it in step with one battleship's list of systems. Init
 * subscribes to the battleship, and each change runs RefreshAuxiliaryList, which empties the row
 * through ResetPanel and fills it again. Slot events arrive in OnAuxiliarySystemUIHoveredCb, which
 * passes them on, remembers the hovered slot and opens the enlarged panel on phones.
 * OpenMobileMode and CloseMobileMode are a pair: previousPosition, set by Init or by the docking
 * methods, is where closing returns to.
 */
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"

#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::InfoPanels {

using Tools::PlatformOverride;
using Widgets::Palette;
using Widgets::WidgetKit;

AuxiliarySystemsListUI::~AuxiliarySystemsListUI() = default;

AuxiliarySystemsListUI& AuxiliarySystemsListUI::Create(Engine::GameObject& _parent, std::string _name,
                                                       int _slots, float _slotSize) {
    const float gap = 6.0f;
    // One gap before each slot and one after the last: 4 slots of 34 with a gap of 6 give 4 * 40 +
    // 6 = 166, and the height is 34 + 12 = 46.
    const float width = static_cast<float>(_slots) * (_slotSize + gap) + gap;
    Engine::GameObject& root = WidgetKit::Rect(_parent, std::move(_name), {1, 1}, {1, 1},
                                               {width, _slotSize + 2 * gap}, DOCKED_POSITION, {1, 1});
    auto& group = root.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.15f;
    WidgetKit::Image(root, Palette::BORDER, true);
    WidgetKit::Image(WidgetKit::Fill(root, "Background", 1.0f), Palette::PANEL);
    Engine::GameObject& feedback = WidgetKit::Fill(root, "SelectedFeedback");
    WidgetKit::Image(feedback, Palette::WithAlpha(Palette::ACCENT, 0.25f));
    AuxiliarySystemsListUI& list = root.AddComponent<AuxiliarySystemsListUI>();
    list.selectedfeedback = &feedback.AddComponent<Engine::CanvasGroup>();
    list.selectedfeedback->alpha = 0.0f;
    for (int i = 0; i < _slots; ++i) {
        AuxiliarySystemUI& slot = AuxiliarySystemUI::Create(root, i, _slotSize);
        WidgetKit::RectOf(slot.gameObject())
            .SetAnchoredPosition({gap + static_cast<float>(i) * (_slotSize + gap), -gap});
        list.auxiliarySystemUIs.push_back(&slot);
    }
    group.InstantHide(true, false);
    // Comes after the loop because it subscribes to the slots that are in the vector at that
    // moment.
    list.SubscribeSlots();
    return list;
}

void AuxiliarySystemsListUI::Init(const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship) {
    // The former battleship's subscription is released first, so it can no longer refresh a panel
    // that now shows another one, or none when the argument is null.
    listChangedSubscription = {};
    // Held weakly: the panel does not keep the battleship alive, and readers lock it and handle
    // its absence.
    battleshipState = _battleship;
    if (_battleship != nullptr) {
        listChangedSubscription = _battleship->OnAuxilliarySystemListChanged.Subscribe(
            [this](PlayerStatus::BattleshipState&) { RefreshAuxiliaryList(); });
    }
    // The host's popup and overlay replace the present ones only when they exist. This has to
    // happen before the refresh below, which hands popupUI to the slots.
    if (IInfoPanelsHost* host = InfoPanelsHost::Get()) {
        if (UnitInfoPopupUI* hostPopup = host->UnitInfoPopup()) popupUI = hostPopup;
        if (UI::ClickThroughOverlay* hostOverlay = host->ClickThroughOverlay()) overlay = hostOverlay;
    }
    RefreshAuxiliaryList();
    if (Engine::RectTransform* rect = gameObject().GetComponent<Engine::RectTransform>())
        previousPosition = rect->AnchoredPosition();
}

bool AuxiliarySystemsListUI::ResetPanel() {
    // Slots beyond the new maximum must not stay visible from an earlier battleship, so the whole
    // row goes dark first.
    for (AuxiliarySystemUI* slot : auxiliarySystemUIs)
        if (slot != nullptr && slot->gameObject().ActiveSelf()) slot->gameObject().SetActive(false);
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = battleshipState.lock();
    const Fight::BattleshipDefinition* definition =
        battleship != nullptr ? battleship->BattleshipDef() : nullptr;
    // A missing battleship or definition counts as a maximum of 0, which leaves the row dark and
    // returns false.
    const int wanted = definition != nullptr ? definition->MaxAuxiliarySystemCount() : 0;
    // A maximum above the slots there are fills the slots there are.
    const int shown = std::min(wanted, static_cast<int>(auxiliarySystemUIs.size()));
    for (int i = 0; i < shown; ++i) {
        AuxiliarySystemUI* slot = auxiliarySystemUIs[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        slot->gameObject().SetActive(true);
        slot->Reset();
    }
    return wanted > shown;
}

void AuxiliarySystemsListUI::RefreshAuxiliaryList() {
    const bool tooFewSlots = ResetPanel();
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = battleshipState.lock();
    if (battleship == nullptr) return;
    const PlayerStatus::AuxiliarySystemsList& systems = battleship->AuxiliarySystems();
    const int count = systems.Count();
    const int slots = static_cast<int>(auxiliarySystemUIs.size());
    for (int i = 0; i < count && i < slots; ++i) {
        AuxiliarySystemUI* slot = auxiliarySystemUIs[static_cast<std::size_t>(i)];
        if (slot == nullptr) continue;
        // A system past the battleship's maximum still gets a slot if the row has one: with a
        // maximum of 3, 4 slots and 4 systems, ResetPanel left the fourth slot off and it is
        // switched on here.
        if (!slot->gameObject().ActiveSelf()) slot->gameObject().SetActive(true);
        slot->Init(systems.GetAuxiliarySystemAt(i), popupUI);
    }
    // Checked after the filling, so the systems that fit are shown even when the maximum or the
    // count exceeds the slots.
    if (tooFewSlots || slots < count) Engine::PlatformLog::Assert("Too many auxiliary systems");
}

void AuxiliarySystemsListUI::SubscribeSlots() {
    // Clearing first keeps a second call from leaving two handlers on one slot.
    slotSubscriptions.clear();
    for (AuxiliarySystemUI* slot : auxiliarySystemUIs) {
        if (slot == nullptr) continue;
        slotSubscriptions.push_back(
            slot->OnHovered.Subscribe([this](AuxiliarySystemUI& _slot, bool _hovered) {
                OnAuxiliarySystemUIHoveredCb(_slot, _hovered);
            }));
    }
}

void AuxiliarySystemsListUI::Start() {
    // Create has already subscribed its slots; this serves a list whose slots were put into
    // auxiliarySystemUIs another way.
    if (slotSubscriptions.empty()) SubscribeSlots();
}

void AuxiliarySystemsListUI::SetFeedbackAlpha(float _alpha) {
    if (selectedfeedback != nullptr) selectedfeedback->alpha = _alpha;
}

// Listeners of the panel hear of the event before its own state changes. An empty slot is not
// remembered as hovered, even when _hovered is true.
void AuxiliarySystemsListUI::OnAuxiliarySystemUIHoveredCb(AuxiliarySystemUI& _slot, bool _hovered) {
    OnHovered.Raise(_slot, _hovered);
    if (_hovered && _slot.HasAuxiliarySystem()) {
        hoveredSystem = &_slot;
        if (PlatformOverride::IsConsole()) SetFeedbackAlpha(1.0f);
    } else {
        hoveredSystem = nullptr;
        if (PlatformOverride::IsConsole()) SetFeedbackAlpha(0.0f);
    }
    if (PlatformOverride::IsMobile()) {
        if (_hovered && !_slot.HasAuxiliarySystem() && popupUI != nullptr) popupUI->Hide(-1.0f);
        // A tap on another slot of an open panel does not start the opening animation again.
        if (!isOpen) OpenMobileMode();
    }
}

void AuxiliarySystemsListUI::SetInFightMode() {
    // Reparenting comes before the position is set, since an anchored position is relative to the
    // parent. Without a fightPosition the panel stays under its present parent.
    if (fightPosition != nullptr) gameObject().SetParent(fightPosition, false);
    if (Engine::RectTransform* rect = gameObject().GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(DOCKED_POSITION);
    previousPosition = DOCKED_POSITION;
    Show();
}

// Docks like SetInFightMode but does not show the panel; that is left to a call to Show.
void AuxiliarySystemsListUI::SetInCCmode() {
    if (ccPosition != nullptr) gameObject().SetParent(ccPosition, false);
    if (Engine::RectTransform* rect = gameObject().GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(DOCKED_POSITION);
    previousPosition = DOCKED_POSITION;
}

void AuxiliarySystemsListUI::Show() {
    if (auto* group = gameObject().GetComponent<UI::UIGroupManager>()) group->Show(-1.0f);
}

void AuxiliarySystemsListUI::Hide() {
    if (auto* group = gameObject().GetComponent<UI::UIGroupManager>()) group->Hide(0.0f);
}

bool AuxiliarySystemsListUI::ShopIsShown() {
    return AuxiliarySystemUI::ShopIsShown();
}

void AuxiliarySystemsListUI::OpenMobileMode() {
    // A closing animation may still be running, and it writes the same scale and position.
    openSequence.Kill(false);
    openSequence = Engine::Tweens::Sequence();
    Engine::Transform& transform = gameObject().transform();
    Engine::Transform* ownTransform = &transform;
    openSequence.Insert(
        0.0f, Engine::Tweens::To([ownTransform] { return ownTransform->LocalScale(); },
                                 [ownTransform](Engine::Vector3 _s) { ownTransform->SetLocalScale(_s); },
                                 Engine::Vector3{OPEN_SCALE, OPEN_SCALE, 1.0f}, OPEN_DURATION));
    // The target lies elsewhere in the hierarchy, so the move uses world positions. Both tweens
    // start at 0 and run together; without a target the panel grows where it is.
    if (ccOpenMobilePosition != nullptr) {
        const Engine::Vector3 target = ccOpenMobilePosition->transform().Position();
        openSequence.Insert(
            0.0f, Engine::Tweens::To([ownTransform] { return ownTransform->Position(); },
                                     [ownTransform](Engine::Vector3 _p) { ownTransform->SetPosition(_p); },
                                     target, OPEN_DURATION));
    }
    openSequence.SetUpdate(true);
    isOpen = true;
    if (overlay != nullptr) {
        overlay->SetActive(true);
        // Drops the handlers of earlier openings and of other users of the overlay, so that a tap
        // on it closes this panel and nothing else.
        overlay->OnClick.Clear();
        overlaySubscription = overlay->OnClick.Subscribe([this] { CloseMobileMode(); });
    }
    IInfoPanelsHost* host = InfoPanelsHost::Get();
    if (!GameState::IsInFight() && host != nullptr) {
        host->RefreshAnomalyIndicator(false);
        host->RefreshUpgradeButton();
        host->HideCoreSystem();
    }
}

void AuxiliarySystemsListUI::CloseMobileMode() {
    openSequence.Kill(false);
    openSequence = Engine::Tweens::Sequence();
    Engine::Transform* ownTransform = &gameObject().transform();
    openSequence.Append(
        Engine::Tweens::To([ownTransform] { return ownTransform->LocalScale(); },
                           [ownTransform](Engine::Vector3 _s) { ownTransform->SetLocalScale(_s); },
                           Engine::Vector3{1.0f, 1.0f, 1.0f}, OPEN_DURATION));
    // The way back uses the anchored position, because previousPosition was stored in that form.
    if (Engine::RectTransform* rect = gameObject().GetComponent<Engine::RectTransform>()) {
        openSequence.Join(Engine::Tweens::To([rect] { return rect->AnchoredPosition(); },
                                             [rect](Engine::Vector2 _p) { rect->SetAnchoredPosition(_p); },
                                             previousPosition, OPEN_DURATION));
    }
    openSequence.SetUpdate(true);
    isOpen = false;
    if (hoveredSystem != nullptr) {
        // SetHovered raises no OnHovered, so the callback does not run and the pointer has to be
        // cleared here by hand.
        hoveredSystem->SetHovered(false);
        hoveredSystem = nullptr;
    }
    if (overlay != nullptr) overlay->SetActive(false);
    IInfoPanelsHost* host = InfoPanelsHost::Get();
    // Undoes what OpenMobileMode did to the host; in a fight neither of them touches it.
    if (!GameState::IsInFight() && host != nullptr) {
        host->RefreshAnomalyIndicator(true);
        host->RefreshUpgradeButton();
        host->ShowCoreSystem(0.0f);
    }
}

void AuxiliarySystemsListUI::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (!(PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) || ShopIsShown()) return;
    // RefreshAuxiliaryList fills from index 0, so the first slot stands for the panel as a whole.
    AuxiliarySystemUI* first = auxiliarySystemUIs.empty() ? nullptr : auxiliarySystemUIs.front();
    if (first != nullptr && first->HasAuxiliarySystem()) {
        // The slot's click leads through SetSelected and the hover callback, which opens the panel
        // on a phone, so OpenMobileMode is not called here as well.
        first->OnPointerClick(_eventData);
        return;
    }
    if (popupUI != nullptr) popupUI->Hide(-1.0f);
    OpenMobileMode();
}

void AuxiliarySystemsListUI::OnSelect(Engine::BaseEventData&) {
    AuxiliarySystemUI* first = auxiliarySystemUIs.empty() ? nullptr : auxiliarySystemUIs.front();
    const bool customization = GameState::MainScene() == SceneName::RunCustomization;
    if (first != nullptr && first->HasAuxiliarySystem()) {
        first->SetHovered(true);
        if (PlatformOverride::IsConsole() && customization) SetFeedbackAlpha(1.0f);
        // Raises the panel's own event, not the slot's, so OnAuxiliarySystemUIHoveredCb does not
        // run and hoveredSystem stays as it was.
        OnHovered.Raise(*first, true);
    } else if (PlatformOverride::IsConsole()) {
        SetFeedbackAlpha(1.0f);
    }
}

void AuxiliarySystemsListUI::OnDeselect(Engine::BaseEventData&) {
    AuxiliarySystemUI* first = auxiliarySystemUIs.empty() ? nullptr : auxiliarySystemUIs.front();
    const bool customization = GameState::MainScene() == SceneName::RunCustomization;
    // Covers the cases in which OnSelect lit the feedback: an empty or missing first slot, or run
    // customization. A filled first slot elsewhere was not lit there.
    if (PlatformOverride::IsConsole() && (first == nullptr || !first->HasAuxiliarySystem() || customization))
        SetFeedbackAlpha(0.0f);
}

void AuxiliarySystemsListUI::OnDestroy() {
    // The tweens and subscriptions hold bare pointers to this panel or its transforms, so they are
    // let go before it disappears.
    openSequence.Kill(false);
    listChangedSubscription = {};
    slotSubscriptions.clear();
    overlaySubscription = {};
}

}  // namespace Velmora::InfoPanels
