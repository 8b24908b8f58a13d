/*
 * Answers questions about a squadron kind through switches over the enumeration: its name, whom it
 * beats, its icon and its explosion size. ToString also supplies the icon's template id, so
 * changing a name there changes which template IconSprite looks up.
 */
#include "1_foundation/definitions/SquadronTypeExtensions.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SpriteRenderer.h"

namespace Velmora::Fight {

std::string SquadronTypeExtensions::ToString(SquadronType _type) {
    switch (_type) {
        case SquadronType::unknown:
            return "unknown";
        case SquadronType::cruiser:
            return "cruiser";
        case SquadronType::fighter:
            return "fighter";
        case SquadronType::drone:
            return "drone";
        case SquadronType::frigate:
            return "frigate";
        case SquadronType::turret:
            return "turret";
    }
    // The switch has no default, so only a value outside the enumeration gets here.
    return std::to_string(static_cast<int>(_type));
}

bool SquadronTypeExtensions::StrongAgainst(SquadronType _current, SquadronType _other) {
    switch (_current) {
        case SquadronType::fighter:
            return _other == SquadronType::cruiser || _other == SquadronType::drone;
        case SquadronType::drone:
            return _other == SquadronType::frigate || _other == SquadronType::cruiser;
        case SquadronType::frigate:
            return _other == SquadronType::cruiser || _other == SquadronType::fighter;
        // Cruisers, turrets and unknown kinds beat nobody; cruisers lose to all three kinds above,
        // while turrets and unknown kinds are not beaten either.
        default:
            return false;
    }
}

int SquadronTypeExtensions::OddsAgainst(SquadronType _current, SquadronType _other) {
    // No two kinds beat each other, so the order of these two tests does not matter. Fighter
    // against drone gives 1, drone against fighter -1.
    if (StrongAgainst(_current, _other)) return 1;
    if (StrongAgainst(_other, _current)) return -1;
    return 0;
}

std::shared_ptr<const Engine::Sprite> SquadronTypeExtensions::IconSprite(SquadronType _type) {
    const auto* prefab =
        GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, ToString(_type) + "-type-icon");
    // A missing template and a template without a sprite renderer both end in no sprite, so
    // callers must handle null.
    if (prefab == nullptr) return nullptr;
    const auto* renderer = prefab->GetPrefabSync<Engine::SpriteRenderer>();
    return renderer == nullptr ? nullptr : renderer->GetSprite();
}

float SquadronTypeExtensions::ToDestructionSizeCoef(SquadronType _type) {
    switch (_type) {
        case SquadronType::cruiser:
            return 3.0f;
        case SquadronType::fighter:
            return 1.5f;
        case SquadronType::drone:
            return 1.0f;
        case SquadronType::frigate:
            return 2.2f;
        // Turrets and unknown kinds land here too, not just values outside the enumeration.
        default:
            Engine::PlatformLog::Write(Engine::LogType::Warning, "Unkown Squadron type :" + ToString(_type));
            return 1.0f;
    }
}

}  // namespace Velmora::Fight
