#pragma once

#include "6_screens/fight/screen/FightPadHints.h"

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "4_game/fight/admirals/player/SelectableRef.h"

#include <functional>
#include <utility>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::UI {
class InputContext;
}
namespace Velmora::Fight {
class BattlefieldUI;
class BattleshipStateUI;
class DeployableCandidatesPanelUI;
class DockUI;
class HexCellUI;
class HexGridUI;
class IHexCellUI;
class ISelectable;
class HexCellObject;
class IMovableUnitInfoPopup;
class IUnitInfoPopupUI;
class ModalBattlefieldControllerUI;
}  // namespace Velmora::Fight

namespace Velmora::FightScreen {

// The fight as the pad (and the same actions on the keys) commands it. The shoulders step the
// focus through the player's docks (squadrons, weapons, then the rooms' officer seats) and A takes
// the focused dock as a click would: an empty dock opens its hangar, where the D-pad picks a card
// and A takes it; a full one selects its squadron or weapon. The D-pad or the left stick moves a
// cursor over the battlefield's cells (hovering them as the pointer does), and A there selects
// what stands on the cell or gives the selection its order: launch, move, attack, fire. While a
// squadron or weapon is selected the modal battlefield controller holds it (the fight waits):
// the shoulders step through the deployed objects, the right stick through the valid targets,
// X switches waypoints, LT undeploys, View opens the card of the unit under the cursor (or of the
// selection) and B steps back, to the dock the selection came from. LT on a focused dock
// undeploys what it holds. The row of pad hints says what stands.
//
// It listens through its own input context, so lessons, panels and menus that open over the
// fight take the buttons first.
class FightPadInput : public Engine::ComponentOf<FightPadInput> {
public:
    // Stick and D-pad repeat: the first move at once, then after the delay at the rate.
    static constexpr float REPEAT_DELAY = 0.4f;
    static constexpr float REPEAT_INTERVAL = 0.12f;
    static constexpr float STICK_THRESHOLD = 0.5f;

    FightPadInput() = default;
    FightPadInput(const FightPadInput& _other) : ComponentOf<FightPadInput>(_other) {}
    ~FightPadInput() override;

    Engine::ObjectHandle<Fight::BattleshipStateUI> hud;
    Engine::ObjectHandle<Fight::HexGridUI> grid;
    Engine::ObjectHandle<Fight::ModalBattlefieldControllerUI> modal;
    Engine::ObjectHandle<UI::InputContext> context;
    Engine::ObjectHandle<FightPadHints> hints;
    // The side card for a unit of that team (the player's popup or the enemy's).
    std::function<Fight::IUnitInfoPopupUI*(PlayerStatus::Team)> sideCard;
    // The card that follows a hovered unit: a card the View opens takes its place.
    std::function<Fight::IMovableUnitInfoPopup*()> hoverCard;

    // The input, its context, the modal controller's panel and the hint row on the fight screen.
    static FightPadInput& Build(Engine::GameObject& _owner, Engine::GameObject& _canvas,
                                Fight::BattleshipStateUI* _hud, Fight::HexGridUI& _grid,
                                Fight::BattlefieldUI& _hub, Fight::IUnitInfoPopupUI* _playerCard,
                                std::function<Fight::IUnitInfoPopupUI*(PlayerStatus::Team)> _sideCard);

    // The docks the shoulders step through, in order: squadron docks, weapon docks, then the
    // officer seats of the hull, squadrons and weapons rooms (those shown).
    std::vector<Fight::DockUI*> FocusRing() const;
    Fight::DockUI* FocusedDock() const;
    // The hangar open now, or null.
    Fight::DeployableCandidatesPanelUI* OpenHangar() const;
    int HighlightedCard() const { return highlightedCard; }
    // The commands that stand now, as the hint row shows them.
    std::vector<FightPadHints::Hint> CurrentHints() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool Listening() const;
    void FollowSelection();
    void StepFocus(int _direction);
    void SetFocus(int _index);
    void ShowFocus(Fight::DockUI* _dock);
    bool MoveRequested(Engine::Vector2& _direction);
    void MoveCursor(Engine::Vector2 _direction);
    void Validate();
    void Back();
    void ShowCard();
    static Fight::HexCellObject* HeldUnit(Fight::ISelectable* _held);
    bool HideCards();
    void HighlightFirstCard(Fight::DeployableCandidatesPanelUI& _hangar);
    void StepHangar(Fight::DeployableCandidatesPanelUI& _hangar, int _direction);
    Fight::IHexCellUI* Cursor() const;
    void HoverCursor();
    void ShowCursor(bool _shown);

    int focusedDock = -1;
    // The dock whose selection the modal controller holds, taken by A: B gives it the focus back
    // (so LT can undeploy it from there).
    int returnFocus = -1;
    int highlightedCard = -1;
    // The open hangar came from a dock this input took (its first card takes the highlight).
    bool openedByInput = false;
    Fight::DeployableCandidatesPanelUI* lastHangar = nullptr;
    // The selection the modal controller holds, and whether this input made it (the mouse's
    // selections keep the desktop's way).
    Fight::SelectableRef followed;
    bool actedThisFrame = false;
    Fight::IUnitInfoPopupUI* shownCard = nullptr;
    // The cursor was moved by the pad or the keys (not yet taken over by the pointer).
    bool cursorInUse = false;
    Engine::ObjectHandle<Fight::HexCellUI> cursorCell;
    // Stick repeat.
    bool stickHeld = false;
    double stickFirstAt = 0.0;
    double stickLastAt = 0.0;
    std::vector<std::pair<Engine::ObjectHandle<Fight::DockUI>, Engine::ObjectHandle<Engine::GameObject>>>
        focusFrames;
    Engine::Subscription pauseChanged;
};

}  // namespace Velmora::FightScreen
