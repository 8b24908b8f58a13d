#pragma once

#include <string>
#include <vector>

namespace Velmora::Exploration {

// The shop and forge tuning record. The prices come with the shops; the sector map reads the
// forge placement, the forge's template and planet filter, and its stock by sector.
struct ShopConfiguration {
    int forgeDistMinFromEntrance = 3;
    int forgeSystemPoiCountMin = 2;
    int forgeSystemPoiCountMax = 2;
    std::string forgePlanetFilterId;
    std::string forgePrefabId;
    // Forge stock for sectors 1, 2, …; the last value serves later sectors (0 when empty).
    std::vector<int> forgeStockBySector;

    int ForgeDistMinFromEntrance() const { return forgeDistMinFromEntrance; }
    int ForgeSystemPoiCountMin() const { return forgeSystemPoiCountMin; }
    int ForgeSystemPoiCountMax() const { return forgeSystemPoiCountMax; }
    const std::string& ForgePlanetFilterId() const { return forgePlanetFilterId; }
    const std::string& ForgePrefabId() const { return forgePrefabId; }
    int GetForgeStock(int _sectorNumber) const {
        if (forgeStockBySector.empty()) return 0;
        const int index = _sectorNumber < 1 ? 0 : _sectorNumber - 1;
        return forgeStockBySector[static_cast<std::size_t>(
            index < static_cast<int>(forgeStockBySector.size()) ? index
                                                                : static_cast<int>(forgeStockBySector.size()) - 1)];
    }

    template <class V>
    void Visit(V& _v) {
        _v("forgeDistMinFromEntrance", forgeDistMinFromEntrance);
        _v("forgeSystemPoiCountMin", forgeSystemPoiCountMin);
        _v("forgeSystemPoiCountMax", forgeSystemPoiCountMax);
        _v("forgePlanetFilterId", forgePlanetFilterId);
        _v("forgePrefabId", forgePrefabId);
        _v("forgeStockBySector", forgeStockBySector);
    }
};

}  // namespace Velmora::Exploration
