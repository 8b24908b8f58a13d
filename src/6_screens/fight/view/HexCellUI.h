#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "2_rules/fight/model/HexCell.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class DisplayableHandle;
}

namespace Velmora::Fight {

class HexCellObject;
class WeaponTargetViz;

// The widget over one cell of the fight's grid: coloured by the side of the units the player can
// see in it, dimmed or brightened with the player's command state and the pause, flashing its
// background (a blip) when the cell or its occupants take damage, counting down an incoming danger,
// and fading in and out as a sweep across the grid. Colour changes, blips and sweeps run on
// unscaled time, so they play while the fight is paused.
class HexCellUI : public Engine::ComponentOf<HexCellUI>, public IHexCellUI {
public:
    enum class BlipPhase { None = 0, Delay = 1, Appearing = 2, FullColor = 3, Disapearing = 4 };

    static constexpr float ACTIVE_CELL_ALPHA = 0.75f;
    static constexpr float OCCUPIED_CELL_ALPHA = 1.0f;
    static constexpr float UNACTIVE_CELL_ALPHA = 0.3f;
    static constexpr float COLOR_TRANSITION_DURATION = 0.25f;
    static constexpr float SHOWING_DELAY_DURATION_BY_DISTANCE = 0.05f;
    static constexpr float SHOWING_DURATION = 0.3f;
    static constexpr float HIDING_DELAY_DURATION_BY_DISTANCE = 0.03f;
    static constexpr float HIDING_DURATION = 0.15f;

    HexCellUI();
    HexCellUI(const HexCellUI& _other);
    ~HexCellUI() override;

    Engine::Event<HexCellUI&> OnSelected;

    // The cell, or none once the grid holding it is freed (before this widget's next update has
    // seen it go): a reader earlier in the frame never gets a dangling cell.
    HexCell* Cell() const override { return cellLife.expired() ? nullptr : cell; }
    Engine::Vector3 Position() const;
    const std::shared_ptr<UI::DisplayableHandle>& DisplayHandle() const { return displayableHandle; }

    void Init(HexCell& _cell);
    void Reset();
    void Blip(Engine::Color _color, float _appearingDuration, float _fullColorDuration,
              float _disapearingDuration, float _delayDuration);
    void StartShowing();
    void StartHidding();
    void InstantShow();
    void InstantHide();
    void EmphaziseSelection();
    void DeSelect();
    // The UI event system's selection reached this widget.
    void Select();
    // The pad's cursor on the cell: an accent ring inside it.
    void ShowPadCursor(bool _shown);
    bool PadCursorShown() const;

    // State read by the grid overlay and by tests.
    float AlphaFactor() const { return alphaFactor; }
    Engine::Color ExpectedCellColor() const { return expectedCellColor; }
    Engine::Color CellColor() const;
    Engine::Color BackgroundColor() const;
    BlipPhase CurrentBlipPhase() const { return blipPhase; }
    bool HasVisibleOccupant() const { return hasVisibleOccupant; }
    bool IsDangerShown() const;
    const std::string& DangerText() const { return dangerText; }
    // The opacity of the danger tint over the cell (0 without a danger).
    float DangerTint() const;
    bool IsSelectedFeedbackShown() const { return selectedFeedbackShown; }
    // The marker of the player's weapons aimed at the cell.
    WeaponTargetViz* WeaponTarget() const;

    // Recomputes the colour the cell should have now.
    Engine::Color GetExpectedCellColor();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Animation { None, Showing, Hiding, Emphasis };

    void Build();
    void UpdateCellColors(float _dt);
    void UpdateBgDestColor(float _dt);
    void RefreshIncomingDanger(float _dt);
    Engine::Color RestingBackgroundColor() const;
    void StepAnimation(float _dt);
    void KillAnimation();
    void OccupantAddedCb(const HexCell::Occupant& _unit);
    void OccupantRemovedCb(const HexCell::Occupant& _unit);
    void OccupantDamagedCb(float _amount);
    int DistanceFromBottomLeft() const;
    int CornerToCornerDistance() const;

    HexCell* cell = nullptr;
    std::weak_ptr<HexCell> cellLife;
    std::shared_ptr<UI::DisplayableHandle> displayableHandle;
    Engine::VectorShapeRenderer* cellRenderer = nullptr;
    Engine::VectorShapeRenderer* cellBg = nullptr;
    Engine::VectorShapeRenderer* emphasisRing = nullptr;
    Engine::VectorShapeRenderer* dangerEndFeedback = nullptr;
    Engine::VectorShapeRenderer* padCursor = nullptr;
    Engine::TextRenderer* incomingDangerText = nullptr;
    static constexpr Engine::Color INCOMING_DANGER_COLOR{1.0f, 0.42f, 0.18f, 0.0f};
    // The struck cell tinted in the danger colour under its countdown, deeper as the strike nears.
    Engine::VectorShapeRenderer* incomingDangerArea = nullptr;
    Engine::GameObject* incomingDangerHolder = nullptr;

    float alphaFactor = 1.0f;
    bool instantColorChange = false;
    Engine::Color expectedCellColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool hasVisibleOccupant = false;
    Engine::Color cellColorDest{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color originColor{1.0f, 1.0f, 1.0f, 1.0f};
    float destColorDuration = 0.0f;
    float destColorTimer = 0.0f;
    bool transitionRunning = false;

    BlipPhase blipPhase = BlipPhase::None;
    float blipPhaseDuration = 0.0f;
    float blipTimer = 0.0f;
    Engine::Color blipOriginColor;
    Engine::Color blipDestColor;
    Engine::Color blipColor{1.0f, 1.0f, 1.0f, 1.0f};
    float blipDelayDuration = 0.75f;
    float blipAppearingDuration = 0.15f;
    float blipFullColorDuration = 0.1f;
    float blipDisapearingDuration = 0.75f;

    bool hadIncomingDanger = false;
    std::string dangerText;
    float dangerEndFade = 0.0f;
    bool selectedFeedbackShown = false;

    Animation animation = Animation::None;
    float animationElapsed = 0.0f;
    float animationDelay = 0.0f;
    float animationDuration = 0.0f;
    float animationFrom = 0.0f;
    float animationTo = 0.0f;

    std::vector<Engine::Subscription> cellSubscriptions;
    struct OccupantHooks {
        const IHexCellObject* unit = nullptr;
        Engine::Subscription damage;
        Engine::Subscription team;
    };
    std::vector<OccupantHooks> occupantHooks;
    Engine::ObjectHandle<WeaponTargetViz> weaponTarget;
};

}  // namespace Velmora::Fight
