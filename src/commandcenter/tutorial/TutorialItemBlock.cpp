/*
 * Holds tutorial items read from layout fields and gathers the items of the blocks under an object
 * into one list. Read turns each JSON entry into an item and reports bad ones through the field
 * reader; MergeInto later puts copies of those items ahead of the ones the caller already has.
 */
#include "commandcenter/tutorial/TutorialItemBlock.h"

#include "tools/OverridablePropertyLayout.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"

#include <string>

namespace Velmora::Tutorial {

// Copies just the fields that Read fills in: key, mask and anchor path. Anything else an item
// holds starts at its default in the copy. MergeInto copies by the same rule, so a new authored
// field has to be added in both places as well as in Read.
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
    const Engine::Json* items = _fields.Raw("tutorialItems");
    if (items == nullptr) return;
    if (!items->is_array()) {
        _fields.Report("tutorialItems: expected a list");
        return;
    }
    // A bad entry is skipped, so positions can shift: if entry 1 of three is bad, entry 2 lands at
    // index 1 of tutorialItems. Reports keep the number from the layout list.
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Engine::Json& entry = (*items)[i];
        const std::string where = "tutorialItems[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            _fields.Report(where + ": expected an object");
            continue;
        }
        Engine::FieldReader itemFields(entry);
        std::string keyName;
        itemFields.Read("tutorialKey", keyName);
        const std::optional<TutorialKey> key = TutorialKeys::FromName(keyName);
        if (!key) {
            _fields.Report(where + ": \"" + keyName + "\" names no tutorial");
            continue;
        }
        TutorialItem item;
        item.tutorialKey = *key;
        Tools::ReadOverridableProperty(itemFields, "mask", item.overridableMask);
        itemFields.Read("anchor", item.anchorPath);
        itemFields.Finish();
        // The entry has a reader of its own, so its problems must be handed up to be seen. They do
        // not drop the item, which is still added below.
        for (const std::string& problem : itemFields.Problems()) _fields.Report(where + ": " + problem);
        tutorialItems.push_back(std::move(item));
    }
}

void TutorialItemBlock::MergeInto(Engine::GameObject& _root, std::vector<TutorialItem>& _items) {
    std::vector<TutorialItemBlock*> blocks;
    _root.GetComponentsInChildren(blocks, true);
    // Without blocks the caller's list stays exactly as it was.
    if (blocks.empty()) return;
    // The blocks' items come first, so a lesson finds its block's item; the controller's own stay
    // listed after them, so their masks are still hidden with the others.
    std::vector<TutorialItem> merged;
    for (const TutorialItemBlock* block : blocks) {
        for (const TutorialItem& item : block->tutorialItems) {
            TutorialItem copy;
            copy.tutorialKey = item.tutorialKey;
            copy.overridableMask = item.overridableMask;
            copy.anchorPath = item.anchorPath;
            merged.push_back(std::move(copy));
        }
    }
    // Moved whole, unlike the block items, so the caller's items also keep what they hold beyond
    // the three copied fields.
    for (TutorialItem& own : _items) merged.push_back(std::move(own));
    _items = std::move(merged);
}

}  // namespace Velmora::Tutorial
