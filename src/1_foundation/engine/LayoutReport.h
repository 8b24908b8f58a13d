#pragma once

#include "1_foundation/engine/Json.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

struct RenderFrame;

// What the layout check found wrong with one drawn element of a frame. Boxes are screen pixels,
// rows from the top.
struct LayoutFinding {
    // The rule broken, one of:
    //  "cut-text"            a text whose layout dropped characters (truncate or ellipsis), or
    //                        whose inked pixels reach more than 1 px past what a mask lets be drawn;
    //  "text-overlap"        two texts whose inked boxes share at least 2 x 2 px, with nothing
    //                        opaque drawn between them over that share;
    //  "outside-panel"       a text (its inked box) or a control (a selectable's graphic) reaching
    //                        more than 2 px past the panel it lies on;
    //  "outside-screen"      a text, a control or a panel reaching more than 1 px past the screen;
    //  "panel-overlap"       a panel drawn over an earlier panel, sharing at least 2 x 2 px, neither
    //                        inside the other and no veil drawn between them;
    //  "unseen-selection"    the event system's selected control draws nothing visible.
    std::string rule;
    std::string element;  // the element's object path ("Canvas/Panel/Label")
    std::string text;     // a text's glyphs, empty for other elements
    std::string other;    // the second element of an overlap, or the panel left
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    template <class V>
    void Visit(V& v) {
        v("rule", rule);
        v("element", element);
        v("text", text);
        v("other", other);
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }
};

struct LayoutReport {
    int elementsChecked = 0;
    std::vector<LayoutFinding> findings;

    template <class V>
    void Visit(V& v) {
        v("elementsChecked", elementsChecked);
        v("findings", findings);
    }

    // One line per finding: the rule, the element, its text and box, and the other element.
    std::string Describe() const;
    // The report as a JSON document ("elementsChecked" and "findings"), and back: a field that is
    // missing or of the wrong kind keeps its default.
    Json ToJson() const;
    static LayoutReport FromJson(const Json& json);
};

// Checks the layout of what `frame` drew (taken before the scenes change: its commands name the
// graphics and renderers that drew them). The elements are the frame's commands drawn with an
// alpha above 0.1: a text is a canvas text or a world text; a control is a graphic on an object
// with a selectable; a panel is a canvas image at alpha 0.5 or more on which texts or controls are
// drawn (among its object's descendants), narrower and lower than the screen (a graphic across
// the screen's whole width or height is a band or a backdrop). A canvas image covering 90 % of the
// screen or more is a veil: what is drawn after it is a modal, meant to cover what lies under it.
// The panel an element lies on is the nearest panel among its object's ancestors; a panel inside
// another's box lies on it, not over it.
LayoutReport CheckLayout(const RenderFrame& frame);

}  // namespace Velmora::Engine
