#pragma once

#include <string_view>

namespace Velmora::Engine {

class GameObject;

// Finds an object below `root` by the names of the children on the way, joined by '/'
// ("Panel/Sound/Toggle"); an empty path is the root itself. Nothing when a name on the way is not
// a child. How layouts bind a component to the parts of its own tree.
GameObject* FindByChildPath(GameObject& root, std::string_view path);

// The first object of that name anywhere below `root`, depth first (a child before its own
// children, then its next sibling), inactive ones included; nothing for an empty name.
GameObject* FindDescendant(const GameObject& root, std::string_view name);

}  // namespace Velmora::Engine
