#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"

#include <string>
#include <vector>

namespace Velmora::Cutscenes {

// The flat vector set of a cutscene: the shapes a layout lists, drawn on the canvas graphic of its
// object (added when missing) in the object's rect units from its bottom-left corner. Cutscene
// sets, props and lights are made of them.
//
// Layout field "shapes": a list of
//   {"rect": [x, y, width, height], "color": [r, g, b, a]},
//   {"disc": [x, y, radius], "color": ...},
//   {"polygon": [[x, y], ...], "color": ...} (convex, in order),
//   {"line": [[x, y], ...], "width": w, "color": ...}.
class CutsceneShapes : public Engine::ComponentOf<CutsceneShapes> {
public:
    enum class Kind { Rect, Disc, Polygon, Line };
    struct Shape {
        Kind kind = Kind::Rect;
        std::vector<Engine::Vector2> points;  // rect: corner and size; disc: centre and (radius, 0)
        float width = 2.0f;
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    std::vector<Shape> shapes;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

// A character of a cutscene, drawn as a speaker's likeness over the whole of its object's rect (the
// same picture always gives the same face). Layout fields: "picture", "speaker" (the speaker key
// whose faction colours it).
class CutsceneFigure : public Engine::ComponentOf<CutsceneFigure> {
public:
    std::string picture;
    std::string speaker;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

}  // namespace Velmora::Cutscenes
