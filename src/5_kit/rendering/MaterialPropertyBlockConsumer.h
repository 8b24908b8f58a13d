#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "5_kit/rendering/PropertyBlockTarget.h"

#include <string>
#include <string_view>

namespace Velmora::Rendering {

class MaterialPropertyBlockGroup;

// Base of every component that writes a property block to the renderer on its own object (or the
// canvas graphic there): per-renderer shader values over a shared material. With a group set, the
// consumer writes the group's block, computed once per frame for all its consumers; while it is
// registered with the group the group drives it and its own late step is off. With
// `mergeWithExistingBlock` it adds to what the renderer's block already holds instead.
//
// Registering happens at start, when enabled and when the renderer becomes visible, and is
// idempotent; the consumer leaves its group when disabled, destroyed or invisible. The switch that
// turns its own late step off is its own, apart from the component's enabled flag.
//
// Layout fields: "group" (the path of the object carrying the group, from the root of the
// consumer's tree; "" is that root), "groupInParent" (true: the nearest group on the object or
// above it, for the parts of a template), "mergeWithExistingBlock".
class MaterialPropertyBlockConsumer : public Engine::ComponentOf<MaterialPropertyBlockConsumer> {
public:
    Engine::ObjectHandle<MaterialPropertyBlockGroup> materialPropertyBlockGroup;
    bool mergeWithExistingBlock = false;

    MaterialPropertyBlockConsumer() = default;
    // A copy takes the settings: its group and renderer are looked up afresh.
    MaterialPropertyBlockConsumer(const MaterialPropertyBlockConsumer& _other);
    ~MaterialPropertyBlockConsumer() override;

    void Read(Engine::FieldReader& _fields) override;

    // The renderer on the consumer's object, looked up once.
    virtual const PropertyBlockTarget& Renderer();
    bool HasRenderer();
    bool HasMaterialPropertyBlockGroup();
    virtual bool ShouldConsumeGroupBlock() { return HasMaterialPropertyBlockGroup(); }
    virtual bool ShouldRegisterToGroup();

    // Joins the group (once) and hands it the consumer's updates.
    void Register();
    // Leaves the group and turns the consumer's own late step on or off.
    void Unregister(bool _enable);
    bool IsRegistered() const;
    // Whether the consumer's own late step runs (off while a group drives it).
    bool OwnStepOn() const { return ownStepOn; }

    // The renderer became visible to a camera, or stopped being so.
    virtual void OnBecameVisible();
    virtual void OnBecameInvisible();

    // Writes `_blockToUse` to the renderer (with merging: the renderer's block, `_blockToUse` over
    // it, then the consumer's own values when it is a provider).
    virtual void ApplyBlock(const Engine::MaterialPropertySet& _blockToUse);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The type named by the missing-renderer report.
    virtual std::string_view ConsumerTypeName() const { return "MaterialPropertyBlockConsumer"; }
    // The consumer's own block, made on first use.
    Engine::MaterialPropertySet& OwnBlock() { return block; }
    MaterialPropertyBlockGroup* Group();

private:
    void ResolveGroupPath();

    std::string groupPath;
    bool hasGroupPath = false;
    bool groupInParent = false;
    bool groupResolved = false;
    bool hasCheckedMaterialPropertyBlockGroup = false;
    bool hasMaterialPropertyBlockGroup = false;
    Engine::MaterialPropertySet block;
    bool hasRenderer = false;
    bool shouldFetchRenderer = true;
    PropertyBlockTarget cachedRenderer;
    Engine::ObjectHandle<MaterialPropertyBlockGroup> registeredGroup;
    bool ownStepOn = true;
};

}  // namespace Velmora::Rendering
