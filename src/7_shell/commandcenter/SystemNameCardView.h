#pragma once

#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Exploration {
class SystemPOIVis;
}

namespace Velmora::CommandCenter {

// Draws the system view's name card of the current point at the left of `_systemUI`, above the
// officers' figures, in the vector style: the point's name, its type in the alert's colour, its
// imperial name, the station and anomaly marks, the suspicious and hostile badges and the
// star-map hint. Hidden at first; the system view fills and shows it on each arrival.
Engine::ObjectHandle<Exploration::SystemPOIVis> BuildSystemNameCard(Engine::GameObject& _systemUI);

}  // namespace Velmora::CommandCenter
