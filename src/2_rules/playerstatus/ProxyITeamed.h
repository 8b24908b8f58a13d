#pragma once

#include "1_foundation/definitions/ITeamed.h"

namespace Velmora::PlayerStatus {

// A bare side standing where an owner is required, for callers that have a side but no unit (a
// path judged for a squadron not created yet, a check between the two battleships' cells).
// A plain value: copy it.
class ProxyITeamed : public ITeamed {
public:
    ProxyITeamed() = default;
    explicit ProxyITeamed(PlayerStatus::Team _team) : team(_team) {}

    PlayerStatus::Team Team() const override { return team; }
    void SetTeam(PlayerStatus::Team _team) { team = _team; }

private:
    PlayerStatus::Team team = PlayerStatus::Team::none;
};

}  // namespace Velmora::PlayerStatus
