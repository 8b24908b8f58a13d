/*
 * Answers the forge screen's questions about one squadron by reading its present definition and
 * asking the forge it belongs to. Nothing is cached, so after a forging the next call reads the
 * new definition. A missing squadron or forge gives a null, empty, "0" or false answer.
 */
#include "2_rules/exploration/OmniForgeItem.h"

#include "2_rules/exploration/OmniForge.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Sprite.h"
#include "2_rules/playerstatus/SquadronState.h"

namespace Velmora::Exploration {

const IBattleshipProp* OmniForgeItem::Item() const {
    return item.get();
}

std::string OmniForgeItem::IconId() const {
    const Fight::SquadronDefinition* definition = item != nullptr ? item->GetDefinition() : nullptr;
    return definition != nullptr ? definition->Icon() : std::string();
}

std::shared_ptr<const Engine::Sprite> OmniForgeItem::Icon() const {
    const std::string id = IconId();
    return id.empty() ? nullptr : Engine::Sprite::Load(id);
}

std::string OmniForgeItem::Label() const {
    const Fight::SquadronDefinition* definition = item != nullptr ? item->GetDefinition() : nullptr;
    return definition != nullptr ? definition->I18nName() : std::string();
}

// Only the tier is tested, so the cost still shows when stock or fuel has run out or the squadron
// was already forged.
std::string OmniForgeItem::Info() const {
    if (item == nullptr || !SquadronCanBeForged()) return "0";
    return std::to_string(OmniForge::ForgeCostForTier(item->Tier()));
}

bool OmniForgeItem::SquadronCanBeForged() const {
    return forge != nullptr && item != nullptr && forge->SquadronCanBeForged(*item);
}

bool OmniForgeItem::CanBeForged() const {
    return forge != nullptr && item != nullptr && forge->CanForgeSquadron(*item);
}

// The squadron is not checked here because TryForgeSquadron refuses an entry without one.
bool OmniForgeItem::TryForge() {
    return forge != nullptr && forge->TryForgeSquadron(*this);
}

}  // namespace Velmora::Exploration
