#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// The 2.0.0 change shared by both documents: the three history lists appear ("unknown" for the
// play mode and game version, the version found in the file for the format).
class QuillmarkPromoter_V2_0_0 : public AbstractSerializableStatePromoter {
public:
    Engine::Json Promote(Engine::Json _tree) override;

protected:
    explicit QuillmarkPromoter_V2_0_0(std::string_view _minVersion)
        : AbstractSerializableStatePromoter(_minVersion, "2.0.0") {}
};

}  // namespace Velmora::Core
