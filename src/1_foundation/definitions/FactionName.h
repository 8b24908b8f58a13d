#pragma once

namespace Velmora {

// The factions of the galaxy. The value names, lower case, are also their text form in tags
// ("faction=pirate"), colour names and parsing.
enum class FactionName : int {
    church = 0,
    houseas = 1,
    housekb = 2,
    pirate = 3,
    scrapper = 4,
    empire = 5,
    pragmah = 6,
    phalanx = 7,
};

}  // namespace Velmora
