/*
 * Creates expeditions, either new or from a saved record, and writes them back to such a record.
 * Both directions reset the randomizer's generation count, so a restored expedition draws from the
 * start of its seed.
 */
#include "expedition/ExpeditionModel.h"

#include <utility>

namespace Velmora::Expedition {

// `modifierKeys` copies the member and not the parameter, which has been moved from by then. This
// relies on `mainArtefactModifierKey` being declared before `modifierKeys` in the class.
ExpeditionModel::ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                                 std::string _mainArtefactModifierKey, int _forcedArtefactCount)
    : minRequiredCommandos(_minRequiredCommandos),
      randomizer(std::move(_randomizer)),
      mainArtefactModifierKey(std::move(_mainArtefactModifierKey)),
      forcedArtefactCount(_forcedArtefactCount),
      modifierKeys{mainArtefactModifierKey} {}

// `forcedArtefactCount` is not part of the record and keeps its default of -1 here.
ExpeditionModel::ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                                 std::string _mainArtefactModifierKey, std::vector<std::string> _modifierKeys,
                                 std::vector<OfficerSkill> _skillsBought)
    : minRequiredCommandos(_minRequiredCommandos),
      randomizer(std::move(_randomizer)),
      mainArtefactModifierKey(std::move(_mainArtefactModifierKey)),
      modifierKeys(std::move(_modifierKeys)),
      skillsBought(std::move(_skillsBought)) {}

SerializableExpeditionModel ExpeditionModel::ToSerializableData() const {
    SerializableExpeditionModel record;
    record.expeditionType = mainArtefactModifierKey;
    record.randomizer = randomizer.ToSerializableData();
    record.randomizer.generationCount = 0;
    record.expeditionModifiers = modifierKeys;
    // Skills are saved by enum value, so renumbering OfficerSkill would change what existing saves
    // mean.
    for (OfficerSkill skill : skillsBought) record.skillsBought.push_back(static_cast<int>(skill));
    return record;
}

// A record without a type gets an empty main key. The modifier list is taken as saved, without
// adding the main key to it.
ExpeditionModel ExpeditionModel::CreateFromData(const SerializableExpeditionModel& _record,
                                                int _minRequiredCommandos) {
    Tools::SerializableSeededRandomizer fresh = _record.randomizer;
    fresh.generationCount = 0;
    std::vector<OfficerSkill> skills;
    for (int skill : _record.skillsBought) skills.push_back(static_cast<OfficerSkill>(skill));
    return ExpeditionModel(_minRequiredCommandos, fresh.ToSeededRandomizer(),
                           _record.expeditionType.value_or(""), _record.expeditionModifiers,
                           std::move(skills));
}

}  // namespace Velmora::Expedition
