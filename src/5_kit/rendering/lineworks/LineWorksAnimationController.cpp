/*
 * Ties an animator's elements to the shapes of a vector drawing. Bind runs once: it gathers the
 * elements, walks the canvas's shape tree matching name keys to element keys, then hands out
 * materials. The walk has to come first, because an element without a bound shape is passed over
 * when the materials are given. The registration at the end names the components for layouts and
 * the two phase values for clips.
 */
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "5_kit/rendering/LightingComponents.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderFields.h"
#include "5_kit/rendering/lineworks/LWCanvas.h"
#include "5_kit/rendering/lineworks/LineWorksAnimatedElement.h"
#include "5_kit/rendering/lineworks/TestLineAnim.h"

#include <regex>

namespace Velmora::Rendering::LineWorks {

namespace {
// The key is the last nine characters of the name without the "#". "Arm #00ff12ab" gives
// "00ff12ab", while "Arm #00FF12AB" (upper case) and a bare "#00ff12ab" (nothing before it) do not
// match. The pattern is static, so it is compiled once, on first use.
const std::regex& KeyPattern() {
    static const std::regex pattern(R"(^(.+)\s#([0-9a-f]{8})$)");
    return pattern;
}
}  // namespace

// The template is shared with the original, not cloned. `bound` starts false again, so the copy
// collects and binds its own elements when it starts.
LineWorksAnimationController::LineWorksAnimationController(const LineWorksAnimationController& _other)
    : ComponentOf(_other), material(_other.material) {}

void LineWorksAnimationController::Read(Engine::FieldReader& _fields) {
    Engine::Color color;
    if (Engine::RenderFields::ReadColor(_fields, "materialColor", color)) {
        material = std::make_shared<Engine::Material>("LineWorks");
        material->properties.SetColor("_Color", color);
    }
}

std::optional<std::string> LineWorksAnimationController::KeyOfName(std::string_view _name) {
    std::match_results<std::string_view::const_iterator> match;
    // The whole name must match, not a part of it. The match points into the characters of
    // `_name`, so the key is returned as a string of its own.
    if (!std::regex_match(_name.begin(), _name.end(), match, KeyPattern())) return std::nullopt;
    return match[2].str();
}

// A null shape and a plain shape count as painted. A group counts when FirstStyle finds a paint
// style for it.
bool LineWorksAnimationController::IsPaintedGraphic(const LWGraphic* _graphic) {
    if (_graphic == nullptr || !_graphic->IsGroup()) return true;
    return _graphic->FirstStyle(LWStyle::Kind::Paint) != nullptr;
}

// Elements destroyed since they were collected are skipped. If two share a key, the first in the
// list wins.
LineWorksAnimatedElement* LineWorksAnimationController::GetElementFromKey(std::string_view _key) const {
    for (const auto& handle : animatedElements) {
        LineWorksAnimatedElement* element = handle.Get();
        if (element != nullptr && element->key == _key) return element;
    }
    return nullptr;
}

LineWorksAnimatedElement* LineWorksAnimationController::GetElementFromLWGraphic(
    const LWGraphic& _graphic) const {
    const std::optional<std::string> key = KeyOfName(_graphic.name);
    return key ? GetElementFromKey(*key) : nullptr;
}

LWCanvas* LineWorksAnimationController::Canvas() const {
    return gameObject().GetComponent<LWCanvas>();
}

// Looks on this object first, then on its direct parent and no higher.
Engine::Animator* LineWorksAnimationController::Animator() const {
    if (auto* own = gameObject().GetComponent<Engine::Animator>()) return own;
    Engine::GameObject* parent = gameObject().Parent();
    return parent != nullptr ? parent->GetComponent<Engine::Animator>() : nullptr;
}

std::shared_ptr<Engine::Material> LineWorksAnimationController::CanvasMaterial() const {
    LWCanvas* canvas = Canvas();
    return canvas != nullptr ? canvas->material : nullptr;
}

void LineWorksAnimationController::SetVertexColor(Engine::Color _color) {
    if (LWCanvas* canvas = Canvas()) canvas->SetVertexColor(_color);
}

void LineWorksAnimationController::Bind() {
    if (bound) return;
    // Set before the canvas is looked up, so a second call does nothing even when the first found
    // no canvas.
    bound = true;
    if (animatedElements.empty()) {
        Engine::GameObject& self = gameObject();
        for (std::size_t i = 0; i < self.ChildCount(); ++i) {
            if (auto* element = self.GetChild(i)->GetComponent<LineWorksAnimatedElement>())
                animatedElements.emplace_back(*element);
        }
    }
    LWCanvas* canvas = Canvas();
    if (canvas == nullptr) return;
    CheckLWGraphics(*canvas, canvas->root);
    UpdateMaterial();
}

void LineWorksAnimationController::CheckLWGraphics(LWCanvas& _canvas, LWGraphic& _group) {
    for (std::size_t index = 0; index < _group.graphics.size(); ++index) {
        LWGraphic& graphic = _group.graphics[index];
        LineWorksAnimatedElement* element = GetElementFromLWGraphic(graphic);
        if (element != nullptr && IsPaintedGraphic(&graphic)) element->Bind(_canvas, graphic);
        // The index counts within the shape's own group: the third shape of a nested group gives
        // its element sibling index 2. This also happens for an unpainted group, whose element is
        // not bound.
        if (element != nullptr) element->gameObject().SetSiblingIndex(index);
        if (graphic.IsGroup()) CheckLWGraphics(_canvas, graphic);
    }
}

void LineWorksAnimationController::UpdateMaterial() {
    if (material == nullptr) return;
    for (const auto& handle : animatedElements) {
        LineWorksAnimatedElement* element = handle.Get();
        if (element == nullptr || element->Graphic() == nullptr || !IsPaintedGraphic(element->Graphic()))
            continue;
        // One copy for each element, so that a phase written for one shape does not move the
        // others. The canvas below gets the template itself.
        element->SetMaterial(std::make_shared<Engine::Material>(*material));
    }
    if (LWCanvas* canvas = Canvas()) canvas->material = material;
}

void RegisterLineWorksComponents() {
    Engine::ComponentRegistry::Register<LWCanvas>("LWCanvas");
    // Drawings of this kit (the officers' figures) carry the fake lights' consumers.
    RegisterLightingComponents();
    Engine::ComponentRegistry::Register<LineWorksAnimatedElement>("LineWorksAnimatedElement");
    Engine::ComponentRegistry::Register<LineWorksAnimationController>("LineWorksAnimationController");
    Engine::ComponentRegistry::Register<TestLineAnim>("TestLineAnim");
    // The setters write just the element's field; these names must stay equal to the ones clips
    // use.
    Engine::AnimatorBindings::RegisterFloat<LineWorksAnimatedElement>(
        "LineWorksAnimatedElement", "uvAnimationPhase.x",
        [](LineWorksAnimatedElement& _element, float _value) { _element.uvAnimationPhase.x = _value; });
    Engine::AnimatorBindings::RegisterFloat<LineWorksAnimatedElement>(
        "LineWorksAnimatedElement", "uvAnimationPhase.y",
        [](LineWorksAnimatedElement& _element, float _value) { _element.uvAnimationPhase.y = _value; });
}

}  // namespace Velmora::Rendering::LineWorks
