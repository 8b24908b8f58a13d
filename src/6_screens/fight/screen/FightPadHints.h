#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/ui/ControlType.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::FightScreen {

// The row of the pad's command hints along the foot of the battlefield: for each command that
// the fight takes now, the picture of its pad button (the widget kit's PadIcon: A, B, X, Y, the
// shoulders and triggers, the D-pad, the right stick and the sticks' presses, the View button) beside
// what it does. The fight's pad
// input says which commands stand; the row is shown only while the pad is the device in use.
class FightPadHints : public Engine::ComponentOf<FightPadHints> {
public:
    // The pad's buttons the row can picture.
    enum class Button { A, B, X, Y, LB, RB, LBRB, LT, RT, DPad, RStick, View, LStickPress, RStickPress };
    struct Hint {
        Button button = Button::A;
        std::string textKey;
        // Below 1, a command that does nothing now: drawn disabled.
        float alpha = 1.0f;
        bool operator==(const Hint&) const = default;
    };

    static constexpr float HEIGHT = 30.0f;
    static constexpr float GLYPH_SIZE = 22.0f;
    static constexpr int MAX_HINTS = 8;

    // The row under `_parent`, `_width` wide, its foot `_bottom` above the parent's and its centre
    // `_centreX` from the parent's centre line.
    static FightPadHints& Build(Engine::GameObject& _parent, float _width, float _bottom, float _centreX);

    // Shows these hints (an unchanged list is left as it is); an empty list hides the row.
    void Set(const std::vector<Hint>& _hints);
    const std::vector<Hint>& Shown() const { return shown; }

    // The pad's controls that picture `_button`, left to right (both shoulders for LBRB).
    static std::vector<UI::ControlType> Controls(Button _button);

private:
    void Layout();

    std::vector<Hint> shown;
    Engine::ObjectHandle<Engine::GameObject> row;
    float width = 0.0f;
};

}  // namespace Velmora::FightScreen
