#pragma once

#include "7_shell/commandcenter/tutorial/TutorialController.h"

#include "1_foundation/engine/Component.h"

#include <vector>

namespace Velmora::Tutorial {

// A block of lesson items kept apart from the controller's own list, so that a screen's lessons
// live beside that screen's masks and anchors in the layout. The paths are read from the
// controller's object, as its own items' are. When the controller wakes it takes the items of
// every block below it; a block's item takes over from the controller's own item of the same
// lesson, which stays listed behind it so that its mask is hidden with the others.
class TutorialItemBlock : public Engine::ComponentOf<TutorialItemBlock> {
public:
    std::vector<TutorialItem> tutorialItems;

    TutorialItemBlock() = default;
    // A copy has the items' paths, none of their objects.
    TutorialItemBlock(const TutorialItemBlock& _other);

    // Puts the items of every block below `_root` ahead of `_items`.
    static void MergeInto(Engine::GameObject& _root, std::vector<TutorialItem>& _items);

    void Read(Engine::FieldReader& _fields) override;
};

}  // namespace Velmora::Tutorial
