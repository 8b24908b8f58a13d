/*
 * Keeps one entry per distinct tag, compared case-sensitively, and renews its time at each
 * sighting.
 */
#include "1_foundation/tools/LoggerConfig.h"

namespace Velmora::Tools {

LoggerConfig::TagOccurence::TagOccurence(std::string _tag)
    : tag(std::move(_tag)), lastOccured(Engine::DateTime::Now()) {}

void LoggerConfig::TagOccurence::Occured() {
    lastOccured = Engine::DateTime::Now();
}

void LoggerConfig::EncounterTags(std::span<const std::string> _tags) {
    for (const auto& tag : _tags) EncounterTag(tag);
}

void LoggerConfig::EncounterTag(std::string_view _tag) {
    const auto found = encounteredTags.find(std::string(_tag));
    if (found != encounteredTags.end()) {
        found->second.Occured();
        return;
    }
    // The constructor already stamps the current time, so a new tag needs no call to Occured.
    encounteredTags.emplace(std::string(_tag), TagOccurence(std::string(_tag)));
}

}  // namespace Velmora::Tools
