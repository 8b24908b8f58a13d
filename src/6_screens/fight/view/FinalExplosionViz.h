#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector3.h"

#include <array>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

// A destroyed battleship's last blast on the battlefield, once its hull parts have blown up one by
// one: a white flash that cools to the warning colour at the middle of the wreck, a shock wave
// that runs out over a few cells with a second, slower one behind it, and streaks of debris that
// fly out from the middle and fade. It waits out its delay hidden, plays on scaled time (a pause
// holds it) and destroys itself at its end.
class FinalExplosionViz : public Engine::ComponentOf<FinalExplosionViz> {
public:
    static constexpr int STREAKS = 12;
    static constexpr float DURATION = 1.6f;
    // The shock wave's reach at its end, in cells (a cell is one unit across).
    static constexpr float REACH = 2.6f;

    // A new explosion under `_parent` at `_position` (the parent's space), starting after `_delay`.
    static FinalExplosionViz& Create(Engine::GameObject& _parent, Engine::Vector3 _position, float _delay);

    bool HasStarted() const { return elapsed >= delay; }
    // The share of its course played, 0 to 1 (0 while it waits).
    float Progress() const;

protected:
    void Update() override;

private:
    void Apply(float _t);

    Engine::VectorShapeRenderer* flash = nullptr;
    Engine::VectorShapeRenderer* shock = nullptr;
    Engine::VectorShapeRenderer* echo = nullptr;
    Engine::VectorShapeRenderer* streaks = nullptr;
    std::array<Engine::Vector3, STREAKS> directions{};
    std::array<float, STREAKS> speeds{};
    float elapsed = 0.0f;
    float delay = 0.0f;
};

}  // namespace Velmora::Fight
