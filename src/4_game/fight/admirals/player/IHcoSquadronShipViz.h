#pragma once

namespace Velmora::Fight {

class IHcoSquadronViz;

// One ship graphic of a squadron visual: a click on it picks its squadron.
class IHcoSquadronShipViz {
public:
    virtual ~IHcoSquadronShipViz() = default;

    virtual IHcoSquadronViz* SquadronViz() const = 0;
};

}  // namespace Velmora::Fight
