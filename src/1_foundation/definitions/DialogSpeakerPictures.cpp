/*
 * Turns a speaker key into a portrait name, picked at random from the first record that carries
 * the key. "AWAY" is cut from the key, then a fixed table may swap it for another speaker's. The
 * search over a given list does the work; the overloads without a list hand it the configuration's
 * records. Since two calls for one speaker can give different portraits, a caller that needs a
 * stable face must keep the result.
 */
#include "1_foundation/definitions/DialogSpeakerPictures.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"

namespace Velmora::Dialogs {

std::optional<std::string> DialogSpeakerPictures::PickRandomSprite() const {
    if (availableSprites.empty()) return std::nullopt;
    const int count = static_cast<int>(availableSprites.size());
    return availableSprites[static_cast<std::size_t>(Engine::UnseededRandom::Range(0, count))];
}

void DialogSpeakerPictures::RefreshDescription() {
    name = speakerKey + " : " + std::to_string(availableSprites.size()) + " sprite(s) -> ";
    for (const std::string& picture : availableSprites) name += picture + ", ";
    // Drops the last separator, so "a, b, " ends as "a, b". The fixed prefix keeps the name longer
    // than two characters, so the subtraction cannot wrap, even for an empty list.
    name.resize(name.size() - 2);
}

// The transparent comparator std::less<> lets a string_view be looked up without building a
// string. No value in the table is also a key, so one lookup is enough; a chain of two entries
// would not be followed.
const std::map<std::string, std::string, std::less<>>& DialogSpeakerPictures::KeyEquivalence() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"PILOT", "EMPIRE.MALE"},
        {"COLONIST.MALE", "CIVILIAN.MALE"},
        {"COLONIST.FEMALE", "CIVILIAN.FEMALE"},
        {"CIVILIAN.MALE.REFUGEESHIP", "CIVILIAN.MALE"},
        {"CREW.MALE.ENGINEERINGTEAM", "CIVILIAN.MALE"},
        {"PRISONERCAPTAIN.MALE", "CIVILIAN.MALE"},
        {"CIVILIAN.MALE.SMUGGLER", "CIVILIAN.MALE"},
        {"CREW.FEMALE.ENGINEERINGTEAM", "CIVILIAN.FEMALE"},
        {"CIVILIAN.FEMALE.RADIATED", "CIVILIAN.FEMALE"},
        {"CHURCH.MALE.BOSS", "CHURCH.MALE"},
        {"CHURCH.FEMALE.BOSS", "CHURCH.FEMALE"},
        {"EMPIRE.MALE.BOSS", "EMPIRE.MALE"},
        {"EMPIRE.FEMALE.BOSS", "EMPIRE.FEMALE"},
        {"EMPIRE.FEMALE.CAPTAIN", "EMPIRE.FEMALE"},
        {"PIRATE.MALE.BOSS", "PIRATE.MALE"},
        {"PIRATE.FEMALE.BOSS", "PIRATE.FEMALE"},
        {"HOUSEAS.MALE.BOSS", "HOUSEAS.MALE"},
        {"HOUSEAS.FEMALE.BOSS", "HOUSEAS.FEMALE"},
        {"HOUSEKB.MALE.BOSS", "HOUSEKB.MALE"},
        {"HOUSEKB.FEMALE.BOSS", "HOUSEKB.FEMALE"},
        {"SCRAPPER.MALE.BOSS", "SCRAPPER.MALE"},
        {"SCRAPPER.FEMALE.BOSS", "SCRAPPER.FEMALE"},
        {"SUNCULTSHIP", "PIRATE.MALE"},
        {"CHURCH.MALE.B", "CHURCH.MALE"},
        {"CIVILIAN.MALE.BABYMAKER", "CIVILIAN.MALE"},
        {"CIVILIAN.FEMALE.BABYMAKER", "CIVILIAN.FEMALE"},
        {"PIRATEB", "PIRATE.MALE"},
        {"PIRATEA", "PIRATE.MALE"},
        {"COLONIST.FEMALE.FLESHEATEN.AFTER", "CIVILIAN.FEMALE.FLESHEATEN.AFTER"},
        {"COLONIST.FEMALE.FLESHEATEN.BEFORE", "CIVILIAN.FEMALE.FLESHEATEN.BEFORE"},
        {"COLONIST.MALE.FLESHEATEN.AFTER", "CIVILIAN.MALE.FLESHEATEN.AFTER"},
        {"COLONIST.MALE.FLESHEATEN.BEFORE", "CIVILIAN.MALE.FLESHEATEN.BEFORE"},
    };
    return table;
}

std::optional<std::string> DialogSpeakerPictures::PickRandomPictureForKey(
    const std::vector<DialogSpeakerPictures>& _records, std::string_view _speakerKey, bool _useDefault) {
    std::string key(_speakerKey);
    // The search restarts at the beginning after each cut, so an "AWAY" that forms when the two
    // sides close up goes too: "AWAWAYAY" becomes "AWAY", then nothing.
    for (std::size_t at = key.find("AWAY"); at != std::string::npos; at = key.find("AWAY")) key.erase(at, 4);
    // The table is consulted with the key as given, "AWAY" included.
    if (const auto it = KeyEquivalence().find(_speakerKey); it != KeyEquivalence().end()) key = it->second;
    std::optional<std::string> picture;
    for (const DialogSpeakerPictures& record : _records) {
        if (record.speakerKey == key) {
            // The first record with the key decides, even if its list is empty: a later duplicate
            // is not tried.
            picture = record.PickRandomSprite();
            break;
        }
    }
    if (picture || !_useDefault) return picture;
    Engine::PlatformLog::Assert("replacing the dialogpicture for  " + std::string(_speakerKey) +
                                " Should never happen");
    // The default is tried once: without a "DEFAULT" record there is no picture.
    if (_speakerKey == DEFAULT_KEY) return std::nullopt;
    // Passing false ends the recursion after this one step, whatever the "DEFAULT" record holds.
    return PickRandomPictureForKey(_records, DEFAULT_KEY, false);
}

std::optional<std::string> DialogSpeakerPictures::PickRandomPictureForKey(std::string_view _speakerKey,
                                                                          bool _useDefault) {
    const Configuration* configuration = GameConfig::ProdConfiguration();
    // Stands in for a configuration that is not there, so the search runs as usual and finds
    // nothing.
    static const std::vector<DialogSpeakerPictures> none;
    return PickRandomPictureForKey(configuration != nullptr ? configuration->SpeakerPictures() : none,
                                   _speakerKey, _useDefault);
}

std::optional<std::string> DialogSpeakerPictures::PickRandomDefaultSpeakerPicture() {
    return PickRandomPictureForKey(DEFAULT_KEY, false);
}

}  // namespace Velmora::Dialogs
