#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Expedition {

class ExpeditionSituation;

// What the expedition team has collected so far: artefacts and predicaments met out of their
// totals, the scrap and the fuel found, and the two artefact slots (name and colour).
class ExpeditionCollectedReward : public Engine::ComponentOf<ExpeditionCollectedReward> {
public:
    struct ArtefactSlot {
        std::string sprite;  // empty while the slot is free
        std::string name;
        Engine::Color color;
    };

    ExpeditionCollectedReward() = default;
    ExpeditionCollectedReward(const ExpeditionCollectedReward& _other) : ComponentOf(_other) {}

    void Init(int _artefactCount, int _predicamentCount);
    void UpdateWith(const ExpeditionSituation& _situation);
    void SetArtefactData(const std::string& _sprite, const std::string& _name, Engine::Color _color);
    void Refresh();

    int ArtefactCount() const { return artefactCount; }
    int PredicamentCount() const { return predicamentCount; }
    int ScrapCount() const { return scrapCount; }
    int FuelCount() const { return fuelCount; }
    bool PredicamentRowShown() const { return totalPredicamentCount != 0; }
    bool SecondArtefactRowShown() const { return totalArtefactCount > 1; }
    const std::string& PredicamentText() const { return predicamentText; }
    const std::string& ArtefactText() const { return artefactText; }
    const ArtefactSlot& Slot(int _index) const { return _index == 0 ? artefact1 : artefact2; }

private:
    int totalArtefactCount = 0, totalPredicamentCount = 0;
    int artefactCount = 0, predicamentCount = 0, scrapCount = 0, fuelCount = 0;
    ArtefactSlot artefact1, artefact2;
    std::string predicamentText, artefactText;
};

}  // namespace Velmora::Expedition
