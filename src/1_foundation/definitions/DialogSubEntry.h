#pragma once

#include "1_foundation/definitions/IDialogElement.h"
#include "1_foundation/definitions/JsonColor.h"

#include <optional>
#include <string>

namespace Velmora::Dialogs {

class DialogEntry;

// One typed-out piece of an entry's text with its own speed, pause and style. Its localisation
// key is shared by every sub-entry of the same array, so an entry's text translates as one unit.
class DialogSubEntry : public IDialogElement {
public:
    static constexpr int MAX_CHARACTERS_PER_ENTRY = 150;

    DialogSubEntry();
    DialogSubEntry(std::string _text, DialogEntry* _parentEntry);

    std::string ToString() const { return text; }
    // The text in the player's language; the stored text for test dialogs, in English, and for
    // pieces made by the markup split. Translated, the whole text comes with the first piece.
    std::string RawText() const override;
    // RawText wrapped in "<i>…</i>" when italic, then in "<color=#RRGGBB>…</color>" when coloured.
    std::string FormattedText() const override;
    const std::string& OriginaEnText() const { return text; }
    void SetText(std::string _text) { text = std::move(_text); }

    bool Italic() const { return italic; }
    bool Colorized() const { return colorized; }
    Engine::Color Color() const { return color.value; }
    float SpeedMultiplier() const { return speedMultiplier; }
    bool DisplayImmediately() const { return displayImmediately; }
    float PauseAfter() const { return pauseAfter; }
    void SetStyle(bool _italic, std::optional<Engine::Color> _color);
    void SetTiming(float _speedMultiplier, bool _displayImmediately, float _pauseAfter);

    // Links, rebuilt from the definition.
    DialogEntry* parentEntry = nullptr;
    DialogSubEntry* nextSubEntry = nullptr;
    std::string fullPathId;
    int siblingIndex = 0;

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("text", text);
        _v("speedMultiplier", speedMultiplier);
        _v("displayImmediately", displayImmediately);
        _v("pauseAfter", pauseAfter);
        _v("italic", italic);
        _v("colorized", colorized);
        _v("color", color);
    }

private:
    std::string name;
    std::string text;
    float speedMultiplier = 1.0f;
    bool displayImmediately = false;
    float pauseAfter = 0.0f;
    bool italic = false;
    bool colorized = false;
    JsonColor color{Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}};
};

}  // namespace Velmora::Dialogs
