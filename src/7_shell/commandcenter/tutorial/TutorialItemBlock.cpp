/*
 * Carries lesson items from the layout's blocks into one list. Read fills a block with the same
 * list reader the items themselves provide, and MergeInto later gathers all blocks below a root.
 * Items copied here keep only their key and paths, so their mask and anchor objects must be looked
 * up after the merge.
 */
#include "7_shell/commandcenter/tutorial/TutorialItemBlock.h"

#include "1_foundation/tools/OverridablePropertyLayout.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

#include <string>

namespace Velmora::Tutorial {

TutorialItemBlock::TutorialItemBlock(const TutorialItemBlock& _other) : ComponentOf(_other) {
    for (const TutorialItem& item : _other.tutorialItems) {
        TutorialItem copy;
        copy.tutorialKey = item.tutorialKey;
        copy.overridableMask = item.overridableMask;
        copy.anchorPath = item.anchorPath;
        tutorialItems.push_back(std::move(copy));
    }
}

void TutorialItemBlock::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    TutorialItem::ReadList(_fields, tutorialItems);
}

void TutorialItemBlock::MergeInto(Engine::GameObject& _root, std::vector<TutorialItem>& _items) {
    std::vector<TutorialItemBlock*> blocks;
    _root.GetComponentsInChildren(blocks, true);
    if (blocks.empty()) return;
    // The blocks' items come first, so a lesson finds its block's item; the controller's own stay
    // listed after them, so their masks are still hidden with the others.
    std::vector<TutorialItem> merged;
    // Blocks holding A and B merged with an own list of A and C give A, B, A, C: duplicates stay,
    // and a search from the front meets the block's A first.
    for (const TutorialItemBlock* block : blocks) {
        for (const TutorialItem& item : block->tutorialItems) {
            TutorialItem copy;
            copy.tutorialKey = item.tutorialKey;
            copy.overridableMask = item.overridableMask;
            copy.anchorPath = item.anchorPath;
            merged.push_back(std::move(copy));
        }
    }
    // The own items are moved whole, so handles they already hold survive.
    for (TutorialItem& own : _items) merged.push_back(std::move(own));
    _items = std::move(merged);
}

}  // namespace Velmora::Tutorial
