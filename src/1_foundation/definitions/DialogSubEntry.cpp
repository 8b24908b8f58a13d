/*
 * Gives one piece of dialog text in the current language and wraps it in its style tags. RawText
 * decides between the stored text and the translation table, and FormattedText builds on its
 * result, so outside English the first piece's style covers the whole translated text. The parent
 * link, path id and sibling index must be set before RawText is called, because they steer that
 * choice.
 */
#include "1_foundation/definitions/DialogSubEntry.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velmora::Dialogs {
namespace {

// Six hex digits without the alpha. Clamping keeps each channel within 0 to 255, hence two digits:
// 0.2 gives 51, written "33", and 1.7 gives "FF". Six digits and the terminator fit the buffer.
std::string HexRgb(const Engine::Color& _color) {
    const auto channel = [](float c) {
        return static_cast<int>(std::nearbyint(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X", channel(_color.r), channel(_color.g),
                  channel(_color.b));
    return buffer;
}

}  // namespace

DialogSubEntry::DialogSubEntry() = default;

DialogSubEntry::DialogSubEntry(std::string _text, DialogEntry* _parentEntry)
    : parentEntry(_parentEntry), text(std::move(_text)) {}

std::string DialogSubEntry::RawText() const {
    // Tested first because the id is a shared marker here, not a path to look up.
    if (fullPathId == DialogEntry::PREPARED_SUB_ENTRY_ID) return text;
    if (parentEntry != nullptr && parentEntry->parentDefinition != nullptr &&
        parentEntry->parentDefinition->HasTestTag()) {
        return text;
    }
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return text;
    Tools::Internationalization::i18n& table = configuration->EventsI18n();
    const std::string language = table.LanguageKey();
    if (language == "EN") return text;
    // The pieces of one text share one key and are translated as a whole: the first piece shows
    // the translation, the others nothing, so the text is not repeated once per piece.
    if (siblingIndex > 0) return std::string();
    if (!table.HasTranslation(fullPathId)) {
        Engine::PlatformLog::Assert("translation value for event dialog subentry should not be missing : " +
                                    fullPathId + " Language:" + language);
    }
    std::string translated = table.Translate(fullPathId);
    // An empty translation falls back to the stored text.
    return translated.empty() ? text : translated;
}

std::string DialogSubEntry::FormattedText() const {
    std::string formatted = RawText();
    if (italic) formatted = "<i>" + formatted + "</i>";
    if (colorized) formatted = "<color=#" + HexRgb(color.value) + ">" + formatted + "</color>";
    return formatted;
}

void DialogSubEntry::SetStyle(bool _italic, std::optional<Engine::Color> _color) {
    italic = _italic;
    colorized = _color.has_value();
    // Without a colour the old value stays stored, but FormattedText ignores it while colorized is
    // false.
    if (_color) color.value = *_color;
}

void DialogSubEntry::SetTiming(float _speedMultiplier, bool _displayImmediately, float _pauseAfter) {
    speedMultiplier = _speedMultiplier;
    displayImmediately = _displayImmediately;
    pauseAfter = _pauseAfter;
}

}  // namespace Velmora::Dialogs
