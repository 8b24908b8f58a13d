/*
 * Keeps one resource path for each definitions database plus one for the price list, all empty
 * until filled, and walks them as name and string pairs through a visitor. The struct only carries
 * the strings; it opens nothing and checks nothing.
 */
#pragma once

#include <string>

namespace Velmora {

// Where the configuration root finds each database: resource paths of the database files, by the
// field names of the definitions record ("definitions/Squadrons").
struct DefinitionsAssets {
    std::string battleships;
    std::string battleshipWeapons;
    std::string dialogs;
    std::string events;
    std::string tagFilters;
    std::string fightConfigurations;
    std::string officers;
    std::string outcomes;
    std::string prefabs;
    std::string squadrons;
    std::string systemAmbiances;
    std::string aiConfigs;
    std::string shops;
    std::string battlegrounds;
    std::string environments;
    std::string auxiliarySystems;
    std::string expeditionModifiers;
    std::string bossSuperPower;
    std::string achievements;
    std::string battleshipCosmetics;
    // Kept apart from the database paths because Definitions holds the price list in its own
    // field, set by SetPriceList, not in the array indexed by DatabaseType.
    std::string priceList;

    // Strings go to the visitor by reference, so one walk can serve reading and filling. A field
    // left out here stays invisible to visitors.
    template <class V>
    void Visit(V& _v) {
        _v("battleships", battleships);
        _v("battleshipWeapons", battleshipWeapons);
        _v("dialogs", dialogs);
        _v("events", events);
        _v("tagFilters", tagFilters);
        _v("fightConfigurations", fightConfigurations);
        _v("officers", officers);
        _v("outcomes", outcomes);
        _v("prefabs", prefabs);
        _v("squadrons", squadrons);
        _v("systemAmbiances", systemAmbiances);
        _v("aiConfigs", aiConfigs);
        _v("shops", shops);
        _v("battlegrounds", battlegrounds);
        _v("environments", environments);
        _v("auxiliarySystems", auxiliarySystems);
        _v("expeditionModifiers", expeditionModifiers);
        _v("bossSuperPower", bossSuperPower);
        _v("achievements", achievements);
        _v("battleshipCosmetics", battleshipCosmetics);
        _v("priceList", priceList);
    }
};

}  // namespace Velmora
