#include "expedition/ExpeditionModel.h"

namespace Velmora::Expedition {

ExpeditionModel::ExpeditionModel(int _minRequiredCommandos, Tools::SeededRandomizer _randomizer,
                                 std::string _mainArtefactModifierKey, int _forcedArtefactCount)
    : minRequiredCommandos(_minRequiredCommandos),
      randomizer(std::move(_randomizer)),
      mainArtefactModifierKey(std::move(_mainArtefactModifierKey)),
      forcedArtefactCount(_forcedArtefactCount) {}

SerializableExpeditionModel ExpeditionModel::ToSerializableData() const {
    return {minRequiredCommandos, mainArtefactModifierKey, forcedArtefactCount,
            randomizer.ToSerializableData()};
}

ExpeditionModel ExpeditionModel::CreateFromData(const SerializableExpeditionModel& _record) {
    return ExpeditionModel(_record.minRequiredCommandos, _record.randomizer.ToSeededRandomizer(),
                           _record.mainArtefactModifierKey, _record.forcedArtefactCount);
}

}  // namespace Velmora::Expedition
