#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Fight {

class IncomingDanger;

// The warning on a cell under an incoming danger: a tinted hexagon and a ring that closes in as the
// danger's countdown runs. When the danger strikes, a root danger plays its impact and the visual's
// own (the dangers of one strike share their centre's danger as root, so only the centre plays
// them), and the visual goes. It follows its danger weakly: once the model drops the danger the
// visual keeps the place and the time left it last read and never reads the danger again; a plain
// warning then goes, as it does when the fight's battlefield is gone.
class IncomingDangerViz : public Engine::ComponentOf<IncomingDangerViz> {
public:
    IncomingDangerViz() = default;
    IncomingDangerViz(const IncomingDangerViz& _other);
    ~IncomingDangerViz() override;

    // Template value: the visual's own impact, played after the danger's (none when empty).
    std::string impactEffectTemplate;

    // Follows the danger (none detaches); the previous one is let go first.
    void AttachTo(const std::shared_ptr<IncomingDanger>& _danger);
    void Detach();

    // The danger followed, or null once dropped.
    IncomingDanger* GetIncomingDanger() const;
    // A danger is followed and its countdown has not come to its end.
    bool DangerExists() const;
    bool DangerDropped() const { return dropped; }
    float LastTimeLeft() const { return lastTimeLeft; }
    float TotalLifeSpan() const { return totalLifeSpan; }
    Engine::Vector3 CellPosition() const { return cellPosition; }
    // Where the visual is, in fight space.
    virtual Engine::Vector3 FightPosition() const { return cellPosition; }

    // A new warning object under `_parent` (the marker template).
    static IncomingDangerViz& Create(Engine::GameObject& _parent);
    // Plays the impact of that template at a fight position; an id the template database does not
    // know is reported and plays nothing.
    static void PlayImpact(const std::string& _templateId, Engine::Vector3 _fightPosition);

protected:
    virtual void _Init();
    virtual void _Refresh();
    virtual void _Reset();
    virtual void OnDangerAppliedCb(IncomingDanger& _danger);
    virtual void Terminate();

    void Update() override;
    void OnDestroy() override;

    // Reads the followed danger's countdown; marks the danger dropped when it is gone.
    void ReadDanger();

    std::weak_ptr<IncomingDanger> danger;
    bool attached = false;
    bool dropped = false;
    bool reachedEnd = false;
    float lastTimeLeft = 0.0f;
    float totalLifeSpan = 0.0f;
    Engine::Vector3 cellPosition;
    std::string dangerImpactTemplate;
    std::vector<Engine::Subscription> subscriptions;

private:
    void OnDangerRemovedCb();
    void RefreshMarker();

    Engine::VectorShapeRenderer* area = nullptr;
    Engine::VectorShapeRenderer* ring = nullptr;
};

}  // namespace Velmora::Fight
