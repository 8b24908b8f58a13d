#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Subscription.h"
#include "4_game/fight/admirals/player/IHcoViz.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

class HexCellObject;
class ShieldViz;

// The visual of a battlefield unit other than a squadron (asteroids, turrets, towers, spawned
// hazards): a polygon in the unit's drawn side's colour that follows the unit, with its shield.
// When the unit leaves during a fight in progress it plays its removal effect, then it is destroyed.
class HcoViz : public Engine::ComponentOf<HcoViz>, public IHcoViz {
public:
    HcoViz() = default;
    HcoViz(const HcoViz& _other) : Engine::ComponentOf<HcoViz>(_other) {}
    ~HcoViz() override;

    // Binds the visual to its unit (detaching the previous one).
    void AttachTo(const std::shared_ptr<HexCellObject>& _hco);
    void Detach();
    std::shared_ptr<HexCellObject> Hco() const override { return hco.lock(); }
    std::shared_ptr<HexCellObject> HcoShared() const { return hco.lock(); }
    ShieldViz* Shield() const { return shieldViz; }
    const std::vector<Engine::GameObject*>& ChildrenToIgnoreForOutline() const {
        return childrenToIgnoreForOutline;
    }
    // The unit's removal handler.
    void Remove();
    bool HasRemoveEffect() const { return hasRemoveEffect; }
    // The pointer's hover is the unit's own flag: the unit's visual and HUD follow it.
    bool IsHovered() const override;
    void SetHovered(bool _hovered) override;

    // A new visual object for `_hco` under `_parent`, attached.
    static HcoViz& Create(Engine::GameObject& _parent, const std::shared_ptr<HexCellObject>& _hco);

protected:
    virtual void _Init();
    virtual void _Refresh();
    virtual void _Reset();
    void Update() override;
    void OnDestroy() override;
    // The unit's body, drawn under its own shapes; made by Create.
    virtual void Build(Engine::GameObject& _self, const HexCellObject& _hco);

    std::weak_ptr<HexCellObject> hco;
    ShieldViz* shieldViz = nullptr;
    Engine::VectorShapeRenderer* body = nullptr;
    std::vector<Engine::GameObject*> childrenToIgnoreForOutline;
    bool hasRemoveEffect = true;

private:
    Engine::Subscription removeHook;
    bool attached = false;
};

}  // namespace Velmora::Fight
