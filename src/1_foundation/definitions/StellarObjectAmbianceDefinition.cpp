/*
 * Loads a stellar body's material on demand and shares it among its users. LoadMaterial answers at
 * once when the material is there; otherwise it queues the callback, and OnMaterialLoadedCb builds
 * the material and serves the queue. A user is counted when its request is served, not when it is
 * made, and each served request needs one ReleaseMaterial.
 */
#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/PlatformLog.h"

#include <utility>

namespace Velmora::Space {

std::shared_ptr<Engine::Material> StellarObjectAmbianceDefinition::MaterialFromJson(const Engine::Json& _json,
                                                                                    std::string _name) {
    auto result = std::make_shared<Engine::Material>();
    result->name = std::move(_name);
    if (!_json.is_object()) return result;
    // The type of the value decides what a property becomes; other strings, booleans and arrays
    // are skipped.
    for (const auto& [key, value] : _json.items()) {
        if (key == "shader" && value.is_string()) {
            result->shader = value.get<std::string>();
        } else if (value.is_number()) {
            result->properties.SetFloat(key, value.get<float>());
        } else if (value.is_object()) {
            // Missing channels count as 0 and a missing alpha as opaque: {"r": 1} becomes (1, 0,
            // 0, 1).
            Engine::Color color;
            color.r = value.value("r", 0.0f);
            color.g = value.value("g", 0.0f);
            color.b = value.value("b", 0.0f);
            color.a = value.value("a", 1.0f);
            result->properties.SetColor(key, color);
        }
    }
    return result;
}

void StellarObjectAmbianceDefinition::LoadMaterial(MaterialCallback _callback) const {
    if (stellarObjectMaterialReference.empty()) {
        if (_callback) _callback(nullptr);
        return;
    }
    if (materialHandle.IsDone() && material != nullptr) {
        ++refCount;
        if (_callback) _callback(material);
        return;
    }
    // Queued before the load starts, so that the request is already waiting whenever the load
    // completes.
    waiting.push_back(std::move(_callback));
    // A second request while the first load runs joins it.
    if (materialHandle.IsValid() && !materialHandle.IsDone()) return;
    materialHandle = Engine::Assets::LoadAsync(
        Engine::AssetReference(stellarObjectMaterialReference),
        [this](std::shared_ptr<const Engine::Json> _json) { OnMaterialLoadedCb(std::move(_json)); });
}

void StellarObjectAmbianceDefinition::OnMaterialLoadedCb(std::shared_ptr<const Engine::Json> _json) const {
    if (_json == nullptr) {
        Engine::PlatformLog::Assert("The material of the stellar object " + Id() +
                                    " could not be loaded: " + stellarObjectMaterialReference);
    }
    // A failed load still yields a material, with just its name set, so waiting users get an
    // object and are counted as usual.
    material =
        MaterialFromJson(_json != nullptr ? *_json : Engine::Json::object(), stellarObjectMaterialReference);
    // The queue is taken out first, so a callback that queues a new request does not disturb this
    // loop.
    std::vector<MaterialCallback> callbacks = std::move(waiting);
    waiting.clear();
    for (MaterialCallback& callback : callbacks) {
        ++refCount;
        if (callback) callback(material);
    }
}

void StellarObjectAmbianceDefinition::ReleaseMaterial() const {
    if (refCount < 1) return;
    --refCount;
    if (refCount == 0) {
        materialHandle.Release();
        // Clearing the handle makes the next LoadMaterial start a fresh load. Users still holding
        // the shared pointer keep their material alive.
        materialHandle = {};
        material.reset();
    }
}

}  // namespace Velmora::Space
