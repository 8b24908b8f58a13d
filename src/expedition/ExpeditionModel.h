#pragma once

#include "tools/SeededRandomizer.h"
#include "tools/SerializableSeededRandomizer.h"

#include <string>

namespace Velmora::Expedition {

// The saved form of an expedition.
struct SerializableExpeditionModel {
    int minRequiredCommandos = 0;
    std::string mainArtefactModifierKey;
    int forcedArtefactCount = -1;
    Tools::SerializableSeededRandomizer randomizer;

    template <class V>
    void Visit(V& _v) {
        _v("minRequiredCommandos", minRequiredCommandos);
        _v("mainArtefactModifierKey", mainArtefactModifierKey);
        _v("forcedArtefactCount", forcedArtefactCount);
        _v("randomizer", randomizer);
    }
    bool operator==(const SerializableExpeditionModel& _other) const {
        return minRequiredCommandos == _other.minRequiredCommandos &&
               mainArtefactModifierKey == _other.mainArtefactModifierKey &&
               forcedArtefactCount == _other.forcedArtefactCount &&
               randomizer.seed == _other.randomizer.seed &&
               randomizer.generationCount == _other.randomizer.generationCount;
    }
};

// An expedition offered at a planet: its type (the key of its main artefact modifier), the
// commandos it needs and the randomizer its steps are drawn from. The steps and their resolution
// come with the expedition screen.
class ExpeditionModel {
public:
    ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                    std::string _mainArtefactModifierKey, int _forcedArtefactCount);

    const std::string& MainArtefactModifierKey() const { return mainArtefactModifierKey; }
    int GetMinCommandos() const { return minRequiredCommandos; }
    const Tools::SeededRandomizer& Randomizer() const { return randomizer; }
    SerializableExpeditionModel ToSerializableData() const;
    static ExpeditionModel CreateFromData(const SerializableExpeditionModel& _record);

private:
    int minRequiredCommandos = 0;
    Tools::SeededRandomizer randomizer;
    std::string mainArtefactModifierKey;
    int forcedArtefactCount = -1;
};

}  // namespace Velmora::Expedition
