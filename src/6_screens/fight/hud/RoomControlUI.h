#pragma once

#include "4_game/fight/flow/IRoomControlUI.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/Team.h"

#include <array>
#include <memory>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class UIImage;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Fight {

class BattleshipLifeUI;
class BattleshipStateForFight;
class BattleshipStateUI;
class CriticalUIManager;
class DeployableCandidateUI;
class DeployableOfficer;
class DockUI;
class RoomManagerUI;

// The battleship panel of touch and pad builds, one per battleship on screen: it hosts the hull,
// squadrons and weapons room managers, the hull gauge, an overlay and the buttons that switch
// rooms, and a strip of pad command hints. At rest the three rooms are minified. Showing a room
// magnifies it, fades the two others, holds a pause of the fight and shows the buttons of the two
// other rooms; minifying brings the three back and (when asked) releases the pause. Outside a
// fight it leaves the battlefield and the player's controller alone.
class RoomControlUI : public Engine::ComponentOf<RoomControlUI>,
                      public IRoomControlUI,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    static constexpr float BUTTON_WIDTH = 156.0f;
    static constexpr float BUTTON_HEIGHT = 32.0f;
    static constexpr float DIM_HINT = 0.25f;

    // The console command hints, in the order of `Hint`.
    enum class Hint { deploy = 0, undeploy, cancelUndeploy, open, select, info, infoToggle, count };

    RoomControlUI() = default;
    RoomControlUI(const RoomControlUI& _other) : ComponentOf<RoomControlUI>(_other) {}
    ~RoomControlUI() override;

    // The room control of each side on screen (none before its Init).
    static RoomControlUI* ForTeam(PlayerStatus::Team _team);

    // Draws the control's pieces and its three room managers under its object (once).
    void Build();
    void Init(BattleshipStateUI& _hud);
    void InitForFight(std::shared_ptr<BattleshipStateForFight> _fightState);
    void CleanAfterFight();

    // IRoomControlUI.
    void Show(PlayerStatus::BattleshipRoom _room, bool _instantHideOtherRoom) override;
    void Minify() override { Minify(true); }
    void OpenSquadronHangar() override;

    void Show(int _room);
    void Show(bool _instant);
    void Hide(bool _instant);
    void Minify(bool _unregisterPause);
    void SetDockVisibility(bool _visible);
    void RefreshPosition();
    void RefreshButtonsPosition();
    void RefreshOtherButtons();
    void Showbuttons();
    void HideButtons();
    float GetRoomHeight(PlayerStatus::BattleshipRoom _room) const;
    bool CheckIfAlreadyDeployedInOtherRoom(const DeployableOfficer& _officer) const;
    void OnDockUIHoveredCb(DockUI& _dockUI);
    void OnCandidateUISelectedCb(DeployableCandidateUI& _card);
    void OnPauseStatusChangedCb(bool _paused);
    // In a fight, battlefield picking ignores the pointer while it is over the control.
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;

    bool Initialized() const { return initialized; }
    bool IsMinifyingOrMinified() const { return isMinifyingOrMinified; }
    RoomManagerUI* CurrentShownManager() const { return currentShownManager; }
    RoomManagerUI& Manager(PlayerStatus::BattleshipRoom _room) const;
    BattleshipStateUI* Hud() const { return battleshipStateUI; }
    const std::shared_ptr<BattleshipStateForFight>& FightState() const { return battleshipStateForFight; }
    PlayerStatus::Team Team() const;
    BattleshipLifeUI* LifeUI() const { return battleshipLifeUI; }
    Engine::CanvasGroup* LifeUICanvasGroup() const { return lifeCanvasGroup; }
    bool OverlayActive() const;
    Engine::Vector2 RoomAnchorPosition() const;
    // A room button: whether it is on, its alpha and its place.
    bool ButtonActive(PlayerStatus::BattleshipRoom _room) const;
    float ButtonAlpha(PlayerStatus::BattleshipRoom _room) const;
    Engine::Vector2 ButtonPosition(PlayerStatus::BattleshipRoom _room) const;
    float ButtonWidth(PlayerStatus::BattleshipRoom _room) const;
    Engine::Color ButtonDefaultColor(PlayerStatus::BattleshipRoom _room) const;
    Engine::Color ButtonDarkColor(PlayerStatus::BattleshipRoom _room) const;
    // A hint: whether it is on, and its alpha.
    bool HintActive(Hint _hint) const;
    float HintAlpha(Hint _hint) const;
    UI::UIGroupManager& Container() const { return *container; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct RoomButton {
        Engine::GameObject* object = nullptr;
        Engine::CanvasGroup* canvasGroup = nullptr;
        Engine::UIImage* dark = nullptr;
        Engine::UIImage* light = nullptr;
    };

    RoomButton& Button(PlayerStatus::BattleshipRoom _room);
    const RoomButton& Button(PlayerStatus::BattleshipRoom _room) const;
    void AnimateButtons(float _alpha, float _width);
    void SetButtonsActive();
    void SetHint(Hint _hint, bool _active, float _alpha = 1.0f);
    Engine::Routine DelayedRefreshPosition();
    void OnManagerMinified();

    BattleshipStateUI* battleshipStateUI = nullptr;
    std::shared_ptr<BattleshipStateForFight> battleshipStateForFight;
    RoomManagerUI* squadronManagerUI = nullptr;
    RoomManagerUI* weaponManagerUI = nullptr;
    RoomManagerUI* hullManagerUI = nullptr;
    RoomManagerUI* currentShownManager = nullptr;
    UI::UIGroupManager* container = nullptr;
    Engine::GameObject* roomAnchor = nullptr;
    Engine::GameObject* overlay = nullptr;
    CriticalUIManager* criticalUIManager = nullptr;
    BattleshipLifeUI* battleshipLifeUI = nullptr;
    Engine::CanvasGroup* lifeCanvasGroup = nullptr;
    std::array<RoomButton, 3> buttons{};
    std::array<Engine::CanvasGroup*, static_cast<std::size_t>(Hint::count)> hints{};
    Engine::TweenHandle buttonSequence;
    Engine::RoutineHandle delayedRefresh;
    Engine::Subscription pauseSubscription;
    PlayerStatus::Team registeredTeam = PlayerStatus::Team::none;
    bool isMinifyingOrMinified = true;
    bool initialized = false;
};

}  // namespace Velmora::Fight
