#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs {

// The portraits of one speaker key, a record of the configuration's list "speakerPictures". A
// picture is the name of a portrait that the dialog views draw from shapes (src/6_screens/events/view), so
// every name gives its own face. Keys without pictures of their own borrow another key's through a
// fixed table of equivalences.
class DialogSpeakerPictures {
public:
    static constexpr std::string_view DEFAULT_KEY = "DEFAULT";

    const std::string& SpeakerKey() const { return speakerKey; }
    const std::vector<std::string>& AvailableSprites() const { return availableSprites; }
    const std::string& Name() const { return name; }
    void Set(std::string _speakerKey, std::vector<std::string> _pictures) {
        speakerKey = std::move(_speakerKey);
        availableSprites = std::move(_pictures);
        RefreshDescription();
    }

    // A uniform pick among the pictures (cosmetic randomness), or nothing for an empty list.
    std::optional<std::string> PickRandomSprite() const;
    // "KEY : n sprite(s) -> a, b".
    void RefreshDescription();

    // A portrait for the key ("AWAY" removed, or its equivalent): from the configuration's records,
    // else, when `_useDefault`, a "DEFAULT" one (tried once), else nothing.
    static std::optional<std::string> PickRandomPictureForKey(std::string_view _speakerKey, bool _useDefault);
    static std::optional<std::string> PickRandomDefaultSpeakerPicture();
    // The same over a given list of records.
    static std::optional<std::string> PickRandomPictureForKey(
        const std::vector<DialogSpeakerPictures>& _records, std::string_view _speakerKey, bool _useDefault);
    static const std::map<std::string, std::string, std::less<>>& KeyEquivalence();

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("speakerKey", speakerKey);
        _v("availableSprites", availableSprites);
    }

private:
    std::string name;
    std::string speakerKey;
    std::vector<std::string> availableSprites;
};

}  // namespace Velmora::Dialogs
