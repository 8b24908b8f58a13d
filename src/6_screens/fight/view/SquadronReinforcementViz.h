#pragma once

#include "5_kit/widgets/CanvasFade.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/fight/flow/IFightAttachedViz.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Sprite;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HexCell;
class PendingReinforcement;
class SquadronReinforcementManager;

// Warns that enemy squadrons are about to join the fight: a HUD panel opens when the next wave is
// due within `delayMaxToDisplay`, with a countdown in whole seconds, a gauge of the time left since
// it opened, how many squadrons come and the names the fight rolled for them, a title that blinks
// (with one warning sound) in the last seconds, and pulsing marks on the cells where they will
// enter. Hovering the panel or one of those cells (desktop), or selecting the panel (touch, pad),
// sets the reinforcement manager's hovered flag, which the fight set-up turns into the information
// popup. It follows the manager of the fight's battlefield only: once that battlefield is gone it
// reads nothing more of it.
class SquadronReinforcementViz : public Engine::ComponentOf<SquadronReinforcementViz>,
                                 public IFightAttachedViz<SquadronReinforcementManager>,
                                 public PlayerStatus::ITeamed,
                                 public Engine::IPointerEnterHandler,
                                 public Engine::IPointerExitHandler,
                                 public Engine::IPointerClickHandler,
                                 public Engine::ISelectHandler,
                                 public Engine::IDeselectHandler {
public:
    static constexpr float INCOMMING_NOTIFICATION_TIME = 1.0f;

    SquadronReinforcementViz() = default;
    SquadronReinforcementViz(const SquadronReinforcementViz& _other);
    ~SquadronReinforcementViz() override;

    // Scene values.
    float delayMaxToDisplay = 20.0f;
    float cellFeedbackFrequency = 1.0f;
    float incommingWarningTime = 3.0f;
    Engine::ObjectHandle<UI::UIGroupManager> allContent;
    Engine::ObjectHandle<Engine::UIText> timerText;
    Engine::ObjectHandle<UI::UIGraphicColorBlink> titleBlinker;
    Engine::ObjectHandle<Engine::UIText> detailText;
    Engine::ObjectHandle<Engine::UIText> numberText;
    Engine::ObjectHandle<UI::GaugeFiller> timerGauge;
    Engine::ObjectHandle<Engine::GameObject> reinforcementHolder;
    Engine::ObjectHandle<Engine::UIImage> reinforcementIcon;
    Engine::ObjectHandle<Engine::CanvasGroup> selectedFeedback;

    // The fight set-up's side; none detaches.
    void AttachTo(SquadronReinforcementManager* _manager) override;
    void SetActive(bool _active) override;
    bool ContentActive() const override;
    UI::UIGroupManager* AllContent() const { return allContent.Get(); }

    // The information popup's side.
    std::string Name() const;
    std::string Info() const;
    std::shared_ptr<const Engine::Sprite> Icon() const;
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::enemy; }

    // The wave shown, or null.
    const PendingReinforcement* DisplayedReinforcement() const {
        return displayedLive ? displayedReinforcement : nullptr;
    }
    float FirstDisplayedDelay() const { return firstDisplayedDelay; }
    float GaugeValue() const { return gaugeValue; }
    bool WarnSound() const { return warnSound; }
    bool IsTitleBlinking() const;
    // The cell marks shown now, in the order of the wave's squadrons.
    int ActiveMarkerCount() const;
    const std::vector<Engine::VectorShapeRenderer*>& CellIndicators() const {
        return reinforcementCellIndicators;
    }
    // How far into its pulse each mark is (0..1), in the order of the pool.
    float MarkerPulse(std::size_t _index) const;

    void Select();
    void CloseInfo();
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;
    // The pointer over a battlefield cell, and off it (desktop).
    void OnCellEnteredCb(const HexCell* _cell);
    void OnCellExitedCb();

    // A panel object under `_parent` (a rectangle of the HUD) whose cell marks go under
    // `_markerHolder`, in fight space.
    static SquadronReinforcementViz& Create(Engine::GameObject& _parent, Engine::GameObject& _markerHolder);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Pulse {
        float elapsed = 0.0f;
        bool running = false;
    };

    void _Init();
    void _Refresh();
    void _Reset();
    // The manager while it belongs to the fight's battlefield, else null.
    SquadronReinforcementManager* LiveManager() const;
    void ChooseDisplayed();
    void RefreshTexts(const PendingReinforcement& _reinforcement);
    void RefreshCountdown(const PendingReinforcement& _reinforcement);
    void RebuildMarkers(const PendingReinforcement* _reinforcement);
    void StepMarkers(float _dt);
    bool ShowsReinforcement() const;
    void SetHovered(bool _hovered);

    SquadronReinforcementManager* manager = nullptr;
    std::weak_ptr<const void> managerBattlefield;
    // The wave shown, kept for telling waves apart; read only while `displayedLive`, which its
    // removal clears.
    const PendingReinforcement* displayedReinforcement = nullptr;
    bool displayedLive = false;
    float firstDisplayedDelay = -1.0f;
    float gaugeValue = 0.0f;
    bool warnSound = false;
    bool zeroDelayReported = false;
    std::vector<std::string> names;
    std::vector<bool> wrecked;
    std::vector<Engine::VectorShapeRenderer*> reinforcementCellIndicators;
    std::vector<Pulse> reinforcementSequences;
    Widgets::CanvasFade selectedFade;
    Engine::Subscription displayedRemoval;
    Engine::Subscription cellEntered;
    Engine::Subscription cellExited;
    Engine::Subscription overlayHook;
};

}  // namespace Velmora::Fight
