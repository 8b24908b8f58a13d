#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Profile 1.0.4: the first-time flags move from the stored settings into the profile; a flag is set
// when the stored settings hold its key, whatever the value.
class SaveStatePromoter_V1_0_4 : public AbstractSerializableStatePromoter {
public:
    SaveStatePromoter_V1_0_4() : AbstractSerializableStatePromoter("1.0.3", "1.0.4") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "SaveStatePromoter_V1_0_4"; }

private:
    static void SetFlag(Engine::Json& _tree, const char* _key);
};

}  // namespace Velmora::Core
