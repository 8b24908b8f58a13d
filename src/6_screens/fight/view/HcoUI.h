#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "4_game/fight/admirals/player/IHcoUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Renderer;
class SpriteRenderer;
class TextRenderer;
class Transform;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class AbilityViz;
class HcoUIBattlegroundCapturableTimer;
class HexCell;
class HexGabaritUI;

// The small display that follows a battlefield unit: a life bar sized from its maximum life with
// health ticks, shield pips, the icon of its kind (blinking when a player unit runs low), its
// timed and passive abilities, its weapon's cooldown and aiming bars, its weakened, boosted and
// stunned marks, an arrow toward its engaged target and, on a capturable flag, the capture
// progress over the cells around it. It also owns the unit's range template, shown while the unit
// is hovered or selected with the damage per second written in each cell it can hit.
//
// It is drawn in canvas units (`FightViewStyle::HcoUIShape::canvasScale` fight units each) under
// the hub's unit canvas, which lies on the battlefield plane.
class HcoUI : public Engine::ComponentOf<HcoUI>, public IHcoUI {
public:
    static constexpr int MIN_BAR_SIZE = 20;
    static constexpr int MAX_BAR_SIZE = 28;
    static constexpr int MAX_BAR_SIZE_MOBILE = 20;
    static constexpr int MIN_SQUADRON_HEALTH = 10;
    static constexpr int MAX_SQUADRON_HEALTH = 170;
    static constexpr float LOW_LIFE_BLINK = 0.33f;
    static constexpr float ATTACK_INDICATOR_TURN_DURATION = 0.3f;

    // Which optional parts a HUD is made with.
    struct Parts {
        bool background = true;
        bool unitType = true;
        bool lifeBar = true;
        bool abilityTimer = true;
        bool timedAbility = true;
        bool shield = true;
        int passiveAbilities = 2;
        bool attackIndicator = true;
        bool abilitiesHolder = true;
        bool healthTicks = true;
        bool cooldownBars = true;
        bool statusIcons = true;
        // The capture progress of a capturable flag and its colour mark.
        bool battlegroundFlag = false;
        bool isOnBattlefieldCanvas = true;
    };

    HcoUI() = default;
    HcoUI(const HcoUI& _other) : Engine::ComponentOf<HcoUI>(_other), uiFacingOffset(_other.uiFacingOffset) {}
    ~HcoUI() override;

    // A HUD made with `_parts` under `_parent` (the unit canvas), not yet bound.
    static HcoUI& Create(Engine::GameObject& _parent, const Parts& _parts);
    // The parts the HUD of that unit is made with.
    static Parts PartsFor(const Fight::HexCellObject& _hco);

    // 20 wide for 10 life, growing by `MaxBarSize` per 170 life (halves to even, no clamping).
    static int LifeBarWidth(float _lifeMax);
    static int MaxBarSize();

    // Binds the HUD to its unit and draws it; called once, right after the HUD is made.
    void Init(const std::shared_ptr<Fight::HexCellObject>& _hco);

    std::shared_ptr<Fight::HexCellObject> HexCellObject() const override { return hco.lock(); }
    IHexGabaritUI* RangeGabarit() override;
    void RefreshRangeIndicatorVisibility(bool _forceHideGabarit) override;
    bool ShouldDisplayRange(bool _forceHideGabarit) const;
    // Makes the range template again (from the unit's weapons or special range and its team).
    void CreateGabarit();
    // The text of a cell of the range template: the damage per second there.
    std::string GetGabaritText(const HexCell& _cell) const;

    // Offset of a screen-facing HUD, in canvas units.
    Engine::Vector2 uiFacingOffset{0.0f, 0.0f};

    // State read by tests and the screenshot.
    bool IsOnBattlefieldCanvas() const { return parts.isOnBattlefieldCanvas; }
    float Alpha() const { return alpha; }
    float LifeBarContainerWidth() const { return lifeBarWidth; }
    float LifeFill() const { return lifeFill; }
    Engine::Color LifeBarColor() const;
    bool IsUnitTypeBlinking() const { return blinking; }
    int ShownTickCount() const;
    float TickWidth() const { return tickWidth; }
    int ShownShieldPips() const { return shieldPips; }
    float AbilityTimerFill() const { return abilityTimerFill; }
    bool IsAbilitiesHolderShown() const;
    AbilityViz* TimedAbilityViz() const { return timedAbilityViz; }
    bool IsTimedAbilityShown() const;
    const std::vector<AbilityViz*>& PassiveAbilityVizList() const { return passiveAbilityVizList; }
    bool IsPassiveRowShown() const;
    bool AreCooldownBarsShown() const;
    float CoolDownFill() const { return coolDownFill; }
    float AimingFill() const { return aimingFill; }
    bool IsDownIconShown() const;
    bool IsUpIconShown() const;
    bool IsStunnedIconShown() const;
    bool IsAttackIndicatorShown() const;
    float AttackIndicatorAlpha() const { return attackIndicatorAlpha; }
    Engine::Quaternion AttackIndicatorRotation() const;
    bool IsAttackIndicatorTurning() const { return turn.running; }
    HexGabaritUI* RangeOverlay() const;
    bool IsRangeShown() const;
    std::vector<HcoUIBattlegroundCapturableTimer*> CaptureTimers() const;
    Engine::Color CapturablePowerColor() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Turn {
        bool running = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        Engine::Quaternion from;
        Engine::Quaternion to;
    };

    void Build(const Parts& _parts);
    void Subscribe(Fight::HexCellObject& _hco);
    void InitAbilities(Fight::HexCellObject& _hco);
    void InitUnitType(const Fight::HexCellObject& _hco);
    void InitLifeBarWidth(const Fight::HexCellObject& _hco);
    void InitHealthTicks(const Fight::HexCellObject& _hco);
    void InitBattlefieldFlag();
    void OnCapturableCapturedCb();
    void RemoveSelf();

    void UpdateUIPosition();
    void UpdateBarColor();
    void UpdateLifeFilling();
    void UpdateShieldPips();
    void RefreshVisibility();
    void UpdateAbilities();
    void RefreshCooldownBars();
    void UpdateUpAndDownState();
    void RefreshIndicatorTarget();
    void RefreshAttackIndicatorAlpha();
    void StepAttackIndicatorTurn(float _dt);
    void StepBlink(float _dt);
    void DisplayRange();
    void HideRange();
    void DestroyGabarit();
    void SetAlpha(float _alpha);
    static void SetActive(Engine::GameObject* _object, bool _active);
    static void SetBar(Engine::VectorShapeRenderer* _bar, float _width, float _fill);

    Parts parts;
    std::weak_ptr<Fight::HexCellObject> hco;
    bool bound = false;
    std::vector<Engine::Subscription> subscriptions;
    Engine::GameObject* canvas = nullptr;
    std::vector<Engine::Renderer*> renderers;

    Engine::VectorShapeRenderer* background = nullptr;
    Engine::GameObject* unitType = nullptr;
    Engine::VectorShapeRenderer* unitTypePlate = nullptr;
    // The picture of the unit's kind on the plate (a squadron's type, a battleground object's own).
    Engine::SpriteRenderer* unitTypeIcon = nullptr;
    Engine::GameObject* lifeBarContainer = nullptr;
    Engine::VectorShapeRenderer* lifeBarBack = nullptr;
    Engine::VectorShapeRenderer* lifeBarImage = nullptr;
    Engine::VectorShapeRenderer* lifeBarBorderImage = nullptr;
    Engine::VectorShapeRenderer* abilityTimerImage = nullptr;
    AbilityViz* timedAbilityViz = nullptr;
    std::vector<AbilityViz*> passiveAbilityVizList;
    Engine::GameObject* shieldUI = nullptr;
    Engine::VectorShapeRenderer* shieldPipsRenderer = nullptr;
    Engine::GameObject* attackIndicator = nullptr;
    Engine::VectorShapeRenderer* attackIndicatorArrow = nullptr;
    Engine::VectorShapeRenderer* abilitiesHolder = nullptr;
    Engine::GameObject* healthTickHolder = nullptr;
    Engine::VectorShapeRenderer* coolDownBar = nullptr;
    Engine::VectorShapeRenderer* aimingBar = nullptr;
    Engine::GameObject* isDownIcon = nullptr;
    Engine::GameObject* isUpIcon = nullptr;
    Engine::GameObject* isStunnedIcon = nullptr;
    Engine::GameObject* battlegroundFlagTimerHolder = nullptr;
    Engine::VectorShapeRenderer* capturablePower = nullptr;
    Engine::ObjectHandle<HexGabaritUI> rangedGabaritUI;

    bool isUIVisible = true;
    float alpha = 1.0f;
    float lifeBarWidth = 0.0f;
    float lifeFill = 0.0f;
    float tickWidth = 0.0f;
    int shieldPips = 0;
    float abilityTimerFill = 0.0f;
    float coolDownFill = 0.0f;
    float aimingFill = 0.0f;
    float attackIndicatorAlpha = 1.0f;
    bool blinking = false;
    float blinkTime = 0.0f;
    Engine::Color unitTypeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Quaternion lastQuaternionLookAt;
    Turn turn;
};

}  // namespace Velmora::Fight
