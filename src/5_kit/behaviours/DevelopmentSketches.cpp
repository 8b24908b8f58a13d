/*
 * Provides two development aids that work on objects found by child path from their own object.
 * The first copies the positions of listed objects into a line renderer, once at start and then on
 * each update. The second runs on demand and measures a sphere's radius on screen by placing a
 * cube at its edge and comparing the two projected points. Both look their objects up again on
 * each run, so paths may change meanwhile.
 */
#include "5_kit/behaviours/DevelopmentSketches.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"

#include <cmath>
#include <cstdio>

namespace Velmora::InfoPanels {

namespace {

std::string SketchScreenPoint(Engine::Vector3 _point) {
    // snprintf cuts a longer text to fit and still terminates it.
    char text[96];
    std::snprintf(text, sizeof text, "(%.4f, %.4f, %.4f)", static_cast<double>(_point.x),
                  static_cast<double>(_point.y), static_cast<double>(_point.z));
    return text;
}

}  // namespace

void lineConstruct::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    if (const Engine::Json* list = _fields.Raw("pois")) {
        // Cleared before the type check, so a value that is not a list leaves no points, while an
        // absent field keeps the present ones.
        pois.clear();
        if (list->is_array()) {
            for (const auto& item : *list)
                if (item.is_string()) pois.push_back(item.get<std::string>());
        } else {
            _fields.Report("pois should be a list of child paths");
        }
    }
}

void lineConstruct::Start() {
    // Lays the line at once instead of leaving it unset until the first update.
    Update();
}

void lineConstruct::Update() {
    auto* line = gameObject().GetComponent<Engine::LineRenderer>();
    if (line == nullptr) return;
    // Resized before the loop, as SetPosition below writes by index up to the last path.
    if (line->PositionCount() != pois.size()) line->SetPositionCount(pois.size());
    for (std::size_t i = 0; i < pois.size(); ++i) {
        const Engine::GameObject* point = Engine::FindByChildPath(gameObject(), pois[i]);
        // A path that finds nothing keeps its slot, so the later points stay at their own indices.
        if (point != nullptr) line->SetPosition(i, point->transform().Position());
    }
}

void TestScreenRadius::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("sphere", sphere);
    _fields.Read("cube", cube);
}

void TestScreenRadius::TestScreenRadiusAction() {
    const auto* camera = gameObject().GetComponent<Engine::Camera>();
    Engine::GameObject* sphereObject = Engine::FindByChildPath(gameObject(), sphere);
    Engine::GameObject* cubeObject = Engine::FindByChildPath(gameObject(), cube);
    if (camera == nullptr || sphereObject == nullptr || cubeObject == nullptr) return;
    const Engine::Vector3 sphereOnScreen = camera->WorldToScreenPoint(sphereObject->transform().Position());
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "Sphere center on screen: " + SketchScreenPoint(sphereOnScreen));
    // Half the x scale is the radius of a sphere one unit wide at scale 1: a scale of 3 moves the
    // cube 1.5 along the camera's right. It assumes unscaled parents, since the local scale is
    // used.
    cubeObject->transform().SetPosition(sphereObject->transform().Position() +
                                        camera->transform().Right() *
                                            (sphereObject->transform().LocalScale().x * 0.5f));
    const Engine::Vector3 cubeOnScreen = camera->WorldToScreenPoint(cubeObject->transform().Position());
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "Cube center on screen: " + SketchScreenPoint(cubeOnScreen));
    // Depth is left out, so the result is a distance on the screen alone: offsets of 3 and 4 give
    // 5.
    const float dx = cubeOnScreen.x - sphereOnScreen.x;
    const float dy = cubeOnScreen.y - sphereOnScreen.y;
    char radius[48];
    std::snprintf(radius, sizeof radius, "%.4f", static_cast<double>(std::sqrt(dx * dx + dy * dy)));
    Engine::PlatformLog::Write(Engine::LogType::Log, std::string("Screen radius: ") + radius);
}

void RegisterDevelopmentSketches() {
    Engine::ComponentRegistry::Register<lineConstruct>("lineConstruct");
    Engine::ComponentRegistry::Register<TestScreenRadius>("TestScreenRadius");
}

}  // namespace Velmora::InfoPanels
