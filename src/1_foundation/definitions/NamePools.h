/*
 * Keeps the name generator's word lists as plain vectors and gives each one a text name in two
 * further places, the table of expected sizes and the visitor walk. A visitor handed to Visit
 * receives each name with a mutable reference to its vector, so the same walk can serve for
 * filling the pools or for reading them. The vectors start out empty and Visit does no checking of
 * its own, so sizes can only be compared with the table once filling is done. Member, table row
 * and visitor call are matched by spelling alone; the compiler does not notice when they drift
 * apart.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {

// The word pools of the name generator, read from "definitions/NamePools". Each entry is the last
// part of a text key. The number of entries of each pool is fixed, since seeded picks draw by
// position and saved runs replay them: `expectedCounts` lists them, and the loader reports a pool
// of another size.
struct NamePools {
    // Order matters as much as size in these vectors. Swapping two entries keeps the count at 107,
    // so a size check still passes, yet a seeded pick that lands on either position now yields a
    // different word.
    std::vector<std::string> femalePersonFirstName;
    std::vector<std::string> malePersonFirstName;
    std::vector<std::string> personLastName;
    // Kept apart from personLastName with its own nine entries, so a position drawn for one of the
    // two pools has no meaning in the other.
    std::vector<std::string> personLastNameThatShouldBeGenderized;
    std::vector<std::string> scrapperFirstNameRoot;
    std::vector<std::string> scrapperMaleFirstNamePreGenerated;
    std::vector<std::string> scrapperFemaleFirstNamePreGenerated;
    std::vector<std::string> churchMaleOnlyName;
    std::vector<std::string> churchFemaleOnlyName;
    std::vector<std::string> churchDefaultTitle;
    std::vector<std::string> houseasFemaleFirstName;
    std::vector<std::string> houseasMaleFirstName;
    std::vector<std::string> houseasLastName;
    std::vector<std::string> housekbFemaleFirstName;
    std::vector<std::string> housekbMaleFirstName;
    std::vector<std::string> housekbLastName;
    std::vector<std::string> phalanxMaleOnlyName;
    std::vector<std::string> phalanxFemaleOnlyName;
    std::vector<std::string> zavozadFemaleOnlyName;
    std::vector<std::string> zavozadMaleOnlyName;
    // A single entry is expected here, which leaves 0 as the one valid position.
    std::vector<std::string> zavozadDefaultTitle;
    std::vector<std::string> planetsName;
    std::vector<std::string> systemsName;
    std::vector<std::string> systemsPrefix;
    std::vector<std::string> systemsSuffix;
    std::vector<std::string> stationsName;
    std::vector<std::string> planetSuffix;
    std::vector<std::string> stationSuffix;
    // The faction-specific title keys of bosses.
    std::vector<std::string> houseasBossTitle;
    std::vector<std::string> housekbBossTitle;
    std::vector<std::string> scrapperBossTitle;
    std::vector<std::string> churchBossTitle;

    // The name is a view that owns nothing. That works because the rows are built from string
    // literals, which live as long as the program; a row made from a temporary string would
    // dangle.
    struct ExpectedCount {
        std::string_view pool;
        std::size_t count;
    };
    // One row belongs to each vector above. Adding a row without raising 32 does not compile,
    // while raising 32 without adding a row compiles and leaves a last entry with an empty name
    // and a count of 0.
    static constexpr std::array<ExpectedCount, 32> expectedCounts = {{
        {"femalePersonFirstName", 107},
        {"malePersonFirstName", 117},
        {"personLastName", 113},
        {"personLastNameThatShouldBeGenderized", 9},
        {"scrapperFirstNameRoot", 27},
        {"scrapperMaleFirstNamePreGenerated", 20},
        {"scrapperFemaleFirstNamePreGenerated", 20},
        {"churchMaleOnlyName", 19},
        {"churchFemaleOnlyName", 9},
        {"churchDefaultTitle", 3},
        {"houseasFemaleFirstName", 18},
        {"houseasMaleFirstName", 18},
        {"houseasLastName", 2},
        {"housekbFemaleFirstName", 10},
        {"housekbMaleFirstName", 17},
        {"housekbLastName", 6},
        {"phalanxMaleOnlyName", 19},
        {"phalanxFemaleOnlyName", 15},
        {"zavozadFemaleOnlyName", 7},
        {"zavozadMaleOnlyName", 21},
        {"zavozadDefaultTitle", 1},
        {"planetsName", 77},
        {"systemsName", 89},
        {"systemsPrefix", 9},
        {"systemsSuffix", 5},
        {"stationsName", 58},
        {"planetSuffix", 14},
        {"stationSuffix", 11},
        {"houseasBossTitle", 2},
        {"housekbBossTitle", 2},
        {"scrapperBossTitle", 2},
        {"churchBossTitle", 2},
    }};

    // The visitor must be callable with a string literal and a std::vector<std::string>&, and must
    // itself be an lvalue. Calls come in the order of the members. Because the method is not
    // const, a const NamePools cannot be walked. A new pool needs its own call here, or visitors
    // pass it by without any error.
    template <class V>
    void Visit(V& _v) {
        _v("femalePersonFirstName", femalePersonFirstName);
        _v("malePersonFirstName", malePersonFirstName);
        _v("personLastName", personLastName);
        _v("personLastNameThatShouldBeGenderized", personLastNameThatShouldBeGenderized);
        _v("scrapperFirstNameRoot", scrapperFirstNameRoot);
        _v("scrapperMaleFirstNamePreGenerated", scrapperMaleFirstNamePreGenerated);
        _v("scrapperFemaleFirstNamePreGenerated", scrapperFemaleFirstNamePreGenerated);
        _v("churchMaleOnlyName", churchMaleOnlyName);
        _v("churchFemaleOnlyName", churchFemaleOnlyName);
        _v("churchDefaultTitle", churchDefaultTitle);
        _v("houseasFemaleFirstName", houseasFemaleFirstName);
        _v("houseasMaleFirstName", houseasMaleFirstName);
        _v("houseasLastName", houseasLastName);
        _v("housekbFemaleFirstName", housekbFemaleFirstName);
        _v("housekbMaleFirstName", housekbMaleFirstName);
        _v("housekbLastName", housekbLastName);
        _v("phalanxMaleOnlyName", phalanxMaleOnlyName);
        _v("phalanxFemaleOnlyName", phalanxFemaleOnlyName);
        _v("zavozadFemaleOnlyName", zavozadFemaleOnlyName);
        _v("zavozadMaleOnlyName", zavozadMaleOnlyName);
        _v("zavozadDefaultTitle", zavozadDefaultTitle);
        _v("planetsName", planetsName);
        _v("systemsName", systemsName);
        _v("systemsPrefix", systemsPrefix);
        _v("systemsSuffix", systemsSuffix);
        _v("stationsName", stationsName);
        _v("planetSuffix", planetSuffix);
        _v("stationSuffix", stationSuffix);
        _v("houseasBossTitle", houseasBossTitle);
        _v("housekbBossTitle", housekbBossTitle);
        _v("scrapperBossTitle", scrapperBossTitle);
        _v("churchBossTitle", churchBossTitle);
    }

    // The pool of that name, or nothing.
    const std::vector<std::string>* Pool(std::string_view _name) const;
};

}  // namespace Velmora::Tools
