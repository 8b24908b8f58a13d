#pragma once

#include "1_foundation/engine/Component.h"

#include <cstdint>

namespace Velmora::Fight {

// The three outline passes of the contour generator, in drawing order.
enum class ContourGeneratorPhase : std::int32_t { Silhouette = 0, AttackedSquadrons = 1, FightUI = 2 };

// Marks that a contour phase has something to draw (a target line's markers for FightUI): it is
// registered with the contour generator for its phase while enabled.
class ContourGeneratorProducer : public Engine::ComponentOf<ContourGeneratorProducer> {
public:
    ContourGeneratorPhase phase = ContourGeneratorPhase::FightUI;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The phase it registered with, kept should `phase` change while it is enabled.
    ContourGeneratorPhase registeredPhase = ContourGeneratorPhase::FightUI;
    bool registered = false;
};

}  // namespace Velmora::Fight
