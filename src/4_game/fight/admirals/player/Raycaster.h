#pragma once

#include "4_game/fight/admirals/player/ViewRef.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RaycastResult.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class IEventRaycaster;
}

namespace Velmora::Fight {

class IHcoSquadronViz;
class IHcoViz;
class IHexCellUI;

// The fight's pointer picking. Every frame of a fight it finds what lies under the pointer on the
// battlefield (a cell view, squadron visuals, other unit visuals), keeps the hover flags of those
// units and reports the pointer entering and leaving cells. A click or tap on its surface (a raycast
// target over the battlefield) raises a selection, or on touch and pad builds a double click, which
// the player's fight controller turns into orders. Pad play drives it with simulated hovers and
// clicks on cell views; on pad builds it shows the command hints that fit the selection.
// It picks through the raycaster of the scene object named "SpaceCamera" and registers itself as
// the fight's one picker.
class Raycaster : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerClickHandler {
public:
    static constexpr float DOUBLE_CLICK_DELAY = 0.266f;
    static constexpr const char* SPACE_CAMERA_NAME = "SpaceCamera";

    using SquadronVizList = std::vector<IHcoSquadronViz*>;
    using Button = Engine::PointerEventData::InputButton;

    // The pad hint groups, each an object switched on and off.
    enum class PadHint {
        Hull,
        Squadrons,
        Weapons,
        Enemy,
        Aux,
        SelectObject,
        SelectUnit,
        SelectTarget,
        SelectDestination,
        CancelAction,
        Undeploy,
        ToggleWaypoint,
        UnitNavigation,
        WeaponNavigation,
        QuickTarget,
        MoveTarget,
        ExploreCell,
        Info,
        TargetInfo,
        Close,
        Count
    };

    // Button, the clicked cell view or null, the squadron visuals under the pointer (best first).
    Engine::Event<Button, IHexCellUI*, const SquadronVizList&> OnSelection;
    // The cell view or null, the squadron visuals under the pointer.
    Engine::Event<IHexCellUI*, const SquadronVizList&> OnDoubleClicked;
    Engine::Event<IHexCellUI&> OnCellEntered;
    Engine::Event<IHexCellUI&> OnCellExited;

    Raycaster();
    ~Raycaster() override;

    // The registered picker, else the first found in the loaded scenes (then kept); null without one.
    static Raycaster* Instance();
    static bool HasInstance() { return Instance() != nullptr; }
    // Whether a tutorial pop-up covers the fight (set by the tutorial layer); none means never.
    static void SetTutorialVisibleQuery(std::function<bool()> _query);
    static void ResetStatics();

    void OnPointerDown(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;

    // Pad navigation: the cell hovered instead of the pointer's (null ends it); runs the frame step.
    void SimulateHoverOn(IHexCellUI* _cell);
    // A left click on the cell, as from the pointer.
    void SimulateClickOn(IHexCellUI* _cell);
    void RefreshPadCommands();
    void RequestInfoFromButton();

    IHexCellUI* CurrentHoveredCell() const { return currentHoveredCell.Get(); }
    void SetCurrentHoveredCell(IHexCellUI* _cell) { currentHoveredCell = _cell; }
    bool HoverBattlefield() const { return hoverBattlefield; }
    bool BlockingUI() const { return blockingUI; }
    void SetBlockingUI(bool _blocking) { blockingUI = _blocking; }
    const SquadronVizList& RaycastedSquadrons() const { return raycastedSquadrons; }
    IHcoSquadronViz* HoveredSquadron() const;

    // The raycaster the battlefield is picked through; found at wake-up, settable for other set-ups.
    void SetFightRaycaster(Engine::IEventRaycaster* _raycaster);
    void SetPadHint(PadHint _hint, Engine::GameObject* _object) {
        padHints[static_cast<std::size_t>(_hint)] = _object;
    }
    void SetGeneralCommands(Engine::GameObject* _object) { showGeneralCommands = _object; }

    // The per-frame picking (what Update runs while the main screen is the fight).
    void FrameStep();
    // Squadron visuals: the player's team first, then selectable ones, then by unit id.
    static bool SortHcoSquadron(const IHcoSquadronViz* _a, const IHcoSquadronViz* _b);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RaycastStep();
    // Processes one hit object; false when it is none of the four kinds (the processing ends).
    bool ProcessHit(Engine::GameObject& _object);
    void AddHoveredCellOccupants();
    void RefreshSquadronHover();
    void RefreshHcoHover();
    Engine::IEventRaycaster* FightRaycaster() const;
    void ShowHint(PadHint _hint, bool _shown);
    static IHcoSquadronViz* SelectableSquadronVizOf(Engine::GameObject& _object);

    static Raycaster*& Registered();
    static std::function<bool()>& TutorialVisibleQuery();

    SquadronVizList raycastedSquadrons;
    std::vector<ViewRef<IHcoViz>> raycastedHcos;
    std::vector<ViewRef<IHcoSquadronViz>> hoveredSquadrons;
    std::vector<ViewRef<IHcoViz>> hoveredHcos;
    std::vector<Engine::RaycastResult> raycastResults;
    ViewRef<IHexCellUI> currentHoveredCell;
    ViewRef<IHexCellUI> raycastedCell;
    ViewRef<IHexCellUI> clickedCell;
    ViewRef<IHcoSquadronViz> clickedSquadron;
    ViewRef<IHexCellUI> simulatedHoveredHcoui;
    std::unique_ptr<Engine::PointerEventData> bufferedPointerData;
    Engine::ObjectHandle<Engine::Component> fightRaycasterComponent;
    Engine::IEventRaycaster* fightRaycaster = nullptr;
    std::array<Engine::ObjectHandle<Engine::GameObject>, static_cast<std::size_t>(PadHint::Count)> padHints;
    Engine::ObjectHandle<Engine::GameObject> showGeneralCommands;
    bool hoverBattlefield = false;
    bool blockingUI = false;
    float clickCount = 1.0f;
    double clickTime = -1000.0;
};

}  // namespace Velmora::Fight
