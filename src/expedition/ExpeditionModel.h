#pragma once

#include "definitions/OfficerSkill.h"
#include "tools/SeededRandomizer.h"
#include "tools/SerializableSeededRandomizer.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Expedition {

// The saved form of an expedition: its type (the main artefact modifier's key), its random source
// (saved fresh: the expedition draws again from the start when restored), its modifier keys and
// the officer skills bought for it, as skill numbers.
struct SerializableExpeditionModel {
    std::optional<std::string> expeditionType;
    Tools::SerializableSeededRandomizer randomizer;
    std::vector<std::string> expeditionModifiers;
    std::vector<int> skillsBought;

    template <class V>
    void Visit(V& _v) {
        _v("expeditionType", expeditionType);
        _v("randomizer", randomizer);
        _v("expeditionModifiers", expeditionModifiers);
        _v("skillsBought", skillsBought);
    }
    bool operator==(const SerializableExpeditionModel& _other) const {
        return expeditionType == _other.expeditionType && randomizer.seed == _other.randomizer.seed &&
               randomizer.generationCount == _other.randomizer.generationCount &&
               expeditionModifiers == _other.expeditionModifiers && skillsBought == _other.skillsBought;
    }
};

// An expedition offered at a planet: its type (the key of its main artefact modifier), the
// commandos it needs, its modifier keys (the main artefact first), the officer skills bought for
// it and the randomizer its steps are drawn from. The steps and their resolution come with the
// expedition screen.
class ExpeditionModel {
public:
    // A new expedition; its modifiers are its main artefact.
    ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                    std::string _mainArtefactModifierKey, int _forcedArtefactCount);
    // A restored expedition with its saved modifiers and bought skills.
    ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                    std::string _mainArtefactModifierKey, std::vector<std::string> _modifierKeys,
                    std::vector<OfficerSkill> _skillsBought);

    const std::string& MainArtefactModifierKey() const { return mainArtefactModifierKey; }
    int GetMinCommandos() const { return minRequiredCommandos; }
    const Tools::SeededRandomizer& Randomizer() const { return randomizer; }
    const std::vector<std::string>& ModifierKeys() const { return modifierKeys; }
    const std::vector<OfficerSkill>& SkillsBought() const { return skillsBought; }
    SerializableExpeditionModel ToSerializableData() const;
    // The saved model does not keep the team size: `_minRequiredCommandos` comes from the tuning.
    static ExpeditionModel CreateFromData(const SerializableExpeditionModel& _record,
                                          int _minRequiredCommandos);

private:
    int minRequiredCommandos = 0;
    Tools::SeededRandomizer randomizer;
    std::string mainArtefactModifierKey;
    int forcedArtefactCount = -1;
    std::vector<std::string> modifierKeys;
    std::vector<OfficerSkill> skillsBought;
};

}  // namespace Velmora::Expedition
