/*
 * Reads mini-scenes and their props from scene data, sorts the mini-scenes by type and plays one
 * picked at random for a situation. The controller gathers the scenes below it once and hides
 * them. InitSaynete then draws one of the wanted type and sets its props, after which
 * StartCurrentSaynete and StopCurrentSaynete show and hide that pick. The pick is kept as a
 * handle, which the later calls resolve again before they use it.
 */
#include "6_screens/expedition/view/Saynetes.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>

namespace Velmora::Expedition {

namespace {

bool KnownSayneteType(int _value) {
    return (_value >= 1 && _value <= 5) || (_value >= 101 && _value <= 106);
}

bool Contains(const std::vector<SayneteType>& _types, SayneteType _type) {
    return std::find(_types.begin(), _types.end(), _type) != _types.end();
}

}  // namespace

// A missing field or one that is not a list leaves the caller's types as they were. A list
// replaces them, and its bad entries are reported and skipped: 1, 9, 101 yields types 1 and 101.
void ReadSayneteTypes(Engine::FieldReader& _fields, std::vector<SayneteType>& _types) {
    const Engine::Json* raw = _fields.Raw("eligibleSayneteTypes");
    if (raw == nullptr) return;
    if (!raw->is_array()) {
        _fields.Report("eligibleSayneteTypes must be a list of mini-scene type numbers");
        return;
    }
    _types.clear();
    for (const Engine::Json& entry : *raw) {
        if (!entry.is_number_integer() || !KnownSayneteType(entry.get<int>())) {
            _fields.Report("eligibleSayneteTypes holds an unknown mini-scene type: " + entry.dump());
            continue;
        }
        _types.push_back(static_cast<SayneteType>(entry.get<int>()));
    }
}

// --- Props

void SayneteObjectIdentifier::Init(SayneteType _type) {
    gameObject().SetActive(Contains(eligibleSayneteTypes, _type));
}

void SayneteObjectIdentifier::Read(Engine::FieldReader& _fields) {
    ReadSayneteTypes(_fields, eligibleSayneteTypes);
}

void SayneteObjectIdentifier::Register() {
    Engine::ComponentRegistry::Register<SayneteObjectIdentifier>("SayneteObjectIdentifier");
}

// --- One mini-scene

void SayneteViz::Init(SayneteType _type) {
    // Inactive props are collected too, because an earlier Init for another type may have switched
    // off props that this type needs.
    std::vector<SayneteObjectIdentifier*> props;
    gameObject().GetComponentsInChildren(props, true);
    for (SayneteObjectIdentifier* prop : props) prop->Init(_type);
}

// The restart count goes up on each call, with or without an animator.
void SayneteViz::Show() {
    gameObject().SetActive(true);
    ++restartCount;
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>())
        animator->SetTrigger("Restart");
}

void SayneteViz::Hide() {
    gameObject().SetActive(false);
}

void SayneteViz::Read(Engine::FieldReader& _fields) {
    ReadSayneteTypes(_fields, eligibleSayneteTypes);
}

void SayneteViz::Register() {
    Engine::ComponentRegistry::Register<SayneteViz>("SayneteViz");
}

// --- The holder

void SaynetesController::Gather() {
    if (gathered) return;
    // Scenes added below the controller after this point are not picked up, since later calls
    // return at once.
    gathered = true;
    std::vector<SayneteViz*> saynetes;
    gameObject().GetComponentsInChildren(saynetes, true);
    for (SayneteViz* saynete : saynetes) {
        // A scene with several types joins the group of each. A type listed twice enters the scene
        // twice in that group, which doubles its chance of being drawn.
        for (SayneteType type : saynete->EligibleSayneteTypes())
            saynetesByType[type].push_back(Engine::ObjectHandle<SayneteViz>(*saynete));
        saynete->Hide();
    }
}

void SaynetesController::InitSaynete(SayneteType _type, Tools::SeededRandomizer& _randomizer) {
    Gather();
    // Dropping the old pick first means that a type without scenes ends with no current scene
    // instead of the previous one. The previous scene is not hidden here, so stop it before
    // picking again.
    currentSaynete = {};
    sayneteType = _type;
    auto found = saynetesByType.find(_type);
    if (found != saynetesByType.end()) {
        const std::vector<Engine::ObjectHandle<SayneteViz>>& group = found->second;
        if (group.empty()) {
            Engine::PlatformLog::Assert("Saynete group must contains at least one saynete");
        } else {
            // With three entries the index must be 0, 1 or 2, so this relies on Range leaving out
            // its upper bound. A type without a group makes no draw and leaves the randomizer's
            // sequence where it was.
            const int index = _randomizer.Range(0, static_cast<int>(group.size()));
            currentSaynete = group[static_cast<std::size_t>(index)];
            if (SayneteViz* saynete = currentSaynete.Get()) saynete->Init(_type);
        }
    }
    if (currentSaynete.Get() == nullptr) Engine::PlatformLog::Assert("Current saynete must not be null");
}

void SaynetesController::StartCurrentSaynete() {
    SayneteViz* saynete = currentSaynete.Get();
    if (saynete == nullptr) {
        Engine::PlatformLog::Assert("Current saynete must not be null");
        return;
    }
    saynete->Show();
}

void SaynetesController::StopCurrentSaynete() {
    SayneteViz* saynete = currentSaynete.Get();
    if (saynete == nullptr) {
        Engine::PlatformLog::Assert("Current saynete must not be null");
        return;
    }
    saynete->Hide();
}

// Reads the state the animator is in at the moment of the call, so the result can change once the
// scene is started. Unlike start and stop, a missing scene gives 0 without an assert.
float SaynetesController::GetTimeForCurrentSaynete() const {
    SayneteViz* saynete = currentSaynete.Get();
    if (saynete == nullptr) return 0.0f;
    const Engine::Animator* animator = saynete->gameObject().GetComponent<Engine::Animator>();
    return animator != nullptr ? animator->GetCurrentStateInfo(0).length : 0.0f;
}

// Does not gather by itself, so it returns 0 for any type until Gather has run.
std::size_t SaynetesController::SayneteCount(SayneteType _type) const {
    auto found = saynetesByType.find(_type);
    return found != saynetesByType.end() ? found->second.size() : 0;
}

void SaynetesController::Register() {
    Engine::ComponentRegistry::Register<SaynetesController>("SaynetesController");
}

}  // namespace Velmora::Expedition
