#pragma once

#include <array>
#include <string_view>

namespace Velmora::Core {

// The unlock keys of the officers a profile can unlock, in the order the profile's special
// officers keep. The profile and its version promotion read this one list.
inline constexpr std::array<std::string_view, 17> UNLOCKABLE_OFFICERS = {"officer-akibara-impersonator",
                                                                         "officer-akibara-theKid",
                                                                         "officer-church-evangelist",
                                                                         "officer-church-inquisitor",
                                                                         "officer-empire-ace-pilot",
                                                                         "officer-empire-techSpecialist",
                                                                         "officer-kosh-mechSoldier",
                                                                         "officer-kosh-techMed",
                                                                         "officer-pirate-anonymous",
                                                                         "officer-pirate-smuggler",
                                                                         "officer-scraper-crazy-mac-giver",
                                                                         "officer-scraper-weasel",
                                                                         "officer-special-maximus-akai",
                                                                         "officer-pragmah-executionner",
                                                                         "officer-pragmah-extractor",
                                                                         "officer-phalanx-blade",
                                                                         "officer-phalanx-ghost"};

}  // namespace Velmora::Core
