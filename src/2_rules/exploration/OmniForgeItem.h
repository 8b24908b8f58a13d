#pragma once

#include "1_foundation/ui/IListItem.h"

#include <memory>

namespace Velmora::PlayerStatus {
class SquadronState;
}

namespace Velmora::Exploration {

class OmniForge;

// One of the player's squadrons as the forge screen lists it: its icon and name, and the fuel its
// forging costs (0 when its tier is beyond the forge).
class OmniForgeItem : public UI::IListItem {
public:
    OmniForgeItem(std::shared_ptr<PlayerStatus::SquadronState> _squadron, OmniForge* _forge)
        : item(std::move(_squadron)), forge(_forge) {}

    PlayerStatus::SquadronState* SquadronState() const { return item.get(); }
    OmniForge* Forge() const { return forge; }

    const IBattleshipProp* Item() const override;
    std::string IconId() const override;
    std::shared_ptr<const Engine::Sprite> Icon() const override;
    std::string Label() const override;
    std::string Info() const override;
    std::string SubInfo() const override { return "-"; }

    bool SquadronCanBeForged() const;
    bool CanBeForged() const;
    bool TryForge();

private:
    std::shared_ptr<PlayerStatus::SquadronState> item;
    OmniForge* forge = nullptr;
};

}  // namespace Velmora::Exploration
