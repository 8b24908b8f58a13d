#pragma once

#include "7_shell/commandcenter/cutscenes/PropIntensity.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <array>
#include <string>

namespace Velmora::Cutscenes {

class RuriravBreedingPod;

// A machine of three pods whose colour replacements glow while their pod is on, all of it dimmed
// by `darken` (0 … 1) when it stands further back.
//
// Layout fields: "leftPod", "centerPod", "rightPod" (child paths of the pods),
// "leftPodColorReplacement", "centerPodColorReplacement", "rightPodColorReplacement" (child paths
// of the colour replacements), "darken" (0).
class RuriravBreedingMachine : public Engine::ComponentOf<RuriravBreedingMachine> {
public:
    std::string leftPod;
    std::string centerPod;
    std::string rightPod;
    std::string leftPodColorReplacement;
    std::string centerPodColorReplacement;
    std::string rightPodColorReplacement;
    float darken = 0.0f;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct PodLink {
        Engine::ObjectHandle<RuriravBreedingPod> pod;
        PropIntensity colorReplacement;
    };
    std::array<PodLink, 3> links;
};

}  // namespace Velmora::Cutscenes
