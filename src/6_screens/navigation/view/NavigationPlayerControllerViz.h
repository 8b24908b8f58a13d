#pragma once

#include "2_rules/navigation/NavigationPlayerController.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"

#include <memory>

namespace Velmora::Engine {
class Transform;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class NavigationSystemViz;

// The player's marker on the star map: a chevron circling the player's system inside a ring that
// turns the other way. It plays each jump (take-off, travel, landing), charging the jump's fuel as
// the move starts and moving the player to the new system when it ends.
class NavigationPlayerControllerViz : public Engine::ComponentOf<NavigationPlayerControllerViz> {
public:
    NavigationPlayerControllerViz() = default;
    NavigationPlayerControllerViz(const NavigationPlayerControllerViz& _other);

    float rotationSpeed = 10.0f;
    float prepareMovementDuration = 0.35f;
    float movementDuration = 0.8f;

    void Init();
    void AttachTo(NavigationSystemViz* _playerSystemViz);
    Engine::SequenceHandle StartMovingTo(NavigationSystemViz* _destination);
    bool IsMoving() const;
    NavigationPlayerController* Player() const { return player.get(); }
    NavigationSystemViz* PlayerSystemViz() const;
    Engine::Transform& Ring() const;
    Engine::Transform& ArrowHolder() const;
    Engine::Transform& Arrow() const;

    Engine::Event<> OnMoveEnded;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();

    std::unique_ptr<NavigationPlayerController> player;
    Engine::VectorShapeRenderer* circleSprite = nullptr;
    Engine::Transform* arrowHolder = nullptr;
    Engine::Transform* arrowSprite = nullptr;
    Engine::ObjectHandle<NavigationSystemViz> destinationSystemViz;
    Engine::ObjectHandle<NavigationSystemViz> playerSystemViz;
    Engine::SequenceHandle moveSequence;
};

}  // namespace Velmora::Navigation
