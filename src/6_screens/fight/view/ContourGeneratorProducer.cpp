/*
 * Keeps a producer's place in the contour generator in step with whether the component is enabled,
 * under the phase read from its fields.
 */
#include "6_screens/fight/view/ContourGeneratorProducer.h"

#include "6_screens/fight/view/ContourGenerator.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"

namespace Velmora::Fight {

void ContourGeneratorProducer::Register() {
    Engine::ComponentRegistry::Register<ContourGeneratorProducer>("ContourGeneratorProducer");
}

void ContourGeneratorProducer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    int value = static_cast<int>(phase);
    // A number outside 0 to 2 leaves the phase as it was, so the cast can't make a value the enum
    // lacks.
    if (_fields.Read("phase", value) && value >= 0 && value <= 2)
        phase = static_cast<ContourGeneratorPhase>(value);
}

void ContourGeneratorProducer::OnEnable() {
    registeredPhase = phase;
    registered = true;
    ContourGenerator::RegisterForPhase(registeredPhase, *this);
}

void ContourGeneratorProducer::OnDisable() {
    // A disable with no registration to take back does nothing.
    if (!registered) return;
    registered = false;
    ContourGenerator::UnregisterForPhase(registeredPhase, *this);
}

}  // namespace Velmora::Fight
