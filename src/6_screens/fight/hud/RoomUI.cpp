/*
 * Keeps one room's column in step with the battleship it is attached to: a header, a holder for
 * criticals and a row of support docks padded with placeholders. Build has to run before AttachTo,
 * which drops the previous battleship, prepares the placeholders, binds widgets to the support
 * docks and subscribes to the battleship's events. After that a dock added to the room refreshes
 * the row, a room state change recomputes what the header shows, and a hover change toggles the
 * highlight. The row is drawn in the holder's child order, so that order has to be settled before
 * the layout runs.
 */
#include "6_screens/fight/hud/RoomUI.h"

#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/RoomHeaderUI.h"
#include "6_screens/fight/hud/SupportDockUI.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIComponents.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>
#include <string>

namespace Velmora::Fight {

using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;

namespace {

// The fighting ship is found through the state's team. The result is null without a battlefield,
// without a state, or when the ship found is not an IFightBattleship; HasCritical and IsDown read
// null as no critical effect.
const IFightBattleship* FightBattleshipOf(const PlayerStatus::BattleshipState* _state) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || _state == nullptr) return nullptr;
    return dynamic_cast<const IFightBattleship*>(battlefield->GetBattleship(_state->Team()));
}

// The room's templates are read from content when first needed: the kinds they are made of must
// be known by then.
const PrefabDefinition* RoomTemplate(const char* _id) {
    // This runs on every template request, so the registry is asked first to avoid registering a
    // kind again.
    if (!Engine::ComponentRegistry::Contains("SupportDockUI")) SupportDockUI::Register();
    if (!Engine::ComponentRegistry::Contains("UIImage")) Engine::UIComponents::Register();
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _id);
}

}  // namespace

void RoomUI::Build(BattleshipRoom _room) {
    room = _room;
    // headerUI doubles as the "already built" flag: a later call updates the room value but
    // creates no second set of objects.
    if (headerUI != nullptr) return;
    Engine::GameObject& header =
        WidgetKit::Rect(gameObject(), "Header", {0, 1}, {1, 1}, {0, 24}, {0, 0}, {0.5f, 1});
    headerUI = &header.AddComponent<RoomHeaderUI>();
    headerUI->Build(_room);
    // The criticals stand on their own line right under the header, ending with it, inside the
    // room's column: clear of the docks below it, of the support docks beside it and of the
    // battlefield.
    criticalHolder = &WidgetKit::Rect(gameObject(), "Criticals", {1, 0}, {1, 0}, {CRITICALS_WIDTH, 24},
                                      {0, -(CRITICALS_LINE_HEIGHT - 24.0f)}, {1, 1});
    // Right beside the header, centred on its line.
    supportDockUIHolder = &WidgetKit::Rect(gameObject(), "SupportDocks", {1, 1}, {1, 1},
                                           {0, DockUI::CELL_HEIGHT}, {ROOM_SPACING, 7}, {0, 1});
}

void RoomUI::AttachTo(std::shared_ptr<PlayerStatus::BattleshipState> _state, BattleshipStateUI* _hud) {
    // _state is a shared pointer held by value, so resetting the member in Detach cannot free the
    // battleship, even when the same one is being attached again.
    Detach();
    battleship = std::move(_state);
    battleshipStateUI = _hud;
    headerUI->AttachTo(battleship);
    if (battleship) {
        subscriptions[2] = battleship->OnSupportDockAdded.Subscribe([this](IDock&, BattleshipRoom _room) {
            if (_room == room) RefreshSupportDockCount();
        });
        // Placeholders have to exist before the widgets: RefreshSupportDockCount may remove one
        // for each widget it creates, judging by the count of both.
        AddPlaceholders();
    }
    // Runs for a null battleship too: the maximum is then 0, so the holder is hidden and the
    // widgets are detached.
    RefreshSupportDockCount();
    if (!battleship) return;
    subscriptions[0] = battleship->OnRoomStateChange.Subscribe([this](BattleshipRoom _room) {
        if (_room == room) RefreshState();
    });
    subscriptions[1] = battleship->OnRoomHoverChange.Subscribe([this](BattleshipRoom _room, bool _hovered) {
        if (_room != room) return;
        if (_hovered) {
            Highlight();
        } else {
            UnHighlight();
        }
    });
    RefreshState();
}

// The callbacks capture this, so the subscriptions have to be released before the object goes
// away. The header test lets this run before Build.
void RoomUI::Detach() {
    for (Engine::Subscription& subscription : subscriptions) subscription.Reset();
    if (headerUI != nullptr) headerUI->Detach();
    battleship.reset();
}

const PrefabDefinition* RoomUI::SupportPlaceholder() {
    return RoomTemplate(SUPPORT_PLACEHOLDER_ID);
}

const PrefabDefinition* RoomUI::SupportDockTemplate() {
    return RoomTemplate(SUPPORT_DOCK_TEMPLATE_ID);
}

// For the player this is what the definition allows, so unfilled places can be shown. For other
// sides it equals the docks present, so AddPlaceholders finds nothing missing.
int RoomUI::SupportDockUIMaxNumber() const {
    if (!battleship) return 0;
    if (battleship->Team() == PlayerStatus::Team::player) {
        const BattleshipDefinition* definition = battleship->BattleshipDef();
        return definition != nullptr ? definition->MaxSupportDockCountForRoom(room) : 0;
    }
    return battleship->GetSupportDocksCountOfRoom(room);
}

void RoomUI::AddPlaceholders() {
    // A room attached again starts its empty places afresh.
    for (Engine::GameObject* placeholder : supportPlaceHolders) Engine::EngineObject::Destroy(*placeholder);
    supportPlaceHolders.clear();
    if (battleship && battleship->Team() != PlayerStatus::Team::player) {
        // Another side's battleship changes from fight to fight: its widgets are made anew.
        for (SupportDockUI* widget : supportDockUIs) Engine::EngineObject::Destroy(widget->gameObject());
        supportDockUIs.clear();
    }
    if (supportDockUIHolder == nullptr) return;
    // With a maximum of 3 and 1 dock present, 2 placeholders are made. The battleship must be set
    // here, which AttachTo checks before calling.
    const int missing = SupportDockUIMaxNumber() - battleship->GetSupportDocksCountOfRoom(room);
    const PrefabDefinition* placeholderTemplate = missing > 0 ? SupportPlaceholder() : nullptr;
    for (int i = 0; i < missing && placeholderTemplate != nullptr; ++i) {
        Engine::GameObject* placeholder = placeholderTemplate->InstantiateInSync(supportDockUIHolder, false);
        if (placeholder == nullptr) break;
        placeholder->SetSiblingIndex(0);
        supportPlaceHolders.push_back(placeholder);
    }
    LayOutSupportDocks();
}

void RoomUI::RefreshSupportDockCount() {
    if (supportDockUIHolder != nullptr) supportDockUIHolder->SetActive(SupportDockUIMaxNumber() > 0);
    // All widgets are freed first, then each dock in turn claims the first free one. Existing
    // widgets are thus reused, new ones are made only when none is free, and surplus ones stay
    // detached.
    for (SupportDockUI* widget : supportDockUIs) widget->Detach();
    if (!battleship) return;
    if (const auto* docks = battleship->GetSupportDocksOfRoom(room)) {
        for (const auto& generic : *docks) {
            auto dock = std::dynamic_pointer_cast<Dock>(generic);
            if (!dock) continue;
            const auto free =
                std::find_if(supportDockUIs.begin(), supportDockUIs.end(),
                             [](const SupportDockUI* _widget) { return !_widget->AttachedObject(); });
            if (free != supportDockUIs.end()) {
                (*free)->AttachTo(dock, battleshipStateUI, room);
                continue;
            }
            if (supportDockUIHolder == nullptr) {
                Engine::PlatformLog::Assert("supportDockUIHolder reference is missing !");
                return;
            }
            const PrefabDefinition* widgetTemplate = SupportDockTemplate();
            Engine::GameObject* lastChild =
                supportDockUIHolder->ChildCount() > 0
                    ? supportDockUIHolder->GetChild(supportDockUIHolder->ChildCount() - 1)
                    : nullptr;
            SupportDockUI* widget =
                widgetTemplate != nullptr
                    ? widgetTemplate->InstantiateInSync<SupportDockUI>(supportDockUIHolder, false)
                    : nullptr;
            if (widget == nullptr) {
                Engine::PlatformLog::Assert("Unable to make a support dock widget from template: " +
                                            std::string(SUPPORT_DOCK_TEMPLATE_ID));
                return;
            }
            widget->AttachTo(dock, battleshipStateUI, room);
            supportDockUIs.push_back(widget);
            // The new widget must already be in supportDockUIs, because RefreshPlaceholders counts
            // it to decide whether a placeholder has to go.
            RefreshPlaceholders();
            if (lastChild != nullptr) lastChild->SetSiblingIndex(supportDockUIHolder->ChildCount());
        }
    }
    // Widgets reused on a new attachment keep the empty places after them too.
    if (supportDockUIHolder != nullptr) {
        for (Engine::GameObject* placeholder : supportPlaceHolders)
            placeholder->SetSiblingIndex(supportDockUIHolder->ChildCount());
    }
    // Comes after the reordering, since positions are derived from the sibling order.
    LayOutSupportDocks();
}

void RoomUI::RefreshPlaceholders() {
    if (supportPlaceHolders.empty()) return;
    for (Engine::GameObject* placeholder : supportPlaceHolders)
        placeholder->SetSiblingIndex(supportDockUIHolder->ChildCount());
    // Removes at most one placeholder per call, which matches being called once per new widget.
    // With a maximum of 3, 2 widgets and 2 placeholders make 4, so one placeholder goes.
    if (static_cast<int>(supportDockUIs.size() + supportPlaceHolders.size()) > SupportDockUIMaxNumber()) {
        Engine::EngineObject::Destroy(*supportPlaceHolders.front());
        supportPlaceHolders.erase(supportPlaceHolders.begin());
    }
}

void RoomUI::LayOutSupportDocks() {
    if (supportDockUIHolder == nullptr) return;
    // Left to right in the holder's order.
    float x = 0.0f;
    for (std::size_t i = 0; i < supportDockUIHolder->ChildCount(); ++i) {
        Engine::GameObject* child = supportDockUIHolder->GetChild(i);
        // A child marked for destruction can still be listed by the holder; counting it would
        // leave a gap in the row.
        if (child == nullptr || child->IsBeingDestroyed()) continue;
        Engine::RectTransform& rect = WidgetKit::RectOf(*child);
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({x, 0});
        x += rect.SizeDelta().x + SUPPORT_DOCK_SPACING;
    }
    // Each child adds a trailing spacing, so the last one is taken back: two children 40 wide end
    // up as 80 plus one spacing. An empty holder would come out negative, hence the clamp to 0.
    // The height is kept.
    const float width = std::max(0.0f, x - SUPPORT_DOCK_SPACING);
    Engine::RectTransform& holderRect = WidgetKit::RectOf(*supportDockUIHolder);
    holderRect.SetSizeDelta({width, holderRect.SizeDelta().y});
}

// _keep is compared by address, so the panel that stays open must belong to one of these widgets
// to be spared; a null _keep closes them all.
void RoomUI::ForceCloseCandidatesPanelUI(const DockUI* _keep) {
    for (SupportDockUI* widget : supportDockUIs) {
        if (&widget->GetDockUI() != _keep) widget->GetDockUI().ForceCloseCandidatesPanelUI();
    }
}

// Damages count here as well, so this is true whenever IsDown is.
bool RoomUI::HasCritical() const {
    const IFightBattleship* fight = FightBattleshipOf(battleship.get());
    if (fight == nullptr) return false;
    for (CriticalEffectType type :
         {CriticalEffectType::damages, CriticalEffectType::breach, CriticalEffectType::fire}) {
        if (fight->HasCriticalEffect(type, room)) return true;
    }
    return false;
}

bool RoomUI::IsDown() const {
    const IFightBattleship* fight = FightBattleshipOf(battleship.get());
    return fight != nullptr && fight->HasCriticalEffect(CriticalEffectType::damages, room);
}

// Damages satisfy both tests, so IsDown has to be asked first; the other way round a damaged room
// would show as critical. The up state is not produced here.
void RoomUI::RefreshState() {
    const RoomState state = IsDown()        ? RoomState::down
                            : HasCritical() ? RoomState::critical
                                            : RoomState::normal;
    headerUI->SetState(state);
    for (SupportDockUI* widget : supportDockUIs) widget->Refresh(true);
}

// The flag filters repeated hover events, so the header is called only when the highlight really
// changes. UnHighlight relies on the same flag.
void RoomUI::Highlight() {
    if (highlighted) return;
    highlighted = true;
    headerUI->Highlight();
}

void RoomUI::UnHighlight() {
    if (!highlighted) return;
    highlighted = false;
    headerUI->UnHighlight();
}

}  // namespace Velmora::Fight
