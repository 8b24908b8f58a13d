/*
 * Draws one link as a two-point line with a spark travelling along it, both steered by animated
 * fields. Create registers those fields with the animator bindings, builds the shapes and loads
 * the clips; SetTrigger passes a trigger to the animator, and LateUpdate copies colour and texture
 * offset into the material block and the renderers. SetEnd changes the drawn line at once, while
 * the spark uses the stored end at the next LateUpdate.
 */
#include "6_screens/fight/view/PhalanxTortoiseFxLine.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/ui/ColorPalette.h"

namespace Velmora::Fight {

namespace {
constexpr std::string_view TYPE_NAME = "PhalanxTortoiseFxLine";
constexpr float LINE_WIDTH = 0.03f;
constexpr float PULSE_RADIUS = 0.05f;

// Lets the link's clips drive its colour and its texture offset.
void RegisterAnimatedFields() {
    // The bindings are registered per type name, not per line, so one pass is enough. "texOffset"
    // is registered last, so finding it means the four colour channels are there too.
    if (Engine::AnimatorBindings::HasFloat(TYPE_NAME, "texOffset")) return;
    using Line = PhalanxTortoiseFxLine;
    Engine::AnimatorBindings::RegisterFloat<Line>(std::string(TYPE_NAME), "color.r",
                                                  [](Line& _l, float _v) { _l.color.r = _v; });
    Engine::AnimatorBindings::RegisterFloat<Line>(std::string(TYPE_NAME), "color.g",
                                                  [](Line& _l, float _v) { _l.color.g = _v; });
    Engine::AnimatorBindings::RegisterFloat<Line>(std::string(TYPE_NAME), "color.b",
                                                  [](Line& _l, float _v) { _l.color.b = _v; });
    Engine::AnimatorBindings::RegisterFloat<Line>(std::string(TYPE_NAME), "color.a",
                                                  [](Line& _l, float _v) { _l.color.a = _v; });
    Engine::AnimatorBindings::RegisterFloat<Line>(std::string(TYPE_NAME), "texOffset",
                                                  [](Line& _l, float _v) { _l.texOffset = _v; });
}
}  // namespace

PhalanxTortoiseFxLine::PhalanxTortoiseFxLine() {
    color.a = 0.0f;
}

PhalanxTortoiseFxLine& PhalanxTortoiseFxLine::Create(Engine::GameObject& _parent, const char* _name) {
    RegisterAnimatedFields();
    Engine::GameObject& object = _parent.CreateChild(_name);
    // Deactivated before its components are added; the line stays hidden until its owner activates
    // it.
    object.SetActive(false);
    auto& line = object.AddComponent<PhalanxTortoiseFxLine>();
    line.color = FightShapes::WithAlpha(FightShapes::Palette(UI::ColorPalette::PRIMARY), 0.0f);
    // The line sorts one step above the path order and the spark two, which puts the spark over
    // its line.
    line.lineRenderer = &FightShapes::Line(object, "Line", 2, LINE_WIDTH, FightShapes::ORDER_PATH + 1);
    line.pulse =
        &FightShapes::Disc(object, "Pulse", PULSE_RADIUS, FightShapes::Fill(), FightShapes::ORDER_PATH + 2);
    // Matches the starting texOffset of 0, for which LateUpdate keeps the spark hidden.
    line.pulse->gameObject().SetActive(false);
    object.AddComponent<Engine::Animator>().SetController(Engine::AnimatorController::Load(ANIMATOR_PATH));
    return line;
}

void PhalanxTortoiseFxLine::SetTrigger(std::string_view _trigger) {
    // Recorded before the animator is looked up, so the name and the count change even on a line
    // without one.
    lastTrigger = std::string(_trigger);
    ++triggerCount;
    if (auto* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetTrigger(_trigger);
}

// The end is stored even when there is no renderer yet. The first point is put back to the local
// origin each time.
void PhalanxTortoiseFxLine::SetEnd(Engine::Vector3 _end) {
    end = _end;
    if (lineRenderer == nullptr) return;
    if (Engine::VectorShape* shape = lineRenderer->ShapeAt(0);
        shape != nullptr && shape->points.size() >= 2) {
        shape->points.front() = {};
        shape->points.back() = end;
    }
}

void PhalanxTortoiseFxLine::LateUpdate() {
    materialPropertyBlock.forcedColor = color;
    materialPropertyBlock.texOffset = texOffset;
    // An empty override leaves mainTex as it was.
    if (!textureOverride.empty()) materialPropertyBlock.mainTex = textureOverride;
    if (lineRenderer != nullptr) lineRenderer->color = materialPropertyBlock.forcedColor;
    if (pulse != nullptr) {
        // The bounds are exclusive, so a clip resting at 0 or at 1 shows no spark. In between, the
        // offset is the share of the way: with the end at (0.5, 0, 0), an offset of 0.4 puts the
        // spark at (0.2, 0, 0).
        const bool running = texOffset > 0.0f && texOffset < 1.0f;
        if (pulse->gameObject().ActiveSelf() != running) pulse->gameObject().SetActive(running);
        if (running) {
            pulse->transform().SetLocalPosition(end * texOffset);
            pulse->color = materialPropertyBlock.forcedColor;
        }
    }
}

}  // namespace Velmora::Fight
