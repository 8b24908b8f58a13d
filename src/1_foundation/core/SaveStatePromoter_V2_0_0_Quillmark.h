#pragma once

#include "1_foundation/core/QuillmarkPromoter_V2_0_0.h"

namespace Velmora::Core {

// Profile 2.0.0: the histories appear, and only generic officers stay in the starting roster.
class SaveStatePromoter_V2_0_0_Quillmark : public QuillmarkPromoter_V2_0_0 {
public:
    explicit SaveStatePromoter_V2_0_0_Quillmark(std::string_view _minVersion)
        : QuillmarkPromoter_V2_0_0(_minVersion) {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "SaveStatePromoter_V2_0_0_Quillmark"; }

private:
    void UpdateRoster(Engine::Json& _tree);
};

}  // namespace Velmora::Core
