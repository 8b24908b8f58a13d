/*
 * Feeds a shared block to one renderer in either of two ways: a registered consumer has ApplyBlock
 * called by its group, while an unregistered one fetches the group's block in its own LateUpdate.
 * The group and the renderer are looked up on first need, and the outcome is cached behind flags,
 * failures included. `registeredGroup` records the group actually joined, apart from the
 * configured `materialPropertyBlockGroup`, so leaving works from what was joined. Start, enabling
 * and visibility lead into Register; hiding, disabling and destruction lead into Unregister.
 */
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "5_kit/rendering/IMaterialPropertyBlockProvider.h"
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"

#include <string>

namespace Velmora::Rendering {

// A group handle set directly is copied, but with a path or parent search configured it starts
// empty, since the source's result may not be the group the copy would find. `groupResolved` and
// `registeredGroup` are left at their defaults, so the copy searches for itself and is registered
// nowhere.
MaterialPropertyBlockConsumer::MaterialPropertyBlockConsumer(const MaterialPropertyBlockConsumer& _other)
    : ComponentOf(_other),
      materialPropertyBlockGroup(_other.hasGroupPath || _other.groupInParent
                                     ? Engine::ObjectHandle<MaterialPropertyBlockGroup>()
                                     : _other.materialPropertyBlockGroup),
      mergeWithExistingBlock(_other.mergeWithExistingBlock),
      groupPath(_other.groupPath),
      hasGroupPath(_other.hasGroupPath),
      groupInParent(_other.groupInParent) {}

MaterialPropertyBlockConsumer::~MaterialPropertyBlockConsumer() = default;

void MaterialPropertyBlockConsumer::Read(Engine::FieldReader& _fields) {
    hasGroupPath = _fields.Read("group", groupPath);
    _fields.Read("groupInParent", groupInParent);
    _fields.Read("mergeWithExistingBlock", mergeWithExistingBlock);
}

void MaterialPropertyBlockConsumer::ResolveGroupPath() {
    if (groupResolved) return;
    // Set before the search, so a failed lookup is reported once and not repeated.
    groupResolved = true;
    // The parent search wins over a path when a layout gives both.
    if (groupInParent) {
        materialPropertyBlockGroup = Engine::ObjectHandle<MaterialPropertyBlockGroup>(
            gameObject().GetComponentInParent<MaterialPropertyBlockGroup>(true));
        return;
    }
    if (!hasGroupPath) return;
    Engine::GameObject* root = &gameObject();
    while (root->Parent() != nullptr) root = root->Parent();
    Engine::GameObject* holder = Engine::FindByChildPath(*root, groupPath);
    MaterialPropertyBlockGroup* group =
        holder != nullptr ? holder->GetComponent<MaterialPropertyBlockGroup>() : nullptr;
    if (group == nullptr) {
        Engine::PlatformLog::Assert("No MaterialPropertyBlockGroup at \"" + groupPath + "\" for " +
                                    std::string(ConsumerTypeName()) + " " + gameObject().Name());
    }
    // Also runs when nothing was found, so a configured path replaces a handle set earlier, even
    // with an empty one.
    materialPropertyBlockGroup = Engine::ObjectHandle<MaterialPropertyBlockGroup>(group);
}

void MaterialPropertyBlockConsumer::Awake() {
    ResolveGroupPath();
}

const PropertyBlockTarget& MaterialPropertyBlockConsumer::Renderer() {
    if (shouldFetchRenderer) {
        // Cleared whether or not a renderer is found: the report appears at most once, and a
        // renderer added later is not picked up here.
        shouldFetchRenderer = false;
        cachedRenderer = PropertyBlockTarget::On(gameObject());
        hasRenderer = cachedRenderer.Exists();
        // Only a provider on a group's own object goes without one.
        if (!hasRenderer && (ShouldConsumeGroupBlock() ||
                             gameObject().GetComponent<MaterialPropertyBlockGroup>() == nullptr)) {
            Engine::PlatformLog::Assert("Renderer is null for " + std::string(ConsumerTypeName()) + " " +
                                        gameObject().Name());
        }
    }
    return cachedRenderer;
}

bool MaterialPropertyBlockConsumer::HasRenderer() {
    // Called for its side effect of filling `hasRenderer`; the Exists() test afterwards checks the
    // target as it is now, not as it was at lookup.
    Renderer();
    return hasRenderer && cachedRenderer.Exists();
}

bool MaterialPropertyBlockConsumer::HasMaterialPropertyBlockGroup() {
    if (!hasCheckedMaterialPropertyBlockGroup) {
        ResolveGroupPath();
        // The first answer sticks: if the handle is empty here, assigning a group afterwards has
        // no effect. A handle that empties later is still noticed, because the return tests it
        // again.
        hasCheckedMaterialPropertyBlockGroup = true;
        hasMaterialPropertyBlockGroup = static_cast<bool>(materialPropertyBlockGroup);
    }
    return hasMaterialPropertyBlockGroup && static_cast<bool>(materialPropertyBlockGroup);
}

MaterialPropertyBlockGroup* MaterialPropertyBlockConsumer::Group() {
    return HasMaterialPropertyBlockGroup() ? materialPropertyBlockGroup.Get() : nullptr;
}

bool MaterialPropertyBlockConsumer::ShouldRegisterToGroup() {
    // Merging consumers stay out of the group's list and are served by LateUpdate instead. The
    // renderer is tested last, so a consumer without a group block triggers no lookup here.
    if (mergeWithExistingBlock || !ShouldConsumeGroupBlock()) return false;
    return HasRenderer();
}

bool MaterialPropertyBlockConsumer::IsRegistered() const {
    return static_cast<bool>(registeredGroup);
}

void MaterialPropertyBlockConsumer::Register() {
    if (!ShouldRegisterToGroup()) return;
    MaterialPropertyBlockGroup* group = Group();
    if (group == nullptr) return;
    // OnEnable, Start and OnBecameVisible may all arrive for one consumer, and the group does not
    // check for duplicates, so this test is what keeps it listed once. If the group changed, the
    // old one is left first.
    if (registeredGroup.Get() != group) {
        if (MaterialPropertyBlockGroup* previous = registeredGroup.Get()) previous->UnregisterConsumer(*this);
        group->RegisterConsumer(*this);
        registeredGroup = Engine::ObjectHandle<MaterialPropertyBlockGroup>(group);
    }
    // Outside the test above because OnEnable has just set the flag to true, even for a consumer
    // that is already registered.
    ownStepOn = false;
}

void MaterialPropertyBlockConsumer::Unregister(bool _enable) {
    // A consumer that no longer qualifies still leaves the group it joined.
    const bool wasRegistered = static_cast<bool>(registeredGroup);
    // A consumer that neither joined nor qualifies keeps its `ownStepOn` unchanged, so a merging
    // one goes on updating itself after becoming invisible.
    if (!wasRegistered && !ShouldRegisterToGroup()) return;
    if (MaterialPropertyBlockGroup* group = registeredGroup.Get()) group->UnregisterConsumer(*this);
    registeredGroup.Reset();
    ownStepOn = _enable;
}

void MaterialPropertyBlockConsumer::OnBecameVisible() {
    Register();
}

void MaterialPropertyBlockConsumer::OnBecameInvisible() {
    Unregister(false);
}

void MaterialPropertyBlockConsumer::Start() {
    Register();
}

void MaterialPropertyBlockConsumer::OnEnable() {
    // Enabling turns the consumer's own step back on, unless its group drives it again.
    ownStepOn = true;
    Register();
}

void MaterialPropertyBlockConsumer::OnDestroy() {
    // The group's list holds plain pointers, so the consumer has to leave it before it is
    // destroyed.
    Unregister(false);
}

void MaterialPropertyBlockConsumer::OnDisable() {
    Unregister(false);
}

void MaterialPropertyBlockConsumer::ApplyBlock(const Engine::MaterialPropertySet& _blockToUse) {
    if (!HasRenderer()) return;
    const PropertyBlockTarget& target = cachedRenderer;
    if (!mergeWithExistingBlock) {
        target.SetPropertyBlock(_blockToUse);
        return;
    }
    target.GetPropertyBlock(block);
    block.Merge(_blockToUse);
    // This class is no provider itself; a derived class may add that interface, which the cast
    // finds at run time.
    if (auto* provider = dynamic_cast<IMaterialPropertyBlockProvider*>(this)) provider->ModifyBlock(block);
    target.SetPropertyBlock(block);
}

void MaterialPropertyBlockConsumer::LateUpdate() {
    if (!ownStepOn) return;
    // What passes is a consumer that takes the group's block but may not register, such as a
    // merging one. One that could register leaves the writing to the group.
    if (ShouldRegisterToGroup() || !ShouldConsumeGroupBlock()) return;
    if (MaterialPropertyBlockGroup* group = Group()) ApplyBlock(group->Block());
}

}  // namespace Velmora::Rendering
