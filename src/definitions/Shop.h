#pragma once

#include "definitions/GenericDefinition.h"
#include "tools/SeededRandomizer.h"

#include <memory>
#include <string>

namespace Velmora {

class PrefabDefinition;

namespace Exploration {
struct SerializableShop;
}

// A shop's offer; the definitions record also holds one as the price list. Each point of interest
// that holds a shop keeps its own copy (Copy), which remembers the definition it came from and
// whether it stands in a suspicious system. The offer's items come with the shops; until then a
// copy's content counts as generated once GenerateContent has run.
class Shop : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "Shop"; }

    // The shop's kind: its tag "type" ("ArmyDepot", "SlavePost", "Mecano", "SectorEntranceShop").
    std::string Type() const;
    const std::string& PrefabId() const { return prefabId; }
    // A point of interest's own copy of a definition.
    static std::shared_ptr<Shop> Copy(const Shop& _definition);
    const Shop* OriginalDefinition() const { return originalDefinition; }
    bool IsInSuspiciousSystem() const { return inSuspiciousSystem; }
    void SetInSuspiciousSystem() { inSuspiciousSystem = true; }
    void GenerateContent(Tools::SeededRandomizer& _randomizer, int _numberOfGenerationTry);
    bool ContentIsFullyGenerated() const { return contentGenerated; }
    // The scene-object template whose id is the shop's template id, or none.
    const PrefabDefinition* PickMiddleObjectPrefab() const;
    Exploration::SerializableShop ToSerializableData() const;
    // A copy of the saved shop's definition; none when the Shops database lacks it.
    static std::shared_ptr<Shop> CreateFromData(const Exploration::SerializableShop& _record,
                                                bool _battleshipHasVanguard);

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("prefabId", prefabId);
    }

private:
    std::string prefabId;
    const Shop* originalDefinition = nullptr;
    bool inSuspiciousSystem = false;
    bool contentGenerated = false;
};

}  // namespace Velmora
