#pragma once

#include <string>
#include <string_view>

namespace Velmora::Fight {

// The fixed words the battlefield floats over units as they are hit ("resist", "absorbed" ...),
// translated once for the language pack in use instead of at every hit. A change of pack (another
// language) translates them again.
class FeedbackTexts {
public:
    // The translation of `_key` in the current pack; the reference lasts until the pack changes.
    static const std::string& Get(std::string_view _key);
    // Forgets the translations (tests).
    static void Reset();
};

}  // namespace Velmora::Fight
