#pragma once

#include "1_foundation/core/QuillmarkPromoter_V2_0_0.h"

namespace Velmora::Core {

// Run 2.0.0: the histories appear, every run receives 300 scrap once, and shop items keep their
// officer seed under "proceduralSeed" instead of "genericOfficerSeed".
class RunStatePromoter_V2_0_0_Quillmark : public QuillmarkPromoter_V2_0_0 {
public:
    static constexpr int BONUS_SCRAP_AMOUNT = 300;
    static constexpr const char* ATTNAME_SEED_PREVIOUS = "genericOfficerSeed";
    static constexpr const char* ATTNAME_SEED_CURRENT = "proceduralSeed";

    explicit RunStatePromoter_V2_0_0_Quillmark(std::string_view _minVersion)
        : QuillmarkPromoter_V2_0_0(_minVersion) {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "RunStatePromoter_V2_0_0_Quillmark"; }

private:
    void UpdateProceduralSeedsInShop(Engine::Json& _tree);
};

}  // namespace Velmora::Core
