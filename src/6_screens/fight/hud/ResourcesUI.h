#pragma once

#include "6_screens/fight/hud/ResourceType.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::PlayerStatus {
class PlayerState;
}

namespace Velmora::Fight {

class ResourceElementUI;

// The player's fuel, scrap and commando counters in the command centre. They follow the run's
// player state: until a run exists they wait (and take it up on the next screen change); each
// change rewrites the counters, plays the resource's gain or loss sound and floats the change
// over its counter. Shop and upgrade screens make a counter glow.
class ResourcesUI : public Engine::ComponentOf<ResourcesUI> {
public:
    ResourcesUI() = default;
    ResourcesUI(const ResourcesUI& _other) : ComponentOf<ResourcesUI>(_other) {}
    ~ResourcesUI() override;

    // Draws the three counters side by side under the object (once); fuel turns red at zero.
    void Build();
    // Each counter shows its amount of the run's player state; nothing without a run.
    void RefreshDisplay();
    // Glows the counter of the resource; other values do nothing.
    void GlowResource(ResourceType _type, Engine::Color _color);

    ResourceElementUI& FuelUI() const { return *fuelUI; }
    ResourceElementUI& ScrapUI() const { return *scrapUI; }
    ResourceElementUI& CommandosUI() const { return *commandosUI; }
    // The player state the counters listen to, or none while waiting for a run.
    const PlayerStatus::PlayerState* FollowedState() const { return followed; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Listens to the run's player state when it is not the one already followed.
    void FollowPlayerState();
    void OnResourceChanged(ResourceType _type, int _offset);
    ResourceElementUI* ElementOf(ResourceType _type) const;

    Engine::Subscription sceneSubscription;
    std::vector<Engine::Subscription> resourceSubscriptions;
    const PlayerStatus::PlayerState* followed = nullptr;
    ResourceElementUI* fuelUI = nullptr;
    ResourceElementUI* scrapUI = nullptr;
    ResourceElementUI* commandosUI = nullptr;
};

}  // namespace Velmora::Fight
