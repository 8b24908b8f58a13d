#pragma once

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Engine {
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class SquadronDefinition;
// One ability widget: the ability's icon, its translated name and description when the widget has
// labels for them, and a ring with the seconds of its delay when it has a timer. The unit HUDs use
// it for a unit's timed and passive abilities; the info panels list a squadron's abilities with it.
class AbilityViz : public Engine::ComponentOf<AbilityViz> {
public:
    AbilityViz() = default;
    AbilityViz(const AbilityViz& _other)
        : Engine::ComponentOf<AbilityViz>(_other), fillFactor(_other.fillFactor) {}

    // A widget of `_size` fight units under `_parent`, with name and description labels and a timer
    // ring when asked.
    static AbilityViz& Create(Engine::GameObject& _parent, float _size, bool _withTexts, bool _withTimer);

    // The team is not used: an ability looks the same on both sides.
    void Init(HcoAbilityName _name, PlayerStatus::Team _team, const SquadronDefinition* _definition);
    void RefreshTimer(float _percent, float _seconds);
    void Reset();

    // The ring's full fill.
    float fillFactor = 0.75f;

    HcoAbilityName AbilityName() const { return hcoAbilityName; }
    bool IsIconShown() const;
    const std::string& IconName() const { return iconName; }
    std::string Title() const;
    std::string Description() const;
    bool IsTimerShown() const;
    float TimerFill() const { return timerFill; }
    std::string TimerText() const;

private:
    void Build(float _size, bool _withTexts, bool _withTimer);

    HcoAbilityName hcoAbilityName = HcoAbilityName::Stealth;
    std::string iconName;
    float size = 0.08f;
    float timerFill = 0.0f;
    Engine::GameObject* icon = nullptr;
    Engine::TextRenderer* iconLetter = nullptr;
    Engine::TextRenderer* title = nullptr;
    Engine::TextRenderer* description = nullptr;
    Engine::GameObject* timerContainer = nullptr;
    Engine::VectorShapeRenderer* timerPercent = nullptr;
    Engine::TextRenderer* timerText = nullptr;
};

}  // namespace Velmora::Fight
