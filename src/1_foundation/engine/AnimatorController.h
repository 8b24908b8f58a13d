#pragma once

#include "1_foundation/engine/AnimationClip.h"
#include "1_foundation/engine/Json.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter of an animator graph, with the value an animator starts with.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::size_t parameter = 0;  // into AnimatorController::Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A move from one state to another, taken at once when every condition holds and, with an exit
// time, once the state has played that far (in normalized time).
struct AnimatorTransition {
    std::string name;
    std::size_t target = 0;  // into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = true;  // any-state transitions only
};

// A state behaviour as the graph writes it: its registered type and its own fields.
struct AnimatorBehaviourRecord {
    std::string type;
    Json fields;
};

struct AnimatorStateRecord {
    std::string name;
    std::string clipPath;
    std::shared_ptr<const AnimationClip> clip;  // nothing for a state without a clip, or a missing one
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorBehaviourRecord> behaviours;
};

struct AnimatorLayerRecord {
    std::string name;
    std::size_t defaultState = 0;
    std::vector<AnimatorStateRecord> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    std::optional<std::size_t> FindState(std::string_view stateName) const;
};

// An animator's state graph as a content asset (content/animations/<Name>.json):
//   { "parameters": [ { "name": "hover", "type": "bool", "default": false },
//                     { "name": "Deploy", "type": "trigger" } ],
//     "layers": [ { "name": "Base", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "animations/TurretIdle", "speed": 1,
//                     "behaviours": [ { "type": "RandomFrameStarter", "useSpecifiedPercent": false } ],
//                     "transitions": [ { "name": "Deploying", "to": "Deploy",
//                        "conditions": [ { "parameter": "Deploy", "mode": "if" } ],
//                        "hasExitTime": false, "exitTime": 1 } ] } ],
//       "anyStateTransitions": [ { "to": "Die", "conditions": [ ... ], "canTransitionToSelf": false } ] } ] }
// Parameter types are float, int, bool and trigger; condition modes are if and ifNot (bool,
// trigger), greater and less (float, int), equals and notEqual (int). A missing clip is logged and
// leaves its state without one; unknown behaviour types are logged and left out. Shared read-only.
class AnimatorController {
public:
    static std::optional<AnimatorController> FromJson(const Json& json, std::string_view fileName,
                                                      std::string* error = nullptr);
    // The graph at a resource path, loaded once and shared; nothing (logged) when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorLayerRecord>& Layers() const { return layers_; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayerRecord> layers_;
};

}  // namespace Velmora::Engine
