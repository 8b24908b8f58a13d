#pragma once

#include "6_screens/fight/view/IncomingDangerViz.h"

#include "1_foundation/engine/Color.h"

namespace Velmora::Fight {

// A danger that flies in from afar (a meteor) at a mark held on its cell: it starts far enough
// along its approach to cross the cell exactly when the danger strikes, flies on past it, and once the
// danger's countdown has ended fades out and goes. Neither the strike nor the model dropping the danger stops
// it; the end of the fight's battlefield removes it at once.
class PassingByIncomingDangerViz : public Engine::ComponentOf<PassingByIncomingDangerViz, IncomingDangerViz> {
public:
    // From the cell towards the start point, in fight space.
    static const Engine::Vector3 PROJECTILE_DIRECTION;

    PassingByIncomingDangerViz() = default;
    PassingByIncomingDangerViz(const PassingByIncomingDangerViz& _other);

    // Template values.
    float projectileSpeed = 3.0f;
    float deathDuration = 2.0f;
    Engine::Color incomingDangerColor{1.0f, 0.66f, 0.32f, 1.0f};

    Engine::Vector3 Position() const { return position; }
    void SetPosition(Engine::Vector3 _position);
    Engine::Vector3 Direction() const { return direction; }
    float DeathElapsedTime() const { return deathElapsedTime; }
    float Alpha() const { return alpha; }
    Engine::Vector3 FightPosition() const override { return position; }

    // A new passing-by object under `_parent` (the meteor template).
    static PassingByIncomingDangerViz& Create(Engine::GameObject& _parent);

protected:
    void _Init() override;
    void _Refresh() override {}
    void Terminate() override {}
    void Update() override;

private:
    void Fade(float _percent);

    float speed = 0.0f;
    Engine::Vector3 direction;
    float deathElapsedTime = 0.0f;
    Engine::Vector3 position;
    float alpha = 1.0f;
    Engine::VectorShapeRenderer* rock = nullptr;
    Engine::VectorShapeRenderer* streak = nullptr;
    Engine::VectorShapeRenderer* target = nullptr;
};

}  // namespace Velmora::Fight
