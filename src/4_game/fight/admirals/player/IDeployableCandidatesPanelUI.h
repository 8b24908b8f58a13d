#pragma once

#include "1_foundation/engine/Event.h"

#include <memory>

namespace Velmora::Fight {

class AbstractDeployable;
class IDockUI;

// A hangar panel listing the deployables that can go on a dock.
class IDeployableCandidatesPanelUI {
public:
    virtual ~IDeployableCandidatesPanelUI() = default;

    // Raised with the chosen deployable and the dock button it was chosen for.
    virtual Engine::Event<const std::shared_ptr<AbstractDeployable>&, IDockUI&>& OnCandidateSelected() = 0;
};

}  // namespace Velmora::Fight
