#pragma once

#include "1_foundation/engine/Component.h"

#include <string>
#include <vector>

namespace Velmora::Space {
class GameObjectContentRandomizer;
}

namespace Velmora::CommandCenter {

// Now and then (`textDisplayChance` of the times it is shown) a civilian ship prop carries one of
// its labels, tinted like the sun's halo. The chance and the label are drawn from the randomizer of
// the content randomizer above it, so a ship seen again shows the same label.
//
// Layout fields: "labelsDisplay" (child paths of the labels: objects with a renderer, a sprite or
// the vector marking a space prop draws), "textDisplayChance" (0.01).
class CivilianShipTextDisplay : public Engine::ComponentOf<CivilianShipTextDisplay> {
public:
    std::vector<std::string> labelsDisplay;
    float textDisplayChance = 0.01f;

    // The nearest content randomizer on the object or above it, or none.
    Space::GameObjectContentRandomizer* ContentRandomizer() const;
    // The label shown since the latest enabling, as an index into `labelsDisplay` (-1: none).
    int DisplayedLabel() const { return displayedLabel; }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override;

private:
    int displayedLabel = -1;
};

}  // namespace Velmora::CommandCenter
