#pragma once

#include <string>
#include <vector>

namespace Velmora {
class Configuration;
}

namespace Velmora::Navigation::TestSupport {

// Checks the events of a configuration against the run that picks them, with that configuration
// installed as the game's: every event the run picks by filter (all but story events and those the
// tuning names) is kept by some filter the points of interest build (the fallbacks serve only when
// these fail, which the next rule rules out); every filter
// they build for the factions a run draws keeps an event, so no pick falls back; an event whose
// dialog takes hull carries the tag the low-hull clauses exclude; and every template and scenery
// filter an event names exists. Each problem names its file and position
// ("definitions/Events.json: entries[3].tags: ..."). It registers a navigation context of its own
// while it builds the filters.
class EventContentCheck {
public:
    static std::vector<std::string> Run(const Configuration& _configuration);
};

}  // namespace Velmora::Navigation::TestSupport
