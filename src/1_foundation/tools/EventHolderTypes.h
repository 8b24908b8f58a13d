#pragma once

#include <string_view>

namespace Velmora::Tools::Audio {

// What owns a component key: an object placed in a scene, an object template, or a data asset
// such as a definition.
enum class EventHolderTypes { scene = 0, template_ = 1, asset = 2 };

// The value's name as contextual keys write it ("asset").
constexpr std::string_view EventHolderTypeName(EventHolderTypes _type) {
    switch (_type) {
        case EventHolderTypes::scene:
            return "scene";
        case EventHolderTypes::template_:
            return "template";
        case EventHolderTypes::asset:
            return "asset";
    }
    return "asset";
}

}  // namespace Velmora::Tools::Audio
