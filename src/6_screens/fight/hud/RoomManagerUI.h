/*
 * Holds the state of one room panel on the fight screen and declares the operations that change
 * it. Build creates the pieces that the later layout, hangar and navigation calls work on, so it
 * comes first; Init then ties the panel to its HUD, its room control and a room, and InitForFight
 * adds the state of a running fight. A choice is kept as one selected dock plus one selected
 * deployable, and OnCandidateSelectedForDock announces the pair. Docks and hangars exist in two
 * parallel sets, ordinary and support or officer, each with its own widgets, subscriptions and
 * open flag. Pad navigation works on a grid shared between panels, so a panel has to fill it
 * before linking from it.
 */
#pragma once

#include "6_screens/fight/hud/ApparitionState.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/RectOffset.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/tools/CardinalDirection.h"
#include "2_rules/playerstatus/CriticalEffectType.h"
#include "2_rules/playerstatus/DeployableType.h"
#include "2_rules/playerstatus/DockType.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Engine {
// Declarations are enough for the engine, interface and fight types below, because this header
// uses them only through pointers, references and shared_ptr. An inline method that reached into
// one of them would need its full header here.
class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class Selectable;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::UI {
class InputContext;
class UIGroupManager;
class UINavigationGroup;
}  // namespace Velmora::UI

namespace Velmora::Fight {

class AbstractDeployable;
class BattleshipLifeUI;
class BattleshipStateForFight;
class BattleshipStateUI;
class CriticalEffect;
class DeployableCandidateUI;
class Dock;
class DockUI;
class PlayerCriticalEffectUI;
class RoomControlUI;
class RoomHeatUI;

// The panel of one room (hull, squadrons or weapons) of one battleship on touch and pad builds,
// hosted three to a room control. Minified it is a compact strip among the three rooms; magnified
// it is the one room opened for work: its dock buttons, support docks, the sliding hangar of the
// battleship's squadrons or weapons and the officer hangar beside them, the room's critical
// widgets and heat. Touches on its docks and cards become deploy and undeploy requests through
// the HUD's orders; an enemy's room only shows. On pads the magnified room lays its controls on a
// 5 x 7 grid and links each to its nearest neighbour in the four directions.
class RoomManagerUI : public Engine::ComponentOf<RoomManagerUI> {
public:
    // The magnified dock sizes and the hangar cell further down are both 96 x 64, but they are
    // separate constants: changing one leaves the other as it was, and cards and docks would then
    // differ in size.
    static constexpr Engine::Vector2 MAGNIFIED_DOCK_SIZE{96.0f, 64.0f};
    static constexpr Engine::Vector2 MINIFIED_DOCK_SIZE{58.0f, 38.0f};
    static constexpr Engine::Vector2 MAGNIFIED_SUPPORT_DOCK_SIZE{96.0f, 64.0f};
    static constexpr Engine::Vector2 MINIFIED_SUPPORT_DOCK_SIZE{68.0f, 42.0f};
    static constexpr float APPARITION_DURATION = 0.15f;
    static constexpr float MAGNIFY_DURATION = 0.15f;
    static constexpr int ROW_BY_COL = 4;
    static constexpr int MIN_DOCK_MAGNIFIED = 4;
    // Columns are the outer index of the navigation grid and rows the inner one, so valid cells
    // run from [0][0] to [4][6], 35 in all.
    static constexpr int NAV_COLUMNS = 5;
    static constexpr int NAV_ROWS = 7;
    static constexpr float HANGAR_CELL_WIDTH = 96.0f;
    static constexpr float HANGAR_CELL_HEIGHT = 64.0f;

    using Deployable = std::shared_ptr<AbstractDeployable>;

    // A candidate chosen for a dock; on the player's battleship the HUD's orders listen.
    Engine::Event<const Deployable&, DockUI&> OnCandidateSelectedForDock;

    // Construction draws nothing. The piece pointers start null and the panel starts minified with
    // its interaction blocked.
    RoomManagerUI() = default;
    // Copies the component base only. The members declared here take their default initialisers,
    // so a copy has no piece pointers, docks, selection or subscriptions in common with its source
    // and starts in the same state as a default-constructed panel. A new field that must survive
    // copying has to be added here by hand.
    RoomManagerUI(const RoomManagerUI& _other) : ComponentOf<RoomManagerUI>(_other) {}
    ~RoomManagerUI() override;

    // Draws the room's pieces under its object (once); `_lifeUI` is the room control's hull gauge,
    // which the hull room places under its title.
    void Build(PlayerStatus::BattleshipRoom _room, BattleshipLifeUI* _lifeUI = nullptr);

    // --- Set-up, states and layout
    void Init(BattleshipStateUI& _hud, RoomControlUI& _parent, PlayerStatus::BattleshipRoom _room);
    void Reset();
    void Refresh();
    void RefreshState();
    void Show(PlayerStatus::BattleshipRoom _room);
    // The callback is handed an ApparitionState and defaults to an empty function. Calling an
    // empty std::function throws, so it has to be tested before it is invoked; the same goes for
    // Magnify.
    void Minify(bool _instant, ApparitionState _state, std::function<void(ApparitionState)> _callback = {});
    void Magnify(bool _instant, ApparitionState _state, std::function<void(ApparitionState)> _callback = {});
    void ShowAlpha(bool _withLife);
    void HideAlpha(bool _withLife, bool _instant);
    void AlphaChange(float _alpha);
    void BlockInteraction(bool _block);
    void RefreshMinimisedOverlay();
    void RefreshHeatBarAndCriticsVisibility();
    void RefreshAllPositionAndRebuild();
    void RefreshApparitionState(float _t);
    void ReverseContainerOrder();

    ApparitionState State() const { return state; }
    float ApparitionPercent() const { return apparitionPercent; }
    float Height() const { return height; }
    int DockUIMaxNumber() const;
    int SupportDockUIMaxNumber() const;
    // The three grid getters dereference pointers that are null until Build has drawn the pieces,
    // so they must not be called before it. The plain pointer getters, such as Control, can be
    // called earlier but may return null.
    Engine::GridLayoutGroup& DockGrid() const { return *dockGrid; }
    Engine::GridLayoutGroup& SupportDockGrid() const { return *supportDockGrid; }
    Engine::GridLayoutGroup& CriticalGrid() const { return *criticalGrid; }
    PlayerStatus::BattleshipRoom Room() const { return room; }
    PlayerStatus::Team Team() const;
    const Engine::RectOffset& RoomLayoutPadding() const { return roomLayoutPadding; }
    Engine::Vector2 TitleSize() const { return titleSize; }
    float TitleFontSize() const;
    float BackgroundAlpha() const { return backgroundAlpha; }
    float RoomCanvasAlpha() const;
    bool InteractionBlocked() const { return interactionBlocked; }
    bool InputContextEnabled() const;
    bool MinimisedOverlayShown() const;
    RoomControlUI* Control() const { return roomControlUi; }

    // --- Docks, candidates and deployment
    void PopulateDockUI();
    void PopulateSupportUI();
    void ClearDockUIs();
    void ClearSupportDockUIs();
    // Receives both the dock of the fight model and the button that shows it, and takes short and
    // long touches through one entry point, told apart by the flag.
    void OnDockTouchedCb(Dock& _dock, DockUI& _dockUI, bool _longPressed);
    void OnDeployCandidate(DeployableCandidateUI& _card);
    bool TryDeploySelection();
    void OnUndeployCandidate(DeployableCandidateUI& _card);
    void RefreshSelectedCandidate(DeployableCandidateUI& _card);
    // Takes a pointer where the neighbouring card methods take a reference, so that a caller
    // without a card to spare can still call it.
    void UnHighlightAllCandidate(DeployableCandidateUI* _excluded);
    void DeselectAllCandidate();
    void SelectDockUIForDeploy();
    // These four lookups return a pointer rather than a reference because a room may have no dock
    // to offer; check the result before using it.
    DockUI* GetFirstAvailableDock() const;
    DockUI* GetFirstAvailableOfficerDock() const;
    DockUI* GetFirstAvailableOrFirstDock() const;
    DockUI* GetFirstAvailableOrFirstOfficerDock() const;
    // Tells whether the room has dock buttons at all, occupied or not. Use the lookups above to
    // find one that is available.
    bool HasDock() const { return !dockUIs.empty(); }
    bool HasOfficerDock() const { return !supportDockUIs.empty(); }
    DockUI* GetDockUIFromDock(const Dock& _dock) const;
    void SetSelectedDockUI(DockUI* _dockUI);
    void ResetSelectedDockUI();
    // The object is identified by address alone and its type is lost. With multiple inheritance,
    // the address of an object can change when it is seen through another base, so pass the same
    // static type when showing, toggling and hiding the info of one object.
    void SetInfoForObjectDisplayState(const void* _object, bool _display);
    void ToggleInfoForObject(const void* _object);
    void ShowRoomInfo();
    DockType SupportDockType() const;

    // Both lists are returned by reference and change when docks are cleared or populated. Copy
    // the list before a loop whose body may do either, or its iterators can become invalid.
    const std::vector<DockUI*>& DockUIs() const { return dockUIs; }
    const std::vector<DockUI*>& SupportDockUIs() const { return supportDockUIs; }
    std::size_t DockPlaceholderCount() const { return dockUIPlaceholders.size(); }
    std::size_t SupportDockPlaceholderCount() const { return supportDockUIPlaceholders.size(); }
    DockUI* SelectedDockUI() const { return currentSelectedDockUI; }
    // A borrowed pointer, null when nothing is selected. It does not keep the deployable alive
    // once the panel lets go of its own shared pointer.
    AbstractDeployable* SelectedDeployable() const { return currentSelectedDeployable.get(); }
    const void* DisplayedObject() const { return displayedObject; }
    bool WarningShown() const;

    // --- Hangars
    void RefreshHangar(DeployableType _kind);
    void RefreshOfficerHangar();
    void ClearCandidateUIs();
    void ClearOfficersCandidateUIs();
    void RefreshOfficerHangarSize();
    void OpenHangar();
    void CloseHangar(bool _instant);
    void OpenOfficerHangar();
    void CloseOfficerHangar(bool _instant);
    void OnHangarClickedCb();
    void OnOfficerHangarClickedCb();
    // A hangar button first fills its free dock: clicks `_first` when it is empty and can deploy.
    static bool ClickIfFreeToDeploy(DockUI* _first);
    void UpdateHangarInfo();
    bool HangarOpen() const { return hangarOpen; }
    bool OfficerHangarOpen() const { return officerHangarOpen; }
    int ColumnCount() const { return colCount; }
    int OfficerColumnCount() const { return officerColCount; }
    float HangarWidth() const;
    float OfficerHangarWidth() const;
    // The width an open hangar grows to.
    float HangarOpenWidth() const;
    float OfficerHangarOpenWidth() const;
    // Slots are the holder objects, returned by reference to the live list; the cards below are
    // gathered into a new vector on each call, so keep the result instead of calling repeatedly
    // inside a loop.
    const std::vector<Engine::GameObject*>& HangarSlots() const { return candidateUIHolders; }
    const std::vector<Engine::GameObject*>& OfficerHangarSlots() const { return officerCandidateUIHolders; }
    std::vector<DeployableCandidateUI*> HangarCards() const;
    std::vector<DeployableCandidateUI*> OfficerHangarCards() const;
    bool HangarInfoShown() const;
    const std::string& HangarInfoText() const;

    // --- Gamepad grid and input reactions
    void UpdateUINavigation();
    // Must come right before UpdateNavBufferNavigation. Because the grid is shared, another room's
    // fill in between would leave the links pointing at that room's controls.
    void FillNavGridBuffer();
    void UpdateNavBufferNavigation();
    void OpenHullRoomFromInput();
    void OpenSquadronRoomFromInput();
    void OpenWeaponRoomFromInput();
    void OpenNextRoom();
    void OpenPrevRoom();
    void OpenEnemyRoomFromInput();
    void OnBackFromInput();
    void TryUnDeployHoveredFromInput();
    void OnOverlayClickCb();
    Engine::Selectable* FirstSelectable() const { return firstSelectable; }
    Engine::Selectable& RoomInfoSelectable() const;
    Engine::Selectable& HangarButtonSelectable() const;
    Engine::Selectable& OfficerHangarButtonSelectable() const;
    // The grid of the last fill (scratch shared by every room manager; read right after a fill).
    static Engine::Selectable* NavGridCell(int _column, int _row);
    // Whether a tutorial pop-up is up (it keeps the pad's selection where it is); set by the
    // command centre, none: no tutorial.
    static std::function<bool()>& TutorialInProgressQuery();

    // --- Fight criticals and tints
    void InitForFight(std::shared_ptr<BattleshipStateForFight> _fight);
    void CleanAfterFight();
    void RefreshCriticalRecoveryHolders();
    void RefreshCriticalHoldersAndColors();
    // Looks a widget up by critical type and room together, and returns a pointer, so a pair
    // without a widget has to be allowed for.
    PlayerCriticalEffectUI* GetCriticalEffectUI(CriticalEffectType _type,
                                                PlayerStatus::BattleshipRoom _room) const;
    int VisibleCriticUICount() const;
    const std::vector<PlayerCriticalEffectUI*>& CriticalWidgets() const { return playerCriticalEffectsUI; }
    bool CriticalHolderActive() const;
    bool RoomRecoveryShown() const;
    bool OfficersRecoveryShown() const;
    // The tints of the room's three background lists: dark, dark default and default.
    Engine::Color DarkBackgroundColor() const;
    Engine::Color DarkDefaultBackgroundColor() const;
    Engine::Color DefaultBackgroundColor() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    using NavGrid = std::array<std::array<Engine::Selectable*, NAV_ROWS>, NAV_COLUMNS>;

    // Wraps the static query, which may be empty. Empty means no tutorial, and since calling an
    // empty std::function throws, code here should ask through this method.
    static bool TutorialInProgressNow();
    bool IsPlayer() const;
    bool RoomShown() const;
    void SetTitle();
    void HideAllContainers();
    static void SetContainerActive(Engine::GameObject& _frame, bool _active);
    void ApparitionAnimation(float _targetOpacity, std::function<void()> _callback);
    void SetButtonsAlpha(float _alpha);
    void LayoutContent();
    Engine::Routine DelayedRefreshOfficerHangarSize();
    // The subscription list is a parameter so that one method can build both kinds of dock button,
    // while the listeners of docks and support docks stay in separate lists that can be cleared
    // independently.
    DockUI& AddDockButton(Engine::GameObject& _parent, const std::shared_ptr<Dock>& _dock, int _index,
                          std::vector<Engine::Subscription>& _subscriptions);
    // The origin room is optional: std::nullopt stands for a candidate that comes with no room,
    // which is distinct from Hull, the default value of the room field.
    void AddCard(Engine::GameObject& _slot, const Deployable& _candidate,
                 std::optional<PlayerStatus::BattleshipRoom> _roomOrigin);
    void UnsubscribeCard(DeployableCandidateUI& _card);
    void OnDockStateChangedCb(Dock& _dock);
    void OnDockHoveredChangedCb(DockUI& _dockUI);
    void OnCriticalClickedCb(CriticalEffect* _effect);
    void OnCriticalRecoveryStateChangedCb();
    void BlinkWarning();
    void MinifyControlLater(bool _unregisterPause);
    float HangarWidthFor(const Engine::GridLayoutGroup& _grid, int _columns, float _extra) const;
    void SelectOnConsole(DockUI* _noted);
    Engine::Routine OfficerHangarRoutine(bool _open, bool _instant);
    void ApplyTints();
    static NavGrid& NavGridBuffer();
    // The column comes before the row, as in the grid type. Indexing a std::array with [] checks
    // no bounds, so the column must stay within 0 to 4 and the row within 0 to 6.
    static void Place(NavGrid& _grid, int _column, int _row, Engine::Selectable* _selectable);
    void UpdateOneNavBufferNavigation(int _column, int _row);
    // Searches the shared grid, so its answer is meaningful only for the panel that filled the
    // grid last.
    Engine::Selectable* GetNearestInNavGridBuffer(int _column, int _row, Tools::CardinalDirection _direction);

    // State.
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    ApparitionState state = ApparitionState::minified;
    float apparitionPercent = 0.0f;
    float height = 0.0f;
    float roomTitleSizeOffset = 0.0f;
    float backgroundAlpha = 1.0f;
    float titleFontSize = 12.0f;
    bool interactionBlocked = true;
    bool hangarOpen = false;
    bool officerHangarOpen = false;
    int colCount = 1;
    int officerColCount = 1;
    Engine::RectOffset roomLayoutPadding;
    Engine::Vector2 titleSize{156.0f, 32.0f};
    // Each animation has its own handle, so size, opacity, the two hangar slides, the delayed
    // minify and the warning can be followed or stopped without disturbing one another.
    Engine::TweenHandle sizeSequence;
    Engine::TweenHandle alphaSequence;
    Engine::TweenHandle slidingSequence;
    Engine::TweenHandle slidingSequenceOfficer;
    Engine::TweenHandle delayedMinify;
    Engine::TweenHandle warningSequence;
    Engine::RoutineHandle officerRoutine;
    Engine::RoutineHandle hangarSizeRoutine;
    Engine::Selectable* firstSelectable = nullptr;

    RoomControlUI* roomControlUi = nullptr;
    BattleshipStateUI* battleshipStateUI = nullptr;
    std::shared_ptr<PlayerStatus::BattleshipState> battleshipState;
    std::shared_ptr<BattleshipStateForFight> battleshipStateForFight;
    // Subscriptions are grouped by what they belong to: set-up, docks, support docks, cards,
    // officer cards, fight, critical widgets and build. Put a new one in the group whose clearing
    // should end it; in a longer-lived group it could go on referring to a widget already removed.
    std::vector<Engine::Subscription> initSubscriptions;
    std::vector<Engine::Subscription> dockSubscriptions;
    std::vector<Engine::Subscription> supportDockSubscriptions;
    std::vector<Engine::Subscription> cardSubscriptions;
    std::vector<Engine::Subscription> officerCardSubscriptions;
    std::vector<Engine::Subscription> fightSubscriptions;
    std::vector<Engine::Subscription> criticalWidgetSubscriptions;
    std::vector<Engine::Subscription> buildSubscriptions;
    Engine::Subscription candidateSelectionSubscription;

    std::vector<DockUI*> dockUIs;
    std::vector<Engine::GameObject*> dockUIPlaceholders;
    std::vector<DockUI*> supportDockUIs;
    std::vector<Engine::GameObject*> supportDockUIPlaceholders;
    // A plain pointer to a dock button, which does not become null by itself when that button is
    // destroyed. Clearing docks therefore has to go together with resetting the selection.
    DockUI* currentSelectedDockUI = nullptr;
    // Shared ownership keeps the chosen deployable alive even if its card is rebuilt between the
    // choice and the deployment.
    Deployable currentSelectedDeployable;
    // Kept for identity only: it owns nothing, so compare it with another address and never read
    // through it.
    const void* displayedObject = nullptr;
    std::vector<Engine::GameObject*> candidateUIHolders;
    std::vector<Engine::GameObject*> officerCandidateUIHolders;
    std::vector<PlayerCriticalEffectUI*> playerCriticalEffectsUI;

    // Pieces drawn by Build.
    UI::UIGroupManager* container = nullptr;
    UI::UIGroupManager* roomManagerCanvas = nullptr;
    UI::InputContext* inputContext = nullptr;
    Engine::UIImage* background = nullptr;
    Engine::UIImage* darkDefaultBackground = nullptr;
    Engine::UIImage* titleBackground = nullptr;
    Engine::GameObject* titleContainer = nullptr;
    Engine::UIText* title = nullptr;
    Engine::UIText* titleIcon = nullptr;
    Engine::CanvasGroup* infoButton = nullptr;
    Engine::Button* roomInfoButton = nullptr;
    Engine::GameObject* gaugeTarget = nullptr;
    RoomHeatUI* roomHeatUI = nullptr;
    Engine::GameObject* roomHeatUIContainer = nullptr;
    Engine::GameObject* minimisedOverlay = nullptr;
    Engine::GameObject* dockContainer = nullptr;
    Engine::GameObject* supportDockContainer = nullptr;
    Engine::GameObject* supportDockFrame = nullptr;
    Engine::GridLayoutGroup* dockGrid = nullptr;
    Engine::GridLayoutGroup* supportDockGrid = nullptr;
    UI::UIGroupManager* warningMessage = nullptr;
    Engine::GameObject* hangarFrame = nullptr;
    Engine::GameObject* hangar = nullptr;
    Engine::GridLayoutGroup* hangarGrid = nullptr;
    Engine::GameObject* hangarArrow = nullptr;
    Engine::CanvasGroup* hangarButton = nullptr;
    Engine::Button* hangarButtonControl = nullptr;
    Engine::CanvasGroup* hangarButtonInfoCanvasGroup = nullptr;
    UI::UINavigationGroup* hangarUINavigationGroup = nullptr;
    UI::InputContext* hangarInputContext = nullptr;
    Engine::GameObject* hangarOfficerFrame = nullptr;
    Engine::GameObject* hangarOfficer = nullptr;
    Engine::GridLayoutGroup* hangarOfficerGrid = nullptr;
    Engine::GameObject* hangarOfficerArrow = nullptr;
    Engine::CanvasGroup* hangarOfficerButtonCanvas = nullptr;
    Engine::Button* hangarOfficerButtonControl = nullptr;
    UI::UINavigationGroup* hangarOfficerUINavigationGroup = nullptr;
    UI::InputContext* hangarOfficerInputContext = nullptr;
    Engine::GameObject* officerHangarBackPanel = nullptr;
    Engine::GameObject* hangarInfo = nullptr;
    Engine::UIText* hangarInfoCount = nullptr;
    Engine::GameObject* criticalHolder = nullptr;
    Engine::GridLayoutGroup* criticalGrid = nullptr;
    Engine::GameObject* officersCriticalRecoveryHolder = nullptr;
    Engine::UIText* officersCriticalRecovery = nullptr;
    Engine::GameObject* squadronCriticalRecoveryHolder = nullptr;
    Engine::UIText* criticalRecovery = nullptr;
    // The values the two countdowns show, so that their texts are made only when they change.
    std::array<char, 16> shownOfficersRecovery{};
    // Sixteen characters leave room for fifteen plus the terminator when used as a C string.
    // Comparing two such arrays with == looks at all sixteen, so stale characters after the
    // terminator would count as a change.
    std::array<char, 16> shownRecovery{};
    BattleshipLifeUI* lifeUI = nullptr;
};

}  // namespace Velmora::Fight
