/*
 * Places the children of the layers container on each Update, first their world rotation, then
 * their local depth, which follows from their child index. Awake only binds existing children by
 * name, while FindOrCreateChildren also makes missing ones. Without a container or layers,
 * placement does nothing.
 */
#include "5_kit/rendering/MultilayeredSpriteRenderer.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>

namespace Velmora::Rendering {

namespace {

// The first child of that name is returned with its transform untouched; only a newly made one
// gets the neutral transform.
Engine::GameObject& FindOrCreate(Engine::GameObject& _parent, std::string_view _name) {
    for (std::size_t i = 0; i < _parent.ChildCount(); ++i) {
        Engine::GameObject* child = _parent.GetChild(i);
        if (child->Name() == _name) return *child;
    }
    Engine::GameObject& child = _parent.CreateChild(std::string(_name));
    Engine::Transform& t = child.transform();
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    return child;
}

}  // namespace

void MultilayeredSpriteRenderer::Register() {
    Engine::ComponentRegistry::Register<MultilayeredSpriteRenderer>("MultilayeredSpriteRenderer");
}

void MultilayeredSpriteRenderer::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("skipAutoRotation", skipAutoRotation);
    _fields.Read("zOffset", zOffset);
    _fields.Read("middleLayerIndex", middleLayerIndex);
}

void MultilayeredSpriteRenderer::Awake() {
    // A layout names no transforms: the children of those names stand for them.
    if (!layersContainer) {
        // Among several children named "Layers" the last one is taken, while the rotation
        // reference keeps the first match or one set beforehand. With the container already set,
        // neither is searched for.
        for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
            Engine::GameObject* child = gameObject().GetChild(i);
            if (child->Name() == LAYERS_OBJ_NAME) layersContainer = child;
            if (!referenceForRotation && child->Name() == ROTATION_REF_OBJ_NAME) referenceForRotation = child;
        }
    }
}

void MultilayeredSpriteRenderer::FindOrCreateChildren() {
    referenceForRotation = &FindOrCreate(gameObject(), ROTATION_REF_OBJ_NAME);
    layersContainer = &FindOrCreate(gameObject(), LAYERS_OBJ_NAME);
}

void MultilayeredSpriteRenderer::ResetLayersPositions() {
    Engine::GameObject* layers = layersContainer.Get();
    if (layers == nullptr) return;
    Engine::GameObject& container = *layers;
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        container.GetChild(i)->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void MultilayeredSpriteRenderer::PlaceLayers() {
    Engine::GameObject* layers = layersContainer.Get();
    if (layers == nullptr) return;
    Engine::GameObject& container = *layers;
    const int count = static_cast<int>(container.ChildCount());
    if (count == 0) return;
    if (!skipAutoRotation) {
        const Engine::GameObject* reference = referenceForRotation.Get();
        // World rotation, so the layers face the same way however the container itself is turned.
        const Engine::Quaternion rotation =
            reference != nullptr ? reference->transform().Rotation() : transform().Rotation();
        for (int i = 0; i < count; ++i)
            container.GetChild(static_cast<std::size_t>(i))->transform().SetRotation(rotation);
    }
    // The early return for zero layers keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    const int middle = std::clamp(middleLayerIndex, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        // With three layers, middle 1 and `zOffset` 0.5, the depths are -0.5, 0 and 0.5. X and y
        // are zeroed too, so a layer's own sideways offset does not last.
        container.GetChild(static_cast<std::size_t>(i))
            ->transform()
            .SetLocalPosition({0.0f, 0.0f, -zOffset * static_cast<float>(middle - i)});
    }
}

}  // namespace Velmora::Rendering
