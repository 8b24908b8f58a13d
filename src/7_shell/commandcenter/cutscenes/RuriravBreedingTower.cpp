/*
 * Turns a pod's place in the tower into an age: the index found by climbing the object tree feeds
 * a linear spread over the tower's child count.
 */
#include "7_shell/commandcenter/cutscenes/RuriravBreedingTower.h"

#include "7_shell/commandcenter/cutscenes/RuriravBreedingPod.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Cutscenes {

void RuriravBreedingTower::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("agingStartValue", agingStartValue);
    _fields.Read("offCrystalsRatio", offCrystalsRatio);
}

int RuriravBreedingTower::GetBreedingPodIndexInTower(const RuriravBreedingPod& _pod) const {
    const Engine::GameObject* tower = &gameObject();
    const Engine::GameObject* holder = &_pod.gameObject();
    while (holder->Parent() != nullptr && holder->Parent() != tower) holder = holder->Parent();
    return static_cast<int>(holder->SiblingIndex());
}

float RuriravBreedingTower::AgingValueAt(int _podIndex) const {
    const int count = static_cast<int>(gameObject().ChildCount());
    if (count < 2) {
        Engine::PlatformLog::Assert("The breeding tower \"" + gameObject().Name() +
                                    "\" needs at least two pods to spread their ages");
        return agingStartValue;
    }
    // With start 0 and 11 children a step is 0.1, so index 0 already gives 0.1.
    return agingStartValue +
           (1.0f - agingStartValue) / static_cast<float>(count - 1) * static_cast<float>(_podIndex + 1);
}

}  // namespace Velmora::Cutscenes
