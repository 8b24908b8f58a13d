#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <array>
#include <string>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::Cutscenes {

// An authoring aid of the cutscene scenes: buttons speed the animations up, back to normal or
// pause them through the global time scale, and an optional label shows the time and the scale.
// Layout field: "timeText" (the name of a child object carrying the label).
class AnimSpeedManager : public Engine::ComponentOf<AnimSpeedManager> {
public:
    static constexpr float MAX_TIME_SCALE = 100.0f;

    Engine::ObjectHandle<Engine::UIText> timeText;
    std::string timeTextName;

    AnimSpeedManager() = default;
    AnimSpeedManager(const AnimSpeedManager& _other)
        : ComponentOf(_other), timeTextName(_other.timeTextName) {}

    // The time scale times the factor, kept within 0 … 100.
    void SpeedUpAnimation(float _factor);
    void PlayAnimationAtNormalSpeed();
    void PauseAnimation();

    // "Time: <b>12.50</b>\nTime scale: <b>2.00</b>" (written into `_out`, no allocation).
    static std::size_t FormatTimeText(double _time, float _scale, std::array<char, 96>& _out);

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::array<char, 96> text{};
};

}  // namespace Velmora::Cutscenes
