#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/IHoverable.h"

#include <array>
#include <memory>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class StateMachine;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class AbstractDeployable;
class DeployableCandidateUI;
class DeployableCandidatesPanelUI;
class Dock;
class IHudFightView;

// The button of one dock of a battleship: it shows what the dock holds on its candidate card, the
// dock's lock timer, breach and tutorial lock, and a plus sign while the dock can take a unit. A
// state machine (content/fsm/DockUI) drives it: the dock's own state changes arrive as "model_"
// events, clicks read the active state to decide what to do, and entering "LookingAtCandidates"
// opens the candidates panel of its kind. Every order goes through the HUD's orders.
class DockUI : public Core::FsmListenerBehaviour, public UI::IHoverable {
public:
    static constexpr float CELL_WIDTH = 58.0f;
    static constexpr float CELL_HEIGHT = 38.0f;

    // A button under `_parent`: the state machine, the card and the overlays.
    static DockUI& Create(Engine::GameObject& _parent, std::string _name);

    DockUI() = default;
    DockUI(const DockUI& _other);
    ~DockUI() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DockUI>(*this); }

    // Binds the button to a dock; `_positionInBattleship` is the dock's place among the
    // battleship's docks of its kind (the hotkey number comes from it).
    void Init(DeployableCandidatesPanelUI* _candidatesPanelUI, std::shared_ptr<Dock> _dock,
              int _positionInBattleship = -1, IHudFightView* _fightView = nullptr);
    void Reset();

    void ClickLeft();
    void ClickRight();
    void ShowCandidates(bool _force);
    void HideCandidatesPanel();
    void ForceCloseCandidatesPanelUI();
    void OnHovered(bool _hovered);
    void RefreshShowingCandidateVisibility(bool _visible);
    void OnPlayerVictoryCb(bool _perfectVictory);

    Dock* GetDock() const { return dock.get(); }
    const std::shared_ptr<Dock>& DockHandle() const { return dock; }
    AbstractDeployable* Deployable() const;
    DeployableCandidateUI& Card() const { return *card; }
    DeployableCandidatesPanelUI* CandidatesPanel() const { return candidatesPanelUI; }
    int PositionInBattleship() const { return positionInBattleship; }
    bool IsLookingAtCandidate();
    bool PlusIconShown() const;
    bool LockShown() const;
    std::string_view LockText() const;
    float LockGaugeFill() const;
    bool BreachShown() const;
    void SetFightView(IHudFightView* _fightView) { fightView = _fightView; }

    // IHoverable.
    bool Hovered() const override { return hovered; }
    void SetHovered(bool _hovered) override { hovered = _hovered; }
    Engine::Event<UI::IHoverable&>& OnHoveredChanged() override { return hoveredChanged; }

    std::string ListenerTypeName() const override { return "DockUI"; }

    // Touch and pad builds: the room manager decides what a click does. Raised by ClickLeft
    // (secondary false) and ClickRight (secondary true) instead of the desktop handling, when
    // someone listens.
    Engine::Event<Dock&, DockUI&, bool> OnDockTouched;
    // No hotkey label beside the card (the room managers' buttons).
    bool noShortcuts = false;
    bool forceVisibility = true;
    bool ShouldSilenceTransition(std::string_view _transition, std::string_view _fromState) override;

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void SendInitialState();
    void RefreshCard(const std::shared_ptr<AbstractDeployable>& _deployable);
    void RefreshLockAndOverlays();
    void AutoSelectOnDeploying();
    // Hands the click to the touch listeners on touch and pad builds; false when none took it.
    bool RaiseTouched(bool _secondary);

    void OnInitializationEntered(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnLookingAtCandidatesEntered(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnLookingAtCandidatesExited(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnDeployingEntered(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnDeployedEntered(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnUnDeployingEntered(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnUnDeployedEntered(Core::FsmListenerPhase, std::string_view, std::string_view);

    Engine::Event<UI::IHoverable&> hoveredChanged;
    std::shared_ptr<Dock> dock;
    std::shared_ptr<AbstractDeployable> currentDeployable;
    DeployableCandidatesPanelUI* candidatesPanelUI = nullptr;
    IHudFightView* fightView = nullptr;
    int positionInBattleship = -1;
    bool hovered = false;
    bool registeredWithDock = false;
    bool showingCandidates = false;
    std::array<Engine::Subscription, 5> subscriptions;

    DeployableCandidateUI* card = nullptr;
    Engine::GameObject* plusIcon = nullptr;
    Engine::GameObject* lockedHolder = nullptr;
    Engine::UIText* lockedText = nullptr;
    Engine::UIImage* lockedGauge = nullptr;
    Engine::GameObject* breachedOverlay = nullptr;
    Engine::GameObject* tutorialOverlay = nullptr;
    Engine::GameObject* hoveredCandidate = nullptr;
};

}  // namespace Velmora::Fight
