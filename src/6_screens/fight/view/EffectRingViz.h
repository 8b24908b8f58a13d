#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

#include <memory>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

class VisualPool;

// A one-shot effect of the fight: a ring that grows and fades out over its duration (about half a
// second), then gives itself back to its pool. Impacts, appearing squadrons, teleports, removals
// and effects named by id all draw with it; a blast adds a bright core that flares and fades inside
// the ring, and may wait a moment before it starts. It runs on scaled time, like the motion it marks.
class EffectRingViz : public Engine::ComponentOf<EffectRingViz> {
public:
    // Starts the ring; `_pool` takes it back at its end (none: it is destroyed).
    void Play(Engine::Color _color, float _startRadius, float _endRadius, float _duration,
              std::shared_ptr<VisualPool> _pool);
    // A ring around a bright core, both growing and fading, that starts after `_delay` seconds
    // (hidden until then): a hull part blowing up.
    void Blast(Engine::Color _color, float _startRadius, float _endRadius, float _duration, float _delay,
               std::shared_ptr<VisualPool> _pool);
    // A ring that stays at its full size and colour until stopped (an invincibility aura).
    void Hold(Engine::Color _color, float _radius, std::shared_ptr<VisualPool> _pool);
    void Stop();
    bool IsPlaying() const { return playing; }
    float Elapsed() const { return elapsed; }
    // Shown: past its delay, if it has one.
    bool HasStarted() const { return playing && elapsed >= delay; }

    // A new ring object under `_parent` (the pool's template).
    static Engine::GameObject& Create(Engine::GameObject& _parent);

protected:
    void Update() override;

private:
    void Apply(float _t);

    Engine::VectorShapeRenderer* ring = nullptr;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float startRadius = 0.0f;
    float endRadius = 0.0f;
    float duration = 0.5f;
    float elapsed = 0.0f;
    float delay = 0.0f;
    float core = 0.0f;  // the core's alpha at the start; 0 draws the ring alone
    bool playing = false;
    bool held = false;
    std::shared_ptr<VisualPool> pool;
};

}  // namespace Velmora::Fight
