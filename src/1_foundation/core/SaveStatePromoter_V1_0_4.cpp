/*
 * Copies three first-time flags from the stored settings into a copy of the profile. Settings key
 * and profile key are the same text, so renaming one in Promote changes both.
 */
#include "1_foundation/core/SaveStatePromoter_V1_0_4.h"

#include "1_foundation/engine/StoredSettings.h"

namespace Velmora::Core {

Engine::Json SaveStatePromoter_V1_0_4::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    SetFlag(tree, "firstGameOver");
    SetFlag(tree, "firstStartDone");
    SetFlag(tree, "firstStartChapter5Done");
    SetToMaxVersion(tree);
    return tree;
}

void SaveStatePromoter_V1_0_4::SetFlag(Engine::Json& _tree, const char* _key) {
    _tree[_key] = Engine::StoredSettings::HasKey(_key);
}

}  // namespace Velmora::Core
