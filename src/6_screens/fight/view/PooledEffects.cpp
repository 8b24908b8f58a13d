/*
 * Looks up effect templates, takes copies of them and gives each copy's ending component the
 * template it belongs to; Spawn calls HandTemplate itself, so only copies obtained another way
 * need a separate call.
 */
#include "6_screens/fight/view/PooledEffects.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "5_kit/behaviours/SceneBehaviours.h"

namespace Velmora::Fight::PooledEffects {

const PrefabDefinition* Find(std::string_view _templateId) {
    if (_templateId.empty()) return nullptr;
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _templateId);
}

Engine::GameObject* Spawn(const PrefabDefinition& _template, Engine::GameObject* _parent,
                          Engine::Vector3 _worldPosition, Engine::Quaternion _worldRotation) {
    Engine::GameObject* instance = _template.InstantiateInSync(_parent, _worldPosition, _worldRotation, true);
    if (instance != nullptr) HandTemplate(*instance, _template);
    return instance;
}

void HandTemplate(Engine::GameObject& _instance, const PrefabDefinition& _template) {
    // The fade takes precedence: on a copy that has both components, the return leaves AutoDestroy
    // untouched.
    if (auto* fade = _instance.GetComponent<InfoPanels::SquadronDestructionColor>()) {
        fade->AttachPrefabDef(&_template);
        return;
    }
    if (auto* removal = _instance.GetComponent<InfoPanels::AutoDestroy>()) {
        removal->AttachPrefabDef(&_template);
        // The template is attached first, so the component already has it when it is switched on.
        if (!removal->Enabled()) removal->SetEnabled(true);
    }
}

}  // namespace Velmora::Fight::PooledEffects
