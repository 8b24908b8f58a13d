#pragma once

#include "1_foundation/engine/Component.h"

#include <memory>
#include <string>

namespace Velmora::Cutscenes {

class HoloVersionNumberFont;

// The holographic counter of the awakening: the clone's number, 1138 plus the times the game was
// launched (plus `counterOffset`), drawn below its own object once a profile exists, after which
// it switches itself off.
//
// Layout fields: "font" (resource path of a HoloVersionNumberFont), "counterOffset" (0).
class HoloVersionNumber : public Engine::ComponentOf<HoloVersionNumber> {
public:
    static constexpr int START_VERSION = 1138;

    std::shared_ptr<const HoloVersionNumberFont> font;
    int counterOffset = 0;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Update() override;
};

}  // namespace Velmora::Cutscenes
