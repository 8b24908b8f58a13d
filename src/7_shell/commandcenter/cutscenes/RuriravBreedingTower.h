#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Cutscenes {

class RuriravBreedingPod;

// The breeding tower of Rurirav: its direct children hold its pods, in order, the lowest ones the
// youngest. A tenth of the pods (`offCrystalsRatio`) are switched off at random on each play.
//
// Layout fields: "agingStartValue" (0), "offCrystalsRatio" (0.1).
class RuriravBreedingTower : public Engine::ComponentOf<RuriravBreedingTower> {
public:
    float agingStartValue = 0.0f;
    float offCrystalsRatio = 0.1f;

    float AgingStartValue() const { return agingStartValue; }
    float OffCrystalsRatio() const { return offCrystalsRatio; }

    // The index among the tower's children of the child that holds the pod.
    int GetBreedingPodIndexInTower(const RuriravBreedingPod& _pod) const;
    // How old the pod at that index looks, from `agingStartValue` upwards. A tower with fewer than
    // two children cannot spread its pods' ages: it reports so and ages them at the start value.
    float AgingValueAt(int _podIndex) const;

    void Read(Engine::FieldReader& _fields) override;
};

}  // namespace Velmora::Cutscenes
