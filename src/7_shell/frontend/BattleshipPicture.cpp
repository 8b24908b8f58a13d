#include "7_shell/frontend/BattleshipPicture.h"

#include "7_shell/frontend/UITweens.h"

#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"

#include <algorithm>

namespace Velmora::FrontEnd {

bool BattleshipPicture::Draw(Engine::GameObject& _holder, const std::string& _battleshipId,
                             Engine::Vector2 _room) {
    const Definitions* definitions = GameConfig::Definitions();
    const Fight::BattleshipDatabase* ships = definitions != nullptr ? definitions->Battleships() : nullptr;
    const Fight::BattleshipDefinition* ship =
        ships != nullptr && ships->IdExists(_battleshipId) ? ships->Item(_battleshipId) : nullptr;
    const Fight::BattleshipCosmeticsDefinition* look =
        ship != nullptr ? ship->FirstAvailableCosmetic() : nullptr;
    const PrefabDefinition* prefab = look != nullptr ? look->ShipPrefabDefinition() : nullptr;
    Engine::GameObject* source = prefab != nullptr ? prefab->GetPrefabSync() : nullptr;
    if (source == nullptr || source->GetComponentInChildren<Fight::BattleshipTopVizRig>(true) == nullptr)
        return false;
    Engine::GameObject& model = Engine::EngineObject::Instantiate(*source, &_holder);
    model.SetName(NAME);
    model.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (Engine::RectTransform* rect = UITweens::Rect(&model)) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        const Engine::Vector2 size = rect->SizeDelta();
        if (size.x > 0.0f && size.y > 0.0f) {
            const float scale = std::min(_room.x / size.x, _room.y / size.y);
            model.transform().SetLocalScale({scale, scale, 1.0f});
        }
    }
    auto* rig = model.GetComponentInChildren<Fight::BattleshipTopVizRig>(true);
    Fight::BattleshipTopViz* viz = rig->gameObject().GetComponent<Fight::BattleshipTopViz>();
    if (viz == nullptr) viz = &rig->gameObject().AddComponent<Fight::BattleshipTopViz>();
    viz->Build(rig->GetLayout());
    viz->Init(nullptr, look->FactionColor());
    return true;
}

}  // namespace Velmora::FrontEnd
