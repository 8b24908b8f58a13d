#pragma once

#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"

#include <string_view>

namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight::PooledEffects {

// Effects the fight views make from templates of the template database (a kamikaze's blast, a
// wreck's debris): a copy is taken from the template's pool and told where to go back, so that it
// returns to that pool when it ends instead of being destroyed.

// The template of that id, or none when the database has no such template (or the id is empty).
const PrefabDefinition* Find(std::string_view _templateId);

// A copy of `_template` from its pool under `_parent`, at that world place, handed its template
// (`HandTemplate`); none when the template does not load.
Engine::GameObject* Spawn(const PrefabDefinition& _template, Engine::GameObject* _parent,
                          Engine::Vector3 _worldPosition, Engine::Quaternion _worldRotation);

// Tells the copy's ending component which pool to go back to: its wreck fade when it has one, else
// its timed removal, which is switched on again (it switches itself off when it gives the copy back,
// so a copy taken again would otherwise never count down). A copy without either is left as it is.
void HandTemplate(Engine::GameObject& _instance, const PrefabDefinition& _template);

}  // namespace Velmora::Fight::PooledEffects
