#pragma once

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "2_rules/save/SerializableNavigationModel.h"
#include "2_rules/save/SerializableOfficerState.h"
#include "2_rules/save/SerializableSquadronState.h"
#include "2_rules/save/SerializableWeaponState.h"

#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/SerializableUpgradeState.h"
#include "1_foundation/tools/SerializableSeededRandomizer.h"
#include "2_rules/save/SerializableAuxSysState.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Serialization {

class SerializableRunStateLoader;

// The run document: the run in progress, the player's resources, position and battleship, and the
// current sector's star map. The run state and the player state fill it for a save (also kept in
// memory as the snapshot taken before a fight) and rebuild themselves from it on load. Fields are
// written in the order declared here, each under its own name.
class SerializableRunState : public Core::AbstractSerializableSaveData {
public:
    static constexpr const char* CURRENT_VERSION = "3.0.1";
    static constexpr const char* ERROR_FILE_NAME = "runstate_errors.txt";

    // A live document at the current version, without a reader.
    SerializableRunState();
    // A document read from a file whose version was `_promotedVersion`.
    SerializableRunState(std::string _promotedVersion, Core::AbstractSerializableStateLoader* _loader);
    SerializableRunState(std::string _version, std::string _promotedVersion,
                         Core::AbstractSerializableStateLoader* _loader);

    // Parses, promotes to the current version and reads the text. Malformed JSON and a missing or
    // broken "saveVersion" throw; a document whose promotion failed comes back unread (condition
    // Empty); only a document whose condition is Complete counts as loaded.
    static std::unique_ptr<SerializableRunState> DeserializeFromJson(std::string_view _json);

    std::string ErrorFileName() const override { return ERROR_FILE_NAME; }

    bool battleshipHasVanguard = false;
    Tools::SerializableSeededRandomizer runRandomizer;
    Tools::SerializableSeededRandomizer sectorRandomizer;
    int sectorNumber = 0;
    Navigation::SerializableNavigationModel sectorNavigationModel;
    int alertChangesRegistered = 0;
    int eventCountSinceLastNegativeEvent = 0;
    int anomalyEventCountSinceLastNegativeEvent = 0;
    int elligibleEventBeforeInvisibility = 0;
    // Negative when the player is in no system.
    int currentSystemIndex = 0;
    int currentPOIIndex = 0;
    std::optional<std::string> existingOfficerFilter;
    int tier2OfficerGotCount = 0;
    Velmora::Difficulty difficulty = Velmora::Difficulty::Normal;
    int chapterNumber = 1;
    std::optional<std::string> battleshipId;
    std::vector<SerializableSquadronState> squadrons;
    std::vector<SerializableWeaponState> weapons;
    std::vector<Core::SerializableOfficerState> officers;
    SerializableUpgradeState upgrades{std::vector<SerializableUpgradeItemState>{}};
    std::vector<PlayerStatus::SerializableAuxSysState> auxiliarySystems;
    std::optional<PlayerStatus::SerializableAuxSysState> mutator;
    std::vector<std::string> questsInProgress;
    std::vector<std::string> lastShopsSeen;
    bool docksInitialized = false;
    bool hasUpgradedFuel = false;
    int totalSectorDifferentPoiVisited = 0;
    int fuelAmount = 0;
    int scrapAmount = 0;
    int commandoAmount = 0;
    int hullBarLost = 0;
    int fightWonCount = 0;
    int inhibitedFightLeft = 0;
    bool hasSeenNewFactionEvent = false;
    // The run's number among the profile's runs (0: a run saved before runs were numbered).
    int runNumber = 0;
    // The bridge glass broke in this run (a run saved before it was kept reads as whole).
    bool commandCenterBroken = false;

    // The fields above in declaration order, under their JSON keys.
    template <class V>
    void VisitFields(V& _v) {
        _v("battleshipHasVanguard", battleshipHasVanguard);
        _v("runRandomizer", runRandomizer);
        _v("sectorRandomizer", sectorRandomizer);
        _v("sectorNumber", sectorNumber);
        _v("sectorNavigationModel", sectorNavigationModel);
        _v("alertChangesRegistered", alertChangesRegistered);
        _v("eventCountSinceLastNegativeEvent", eventCountSinceLastNegativeEvent);
        _v("anomalyEventCountSinceLastNegativeEvent", anomalyEventCountSinceLastNegativeEvent);
        _v("elligibleEventBeforeInvisibility", elligibleEventBeforeInvisibility);
        _v("currentSystemIndex", currentSystemIndex);
        _v("currentPOIIndex", currentPOIIndex);
        _v("existingOfficerFilter", existingOfficerFilter);
        _v("tier2OfficerGotCount", tier2OfficerGotCount);
        _v("difficulty", difficulty);
        _v("chapterNumber", chapterNumber);
        _v("battleshipId", battleshipId);
        _v("squadrons", squadrons);
        _v("weapons", weapons);
        _v("officers", officers);
        _v("upgrades", upgrades);
        _v("auxiliarySystems", auxiliarySystems);
        _v("mutator", mutator);
        _v("questsInProgress", questsInProgress);
        _v("lastShopsSeen", lastShopsSeen);
        _v("docksInitialized", docksInitialized);
        _v("hasUpgradedFuel", hasUpgradedFuel);
        _v("totalSectorDifferentPoiVisited", totalSectorDifferentPoiVisited);
        _v("fuelAmount", fuelAmount);
        _v("scrapAmount", scrapAmount);
        _v("commandoAmount", commandoAmount);
        _v("hullBarLost", hullBarLost);
        _v("fightWonCount", fightWonCount);
        _v("inhibitedFightLeft", inhibitedFightLeft);
        _v("hasSeenNewFactionEvent", hasSeenNewFactionEvent);
        _v("runNumber", runNumber);
        _v("commandCenterBroken", commandCenterBroken);
    }

protected:
    void WriteFields(Engine::Json& _json) const override;
};

}  // namespace Velmora::Serialization
