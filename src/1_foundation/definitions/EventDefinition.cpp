/*
 * Answers questions about an event from its tags: what kind it is, which scenery surrounds it and
 * whether it could finish off the player's ship. Scenery goes from tag value to prefixed id to a
 * lookup in the prefab database or the system ambiance, with a randomizer passed in for the
 * choices. Nothing is cached, so each call reads the tags again and a repeated draw may give
 * another result. The hull check also depends on the current run.
 */
#include "1_foundation/definitions/EventDefinition.h"

#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/PicturePaths.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <span>

namespace Velmora::Events {

// The inherited overload, kept visible by the using declaration, sets only id and tags and leaves
// the dialog localizer id untouched.
void EventDefinition::Init(std::string _id, Tools::TagsList _tags, std::string _dialogLocalizerId) {
    GenericDefinition::Init(std::move(_id), std::move(_tags));
    dialogLocalizerId = std::move(_dialogLocalizerId);
}

bool EventDefinition::IsQuest() const {
    return HasTag(Tools::Tag(EventDatabase::TAG_IS_QUEST));
}
bool EventDefinition::HasStoryTag() const {
    return HasTag(Tools::Tag(EventDatabase::TAG_STORY));
}
bool EventDefinition::IsBossEvent() const {
    return HasTag(Tools::Tag(EventDatabase::TAG_BOSS));
}

// A missing tag becomes an empty string, which the scenery lookups below treat as "no object
// here".
std::string EventDefinition::TagValue(std::string_view _tagId) const {
    return GetTagValue(Tools::Tag(_tagId)).value_or(std::string());
}

std::string EventDefinition::RawForegroundContext() const {
    return TagValue(EventDatabase::TAG_FOREGROUND);
}

bool EventDefinition::NeedDamagedBattleship() const {
    const std::string value = RawForegroundContext();
    // Both pieces are required: "battleship-church-damaged" qualifies, while
    // "civilianship-damaged" does not and keeps its ending as part of its prefab name.
    return value.find(EventDatabase::TAG_BATTLESHIP) != std::string::npos &&
           value.find(EventDatabase::DAMAGED_SUFFIX) != std::string::npos;
}

std::string EventDefinition::CleanedForegroundContext() const {
    std::string value = RawForegroundContext();
    if (!NeedDamagedBattleship()) return value;
    // Removes every occurrence, resuming at the place of the last cut. In
    // "battleship-pirate-damaged" the ending is found at 17 and eight characters go, leaving
    // "battleship-pirate".
    for (std::size_t at = value.find(EventDatabase::DAMAGED_SUFFIX); at != std::string::npos;
         at = value.find(EventDatabase::DAMAGED_SUFFIX, at)) {
        value.erase(at, EventDatabase::DAMAGED_SUFFIX.size());
    }
    return value;
}

std::string EventDefinition::FortressPicture() const {
    return PicturePaths::Fortress(TagValue(EventDatabase::TAG_FORTRESS));
}

bool EventDefinition::ForceNothingAtForeground() const {
    return HasTag(Tools::Tag(EventDatabase::TAG_FOREGROUND_NOTHING));
}
bool EventDefinition::ForceNothingAtMiddleGround() const {
    return HasTag(Tools::Tag(EventDatabase::TAG_MIDDLEGROUND_NOTHING));
}
bool EventDefinition::ForceNothingAtBackground() const {
    return HasTag(Tools::Tag(EventDatabase::TAG_BACKGROUND_NOTHING));
}

std::string EventDefinition::ForegroundTagValueToPrefabId(std::string_view _tagValue) {
    return "foreground-" + std::string(_tagValue);
}

std::string EventDefinition::MiddlegroundTagValueToFilterId(std::string_view _tagValue) {
    return "middleground-" + std::string(_tagValue);
}

std::string EventDefinition::BackgroundTagValueToFilterId(std::string_view _tagValue) {
    return "background-" + std::string(_tagValue);
}

const PrefabDefinition* EventDefinition::GetSpaceFrontObjectPrefab(
    Tools::SeededRandomizer& _randomizer) const {
    const std::string raw = RawForegroundContext();
    // Returns before the randomizer is touched, so an event without a foreground ship uses up no
    // draw.
    if (raw.empty() || raw == EventDatabase::TAG_VALUE_FOREGROUND_NOTHING ||
        raw == EventDatabase::TAG_VALUE_FOREGROUND_HIDDEN) {
        return nullptr;
    }
    std::string value;
    // Compares the raw value, so only an exact "battleship-any" draws. A named ship leaves the
    // randomizer alone.
    if (raw == EventDatabase::TAG_VALUE_FOREGROUND_BATTLESHIP_ANY) {
        value =
            std::string(_randomizer.PickFrom(std::span(EventDatabase::TAG_VALUES_FOREGROUND_BATTLESHIP_ANY)));
    } else {
        value = CleanedForegroundContext();
    }
    // The damaged state is lost from the id here; a caller that needs it must ask
    // NeedDamagedBattleship.
    std::string prefabId = ForegroundTagValueToPrefabId(value);
    if (!GameConfig::DefinitionExists(DatabaseType::Prefabs, prefabId)) {
        Engine::PlatformLog::Assert("Space foreground item not found in prefab: " + prefabId);
        prefabId = ForegroundTagValueToPrefabId(EventDatabase::TAG_VALUE_FOREGROUND_BATTLESHIP_SCRAPPER);
    }
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, prefabId);
}

const PrefabDefinition* EventDefinition::GetSpaceMiddleObjectPrefab(
    Tools::SeededRandomizer& _randomizer) const {
    const std::string value = TagValue(EventDatabase::TAG_MIDDLEGROUND);
    if (value.empty() || value == EventDatabase::TAG_VALUE_MIDDLEGROUND_NOTHING ||
        value == EventDatabase::TAG_VALUE_MIDDLEGROUND_HIDDEN) {
        return nullptr;
    }
    // The value is used as it stands, with no replacement prefab: "beacon-damaged" asks for
    // "middleground-beacon-damaged".
    return GameConfig::GetDefinitionFromFilterId<PrefabDefinition>(
        DatabaseType::Prefabs, MiddlegroundTagValueToFilterId(value), _randomizer);
}

const Space::SunAmbianceDefinition* EventDefinition::GetSunAmbianceDefinition(
    Tools::SeededRandomizer& _randomizer, const Space::SystemAmbianceDefinition* _systemAmbiance) const {
    const std::string value = TagValue(EventDatabase::TAG_BACKGROUND);
    // Sun and planet are both looked up from the same "background" value, each among its own kind
    // of definition.
    if (value.empty() || value == EventDatabase::TAG_VALUE_BACKGROUND_NOTHING || _systemAmbiance == nullptr)
        return nullptr;
    return _systemAmbiance->GetSunDefinitionFromFilterId(BackgroundTagValueToFilterId(value), _randomizer);
}

const Space::StellarObjectAmbianceDefinition* EventDefinition::GetPlanetAmbianceDefinition(
    Tools::SeededRandomizer& _randomizer, const Space::SystemAmbianceDefinition* _systemAmbiance) const {
    const std::string value = TagValue(EventDatabase::TAG_BACKGROUND);
    if (value.empty() || value == EventDatabase::TAG_VALUE_BACKGROUND_NOTHING || _systemAmbiance == nullptr)
        return nullptr;
    const auto* planet =
        _systemAmbiance->GetPlanetDefinitionFromFilterId(BackgroundTagValueToFilterId(value), _randomizer);
    // The report does not replace the result: null is still returned, so callers must cope with
    // having no planet.
    if (planet == nullptr)
        Engine::PlatformLog::Assert("Unable to find planet ambiance definition for event " + Id());
    return planet;
}

bool EventDefinition::CanKillPlayer() const {
    const Outcomes::IOutcomeRun* run = Outcomes::OutcomeRun::Get();
    if (run == nullptr) return false;
    // A loss is recognised under two spellings; for "s" they are "outcome-id=lose-hull-s" and
    // "condition=resources-lose-hull-s".
    auto losesHull = [&](std::string_view _size) {
        const std::string suffix = "lose-hull-" + std::string(_size);
        return HasTag(Tools::Tag("outcome-id=" + suffix)) ||
               HasTag(Tools::Tag("condition=resources-" + suffix));
    };
    // Turns a zero-based index into a count, which relies on intact parts coming before broken
    // ones: a last intact index of 1 means 2 parts.
    const int intact = run->GetLastNonBrokenHullPartIndex() + 1;
    // Each size has its own limit. With 2 parts intact, a small loss alone gives false, while a
    // medium or large one gives true.
    return (losesHull("s") && intact <= 1) || (losesHull("m") && intact <= 2) ||
           (losesHull("l") && intact <= 3);
}

const Dialogs::DialogDefinition* EventDefinition::GetLocalizedDialog(
    Tools::SupportedLanguages _requiredLocale) const {
    (void)_requiredLocale;
    // Passes the event's own id along with the localizer id, so both must be set by Init before a
    // dialog is requested.
    return Dialogs::DialogDatabase::GetRealDialog(dialogLocalizerId, Id());
}

}  // namespace Velmora::Events
