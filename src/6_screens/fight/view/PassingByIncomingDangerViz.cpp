/*
 * Flies a rock and its streak across a cell under an incoming danger, with a ring held on the cell
 * as a mark. The base class supplies the attachment, the countdown and the callbacks; _Init here
 * works out the start point and direction from them. Update moves the rock each frame and, once
 * DangerExists turns false, fades it and finally destroys the object. The base's Terminate is
 * overridden to do nothing, so a strike or removal only starts the fade.
 */
#include "6_screens/fight/view/PassingByIncomingDangerViz.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "4_game/fight/flow/Battlefield.h"

#include <algorithm>

namespace Velmora::Fight {

const Engine::Vector3 PassingByIncomingDangerViz::PROJECTILE_DIRECTION =
    Engine::Vector3{1.0f, 0.0f, -1.0f}.Normalized();

// The shape pointers and flight state are not copied, hence the null checks in SetPosition and
// Fade.
PassingByIncomingDangerViz::PassingByIncomingDangerViz(const PassingByIncomingDangerViz& _other)
    : Engine::ComponentOf<PassingByIncomingDangerViz, IncomingDangerViz>(_other),
      projectileSpeed(_other.projectileSpeed),
      deathDuration(_other.deathDuration),
      incomingDangerColor(_other.incomingDangerColor) {}

PassingByIncomingDangerViz& PassingByIncomingDangerViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("PassingByDanger");
    auto& viz = object.AddComponent<PassingByIncomingDangerViz>();
    // A glowing rock and the streak it leaves, drawn along its flight (towards -x on screen).
    viz.streak = &FightShapes::Line(object, "Streak", 2, 0.07f, FightShapes::ORDER_PROJECTILE - 1);
    if (Engine::VectorShape* shape = viz.streak->ShapeAt(0))
        shape->points = {{0.0f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}};
    viz.rock = &FightShapes::Disc(object, "Rock", 0.11f, FightShapes::FillAndStroke(1.0f, 0.025f),
                                  FightShapes::ORDER_PROJECTILE);
    // Where it will strike, held still on its cell while the rock flies in.
    Engine::GameObject& target = object.CreateChild("Target");
    viz.target = &FightShapes::Disc(target, "Ring", 0.3f, FightShapes::FillAndStroke(0.15f, 0.03f),
                                    FightShapes::ORDER_PATH);
    // Nothing is attached yet, so this leaves the mark on the cell invisible until _Init fades
    // again.
    viz.Fade(1.0f);
    viz.subscriptions.reserve(2);
    return viz;
}

void PassingByIncomingDangerViz::SetPosition(Engine::Vector3 _position) {
    position = _position;
    // Drawn on the battlefield plane; the depth of the approach only sets where it starts.
    transform().SetLocalPosition({_position.x, _position.y, 0.0f});
    // The mark is a child of the moving object, so its holder is shifted back by the same amount.
    // With the cell at x 2 and the rock at x 5, the holder sits at -3 and the mark stays at 2.
    if (target != nullptr) {
        target->gameObject().Parent()->transform().SetLocalPosition(
            {cellPosition.x - _position.x, cellPosition.y - _position.y, 0.0f});
    }
}

void PassingByIncomingDangerViz::_Init() {
    // Must come first: it fills in the cell position and the total span used below.
    IncomingDangerViz::_Init();
    if (!attached) return;
    speed = projectileSpeed;
    // The distance is what the rock covers in the whole span: at speed 3 and 2 s it starts 6 units
    // away and reaches the cell after 2 s.
    const Engine::Vector3 start = cellPosition + PROJECTILE_DIRECTION * (speed * totalLifeSpan);
    SetPosition(start);
    const Engine::Vector3 toCell = cellPosition - start;
    // With no distance to cover there is nothing to normalise, so the rock takes the usual flight
    // direction.
    direction = toCell.SqrMagnitude() > 0.0f ? toCell.Normalized() : -PROJECTILE_DIRECTION;
    deathElapsedTime = 0.0f;
    Fade(1.0f);
}

void PassingByIncomingDangerViz::Update() {
    if (!Battlefield::HasInstance()) {
        Destroy(gameObject());
        return;
    }
    ReadDanger();
    const float dt = Engine::Time::DeltaTime();
    if (!attached) return;
    // Movement goes on during the fade, which carries the rock past the cell.
    SetPosition(position + direction * (speed * dt));
    if (DangerExists()) return;
    deathElapsedTime += dt;
    // With a duration of 2 s, 0.5 s after the end leaves 0.75 of the opacity.
    Fade(1.0f - deathElapsedTime / deathDuration);
    if (deathElapsedTime >= deathDuration) Destroy(gameObject());
}

void PassingByIncomingDangerViz::Fade(float _percent) {
    // The last step can overshoot the duration, so the alpha is held at zero.
    alpha = std::max(0.0f, _percent);
    if (rock != nullptr) rock->color = FightShapes::WithAlpha(incomingDangerColor, alpha);
    if (streak != nullptr) streak->color = FightShapes::WithAlpha(incomingDangerColor, 0.45f * alpha);
    // The mark on the cell goes with the strike.
    const float mark = DangerExists() ? 0.8f : 0.0f;
    if (target != nullptr) target->color = FightShapes::WithAlpha(incomingDangerColor, mark);
}

}  // namespace Velmora::Fight
