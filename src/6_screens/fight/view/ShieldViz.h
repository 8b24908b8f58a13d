#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

class HexCellObject;

// A unit's shield: a thin ring in the unit's team colour that grows in when the shield is up,
// flashes when it takes damage and bursts outwards when it breaks. It is hidden while the unit is
// invincible or the player sees nothing of it. Its animations run on scaled time.
class ShieldViz : public Engine::ComponentOf<ShieldViz> {
public:
    ShieldViz() = default;
    ShieldViz(const ShieldViz& _other);

    Engine::Vector3 scaleFactor{1.0f, 1.0f, 1.0f};

    void Init(const std::shared_ptr<HexCellObject>& _hco);
    void Show();
    void Hide(bool _cleanBefore);
    void TakeDamage();
    // Applies the show and hide rules to the unit as it is now; its owner also runs it every frame,
    // since an invincibility that ends on its timer raises no event.
    void Refresh();
    // Drops the unit and its subscriptions (a pooled owner going back to its pool).
    void Release();

    bool ShowingOrShown() const { return showingOrShown; }
    float Alpha() const { return alpha; }
    float Edge() const { return edge; }
    Engine::Vector3 Scale() const;
    bool IsAnimating() const { return !steps.empty(); }

    // A new shield object under `_parent`, deactivated.
    static ShieldViz& Create(Engine::GameObject& _parent, float _radius);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // One tween of the running sequence: from the values at its start to its targets.
    struct Step {
        float duration = 0.0f;
        float toAlpha = -1.0f;
        float toEdge = -1.0f;
        float toScale = 1.0f;
        bool deactivateAtEnd = false;
        bool started = false;
        float fromAlpha = 0.0f;
        float fromEdge = 0.0f;
        float fromScale = 1.0f;
        float elapsed = 0.0f;
    };

    void PushColors();
    void FadeTurnWithAlpha();
    void SetScale(float _factor);
    void KillSequence() { steps.clear(); }

    std::weak_ptr<HexCellObject> hexCellObject;
    Engine::VectorShapeRenderer* sphereRenderer = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Step> steps;
    bool showingOrShown = false;
    float alpha = 0.0f;
    float edge = 3.0f;
    float scale = 1.0f;
    float previousShield = 0.0f;
    float width = 0.025f;
};

}  // namespace Velmora::Fight
