#pragma once

namespace Velmora::Fight {

// The space environment a fight takes place in; None is calm space.
enum class EnvironmentType { None = 0, Meteor = 1, ElectorMagneticStorm = 2, SpaceInstability = 3 };

}  // namespace Velmora::Fight
