#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"
#include "1_foundation/ui/InputModuleHandlers.h"

#include <vector>

namespace Velmora::Engine {
class GameObject;
class Renderer;
class TextRenderer;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::InfoPanels {
class SoundTrigger;
}  // namespace Velmora::InfoPanels

namespace Velmora::Navigation {

class GraphRotation;
class NavigationGraphViz;
class NavigationHostileCounter;
class NavigationPlayerControllerViz;
class NavigationSystem;
class NavigationSystemHoverController;
class NavigationSystemViz;

// The star-map screen: it follows the screen's state machine (content/fsm/StarMap), shows and hides
// the map, turns pointer, key and stick input into selections and jump requests, and runs each jump
// in order: choose a linked system, spread the alert one turn while the graph view plays the wave,
// blip the turn counter, fly the marker (fuel is charged as it leaves), settle in the new system
// and hand over to the system view. It also runs the wait-and-refuel panel, which lets a player
// without fuel pass a turn for one fuel. What it asks of the command centre goes through
// IStarMapHost (StarMapHost).
class NavigationControllerBehaviour
    : public Engine::ComponentOf<NavigationControllerBehaviour, Core::FsmListenerBehaviour>,
      public UI::IAndroidBackButtonListener {
public:
    static constexpr double GLOBAL_HOSTILITY_THRESOLD_LOW = 0.33;
    static constexpr double GLOBAL_HOSTILITY_THRESOLD_High = 0.66;

    // The parts of the screen the controller drives (the screen builds and hands them over).
    struct Parts {
        NavigationSystemHoverController* hoverPanel = nullptr;
        Engine::GameObject* hoverPanelUnderlay = nullptr;
        std::vector<Engine::GameObject*> decorations;  // stars, nebulae, holobase: shown with the map
        Engine::GameObject* graphCaptions = nullptr;
        Engine::GameObject* pictoExplanations = nullptr;
        NavigationGraphViz* graphViz = nullptr;
        NavigationPlayerControllerViz* playerViz = nullptr;
        NavigationHostileCounter* navigationHostileCounter = nullptr;
        Engine::Transform* graphStars = nullptr;
        Engine::TextRenderer* sectorName = nullptr;
        Engine::TextRenderer* systemName = nullptr;
        Engine::GameObject* refuelPanel = nullptr;
        GraphRotation* graphRotation = nullptr;
        InfoPanels::SoundTrigger* showSound = nullptr;  // the map's appearance, played as it shows
    };

    NavigationControllerBehaviour() = default;
    NavigationControllerBehaviour(const NavigationControllerBehaviour& _other);
    ~NavigationControllerBehaviour() override;

    static NavigationControllerBehaviour* Instance();

    void SetParts(Parts _parts);
    const Parts& GetParts() const { return parts; }

    // Called by the host.
    void ShowNavigation();
    void HideNavigation();
    void ShowRefuelPanel();
    void HideRefuelPanel(bool _instant);
    bool RefuelPanelShown() const;
    bool RefuelPanelInputEnabled() const { return refuelPanelInputEnabled; }
    // Shows the refuel panel while the player has no fuel, no propagation runs and the map is the
    // main screen; hides it otherwise (the host's refuel information, for a host without its own).
    void UpdateRefuellingInfo();
    void ShowNavPictos();
    void HideNavPictos();
    bool AllowHoverOnHero() const { return allowHoverOnHero; }
    bool MainInputEnabled() const { return mainInputEnabled; }
    float MapAlpha() const { return mapAlpha; }

    // Called by the views.
    static bool CanNavigateToSystem(const NavigationSystem& _system);
    void TryNavigateToSystem(NavigationSystemViz* _systemViz);
    NavigationSystemViz* Destination() const;

    // Bound to input.
    void ShowHoverPanelFromInput();
    void HideHoverPanelFromInput();
    void CloseStarMapFromInput();
    void GoToSystemMapFromInput();
    void OnSwipeCb(UI::SwipeDirection _direction);
    void OnWaitAndRefuelButtonClicked();

    void HighLightSystem(NavigationSystemViz* _systemViz, bool _displayInfo, bool _playSound);
    void SelectSystem(NavigationSystemViz* _systemViz);
    void UnselectAll(bool _removeHoverFeedback);
    void HideHoverPanel();
    void TriggerPropagationSound();

    // UI::IAndroidBackButtonListener
    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override { CloseStarMapFromInput(); }

    Engine::Event<> OnNavigationShown;
    Engine::Event<> OnNavigationHidden;

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Phase = Core::FsmListenerPhase;

    // State handlers.
    void OnInitializingEntered(Phase, std::string_view, std::string_view);
    void OnNavigationHiddenEntered(Phase, std::string_view, std::string_view);
    void OnNavigationShowingEntered(Phase, std::string_view, std::string_view);
    void OnNavigationShowingExited(Phase, std::string_view, std::string_view);
    void OnIdleEntered(Phase, std::string_view, std::string_view);
    void OnIdleExited(Phase, std::string_view, std::string_view);
    void OnPropagatingEntered(Phase, std::string_view, std::string_view);
    void OnMovingEntered(Phase, std::string_view, std::string_view);
    void OnMovingExited(Phase, std::string_view, std::string_view);
    void OnNewSystemInitEntered(Phase, std::string_view, std::string_view);
    void OnEnterSystemEntered(Phase, std::string_view, std::string_view);
    void OnEnterSystemExited(Phase, std::string_view, std::string_view);

    void PrepareShow();
    void Show();
    void InstantShow();
    void Hide();
    void InstantHide();
    void KillCurrentSequence();
    void SetMapAlpha(float _alpha);
    void OnGraphShownCb();
    void BuildVizFromGraph();
    void OnPropagationEndedCb();
    void OnSystemHoveredOnCb(NavigationSystemViz* _systemViz);
    void OnSystemHoveredOffCb(NavigationSystemViz* _systemViz);
    void OnSystemClickedCb(NavigationSystemViz* _systemViz);
    void RegisterGraphVizListeners();
    void UnRegisterGraphVizListeners();
    void RefreshRefuelPanelInputsActivation();
    void SetAllowHoverOnHero(bool _allow);
    void RefreshTurnCounter(std::function<void()> _callback, bool _fromStart);
    NavigationHostileCounter* Counter();
    Engine::Routine PropagateAfterDelay();
    bool CanCloseFromInput();

    Parts parts;
    Engine::SequenceHandle waitAndRefuelButtonTween;
    Engine::SequenceHandle currentSequence;
    Engine::ObjectHandle<NavigationSystemViz> destination;
    Engine::ObjectHandle<NavigationSystemViz> currentHoveredSystem;
    bool allowHoverOnHero = true;
    bool waitingForStoryDialog = false;
    bool mainInputEnabled = false;
    bool refuelPanelInputEnabled = false;
    float mapAlpha = 0.0f;
    float refuelAlpha = 0.0f;
    Engine::RoutineHandle propagateRoutine;
    Engine::Subscription graphShownSubscription;
    Engine::Subscription propagationEndedSubscription;
    Engine::Subscription moveEndedSubscription;
    Engine::Subscription currentSystemChangedSubscription;
    Engine::Subscription waitForFuelSubscription;
    Engine::Subscription fuelChangedSubscription;
    std::vector<Engine::Subscription> graphVizListeners;
    std::vector<Engine::Renderer*> captionRenderers;
};

}  // namespace Velmora::Navigation
