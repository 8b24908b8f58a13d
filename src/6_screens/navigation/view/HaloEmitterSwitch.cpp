/*
 * Gives an object a halo that is a separate object with its own fade. The halo is made on the
 * first enable and reused; OnEnable places it, clears its alpha and tweens it up to haloColor, and
 * OnDisable tweens it back to clear and then deactivates it. One handle holds the running fade,
 * and each change of direction kills it first.
 */
#include "6_screens/navigation/view/HaloEmitterSwitch.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

namespace Velmora::Navigation {

// Copies the settings but not the halo or its fade, so the copy makes a halo of its own when first
// enabled.
HaloEmitterSwitch::HaloEmitterSwitch(const HaloEmitterSwitch& _other)
    : ComponentOf(_other), haloColor(_other.haloColor), height(_other.height), width(_other.width) {}

void HaloEmitterSwitch::OnEnable() {
    // A fade-out still running would write the same colour as the new fade.
    KillAnimation();
    if (haloEmitter == nullptr) {
        // The halo lives on a sibling, so it can finish fading out after this object is disabled.
        Engine::GameObject* parent = gameObject().Parent();
        Engine::GameObject& halo =
            parent != nullptr ? parent->CreateChild("Halo") : gameObject().CreateChild("Halo");
        haloEmitter = &halo.AddComponent<Engine::VectorShapeRenderer>();
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.stroked = false;
        haloEmitter->Add(Engine::VectorShape::Disc({}, 0.5f, style));
        haloEmitter->sortingOrder = -5;
    }
    // World position, because the halo hangs from the parent; it is copied on enabling and does
    // not follow later moves.
    haloEmitter->transform().SetPosition(transform().Position());
    haloEmitter->transform().SetLocalScale({width, height, 1.0f});
    haloEmitter->color = Engine::Color{haloColor.r, haloColor.g, haloColor.b, 0.0f};
    haloEmitter->gameObject().SetActive(true);
    Engine::VectorShapeRenderer* halo = haloEmitter;
    haloAnimation =
        Engine::Tweens::To([halo] { return halo->color; }, [halo](Engine::Color _c) { halo->color = _c; },
                           haloColor, ANIMATION_DURATION);
}

void HaloEmitterSwitch::OnDisable() {
    KillAnimation();
    if (haloEmitter == nullptr) return;
    Engine::VectorShapeRenderer* halo = haloEmitter;
    const Engine::Color clear{halo->color.r, halo->color.g, halo->color.b, 0.0f};
    haloAnimation =
        Engine::Tweens::To([halo] { return halo->color; }, [halo](Engine::Color _c) { halo->color = _c; },
                           clear, ANIMATION_DURATION)
            .OnComplete([halo] { halo->gameObject().SetActive(false); });
}

void HaloEmitterSwitch::OnDestroy() {
    KillAnimation();
}

void HaloEmitterSwitch::KillAnimation() {
    if (haloAnimation.IsActive()) haloAnimation.Kill();
    haloAnimation = {};
}

}  // namespace Velmora::Navigation
