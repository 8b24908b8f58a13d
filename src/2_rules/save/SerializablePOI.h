/*
 * One point of interest as a flat record, with its shop, expedition and forge nested inside. Visit
 * passes each field by reference together with its JSON key, while SerializableRunStateLoader
 * finds the same keys with code of its own. A new field therefore needs a member and a line in
 * Visit here and a line in LoadSerializablePOIs, or it is written and then lost on load.
 */
#pragma once

#include "1_foundation/definitions/SerializableExpeditionModel.h"
#include "1_foundation/definitions/SerializableOmniForge.h"
#include "1_foundation/definitions/SerializableShop.h"
#include "1_foundation/tools/SerializableSeededRandomizer.h"

#include <optional>
#include <string>

namespace Velmora::Serialization::Navigation {

// The saved form of a point of interest inside the run document.
struct SerializablePOI {
    std::string name;
    Tools::SerializableSeededRandomizer randomizer;
    Tools::SerializableSeededRandomizer foregroundRandomizer;
    int eventType = 0;
    // No value and an empty text stay apart here: the loader falls back to no value, whereas a
    // missing name becomes an empty text.
    std::optional<std::string> eventId;
    bool eventWasDone = false;
    // Stored on its own and not worked out from the shop below; the loader reads the two under
    // separate keys.
    bool hasShop = false;
    std::optional<Exploration::SerializableShop> shop;
    int stellarAmbianceDefinitionIndex = -1;
    // Always written null; read and not used.
    std::optional<std::string> informationDescription;
    std::optional<std::string> typeDescription;
    int category = 0;
    bool threatIsPresent = false;
    bool threatWasOvercome = false;
    bool hasZavozadEvent = false;
    bool forceZavozadVisibility = false;
    bool forgeIsVisible = false;
    bool visited = false;
    int generationStatus = 0;
    // A null in the document loads as no expedition, without an error. When an object is there,
    // the loader also makes sure that its type is among its modifiers.
    std::optional<Expedition::SerializableExpeditionModel> expeditionModel;
    bool expeditionIsDone = false;
    bool hasExpedition = false;
    std::optional<Exploration::SerializableOmniForge> omniforge;
    int generatedFuel = -1;
    int fuelGeneratedByUpgrade = 0;
    std::optional<std::string> middleObjectPrefabDefId;
    std::optional<std::string> middleObjectPrefabDefId2;
    std::optional<std::string> foregroundItemPrefabDefId;
    bool fightDidOccurHere = false;
    bool foregroundBattleshipIsDamaged = false;

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("randomizer", randomizer);
        _v("foregroundRandomizer", foregroundRandomizer);
        _v("eventType", eventType);
        _v("eventId", eventId);
        _v("eventWasDone", eventWasDone);
        _v("hasShop", hasShop);
        _v("shop", shop);
        _v("stellarAmbianceDefinitionIndex", stellarAmbianceDefinitionIndex);
        _v("informationDescription", informationDescription);
        _v("typeDescription", typeDescription);
        _v("category", category);
        _v("threatIsPresent", threatIsPresent);
        _v("threatWasOvercome", threatWasOvercome);
        _v("hasZavozadEvent", hasZavozadEvent);
        _v("forceZavozadVisibility", forceZavozadVisibility);
        _v("forgeIsVisible", forgeIsVisible);
        _v("visited", visited);
        _v("generationStatus", generationStatus);
        _v("expeditionModel", expeditionModel);
        _v("expeditionIsDone", expeditionIsDone);
        _v("hasExpedition", hasExpedition);
        _v("omniforge", omniforge);
        _v("generatedFuel", generatedFuel);
        _v("fuelGeneratedByUpgrade", fuelGeneratedByUpgrade);
        _v("middleObjectPrefabDefId", middleObjectPrefabDefId);
        _v("middleObjectPrefabDefId2", middleObjectPrefabDefId2);
        _v("foregroundItemPrefabDefId", foregroundItemPrefabDefId);
        _v("fightDidOccurHere", fightDidOccurHere);
        _v("foregroundBattleshipIsDamaged", foregroundBattleshipIsDamaged);
    }
};

}  // namespace Velmora::Serialization::Navigation
