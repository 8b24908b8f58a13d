#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/TweenHandle.h"

#include "1_foundation/definitions/Team.h"

#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// One bar of the hull gauge: one hull part's life. In a fight the current bar is enlarged
// ("selected") with its life, maximum and tick marks, the other living bars are small and bars
// with no life left are broken. It colours itself by life tier, flashes when hit or repaired,
// drops its front cursor at once on damage and lets a delayed cursor follow a second later.
class HullPartUI : public Engine::ComponentOf<HullPartUI> {
public:
    enum class HullState { neutral = 0, minimized = 1, selected = 2, broken = 3 };

    static constexpr float NORMAL_SIZE = 48.0f;
    static constexpr float NORMAL_HEIGHT = 24.0f;
    static constexpr float SELECTED_SIZE = 218.0f;
    static constexpr float SELECTED_GAUGE_SIZE = 188.0f;
    static constexpr float FIRST_TIER = 0.33f;
    static constexpr float SECOND_TIER = 0.66f;
    static constexpr float RESIZE_DURATION = 0.25f;
    static constexpr float DELAYED_CURSOR_WAIT = 1.0f;
    static constexpr float DELAYED_CURSOR_DURATION = 0.5f;

    HullPartUI() = default;
    HullPartUI(const HullPartUI& _other) : ComponentOf<HullPartUI>(_other) {}
    ~HullPartUI() override;

    // Draws the bar's pieces under its object (once).
    void Build();
    void Init(PlayerStatus::Team _team, bool _isArmored, bool _isRegenShield, float _lifePerTick);
    void Reset();
    void SetNeutral();
    void SetDefaultState();
    void UpdateLifeCursor(float _points, float _maxPoints);
    void TrySelect();
    void TryDeselect();
    void TryBreak();
    void DisplayArmoredFeedback(bool _isArmored);
    void UpdateShieldRegen(float _fraction);
    void HideShieldRegen();

    bool Initialized() const { return initialized; }
    bool IsRegenShield() const { return isRegenShield; }
    HullState State() const { return state; }
    // The tier colour at the bar's life fraction (the shield colour on a shield bar).
    Engine::Color DefaultColor();
    static Engine::Color TierColor(float _fraction, PlayerStatus::Team _team);
    float LifePercent() const { return lifePercent; }
    float CursorFill() const;
    float DelayedCursorFill() const;
    float Width() const;
    int VisibleTickCount() const { return visibleTicks; }
    const Engine::Color& CurrentColor() const { return currentColor; }
    int PendingDelayedCalls() const;

private:
    void ApplyColors();
    void ColorChange(Engine::Color _target, float _duration);
    void DamageFeedback(float _fraction);
    void RepairFeedback(float _fraction);
    void Resize(float _width, float _gaugeWidth, HullState _state);
    void UpdateHealthTicks();
    void UpdateTexts(float _points, float _maxPoints);
    void CancelDelayedCalls(bool _finish);

    bool initialized = false;
    bool isRegenShield = false;
    HullState state = HullState::neutral;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    float lifePercent = 1.0f;
    float previousLifePercent = 1.0f;
    float maxLifeAmount = 1.0f;
    float lifePerTick = 50.0f;
    int visibleTicks = 0;
    Engine::Color currentColor{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::TweenHandle resizing;
    Engine::TweenHandle coloring;
    Engine::TweenHandle filling;
    std::vector<Engine::TweenHandle> delayedTweens;

    Engine::UIImage* gaugeBackground = nullptr;
    Engine::UIImage* gaugeBackgroundBorder = nullptr;
    Engine::UIImage* gaugeCursor = nullptr;
    Engine::UIImage* gaugeCursorDelay = nullptr;
    Engine::UIImage* armoredBorder = nullptr;
    Engine::UIImage* regenShieldTimer = nullptr;
    Engine::UIText* lifeTextMinimized = nullptr;
    Engine::GameObject* lifePlate = nullptr;
    Engine::GameObject* minimizedPlate = nullptr;
    Engine::UIText* lifeText = nullptr;
    Engine::UIText* maxLifeText = nullptr;
    Engine::GameObject* healthTickHolder = nullptr;
    std::vector<Engine::GameObject*> ticks;
};

}  // namespace Velmora::Fight
