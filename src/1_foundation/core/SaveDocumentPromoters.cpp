/*
 * Builds the ordered lists of steps that bring a run or a profile up to date, one list per
 * document. Each function creates its steps as local statics on the first call, sorts pointers to
 * them once and returns a view of that list. Later calls return the same step objects, so callers
 * share whatever state a step holds.
 */
#include "1_foundation/core/SaveDocumentPromoters.h"

#include "1_foundation/core/EmptyPromoter.h"
#include "1_foundation/core/IncompatibleLaterVersionPromoter.h"
#include "1_foundation/core/OldBetaReleasePromoter.h"
#include "1_foundation/core/RunStatePromoter_V1_0_4.h"
#include "1_foundation/core/RunStatePromoter_V1_0_5.h"
#include "1_foundation/core/RunStatePromoter_V1_0_7.h"
#include "1_foundation/core/RunStatePromoter_V2_0_0_Quillmark.h"
#include "1_foundation/core/RunStatePromoter_V3_0_0_Brenvale.h"
#include "1_foundation/core/RunStatePromoter_V3_0_1.h"
#include "1_foundation/core/SaveStatePromoter_V1_0_4.h"
#include "1_foundation/core/SaveStatePromoter_V1_0_5.h"
#include "1_foundation/core/SaveStatePromoter_V2_0_0_Quillmark.h"
#include "1_foundation/core/SaveStatePromoter_V3_0_0_Brenvale.h"

#include <algorithm>
#include <vector>

namespace Velmora::Core {

namespace {
// Takes the list by value, so the caller's braces can be sorted here and moved out.
std::vector<AbstractSerializableStatePromoter*> Sorted(
    std::vector<AbstractSerializableStatePromoter*> _steps) {
    // Stability matters: steps that compare equal stay in the order in which they were listed.
    std::ranges::stable_sort(
        _steps, [](const AbstractSerializableStatePromoter* _a, const AbstractSerializableStatePromoter* _b) {
            return _a->CompareTo(*_b) < 0;
        });
    return _steps;
}
}  // namespace

std::span<AbstractSerializableStatePromoter* const> SaveDocumentPromoters::RunStatePromoters() {
    // The steps have to be static because the list holds plain pointers to them.
    static IncompatibleLaterVersionPromoter laterVersion(RUN_CURRENT_VERSION);
    static OldBetaReleasePromoter oldBeta;
    static RunStatePromoter_V1_0_4 v104;
    static RunStatePromoter_V1_0_5 v105;
    // Bridges 1.0.5 to 1.0.6, since the next step starts at 1.0.6; without it the run chain would
    // have a gap.
    static EmptyPromoter v106("1.0.5", "1.0.6");
    static RunStatePromoter_V1_0_7 v107;
    static RunStatePromoter_V2_0_0_Quillmark v200("1.0.7");
    static RunStatePromoter_V3_0_0_Brenvale v300;
    static RunStatePromoter_V3_0_1 v301;
    static const std::vector<AbstractSerializableStatePromoter*> steps =
        Sorted({&laterVersion, &oldBeta, &v104, &v105, &v106, &v107, &v200, &v300, &v301});
    // The span does not own its elements and stays valid only because the vector is static.
    return steps;
}

std::span<AbstractSerializableStatePromoter* const> SaveDocumentPromoters::SaveStatePromoters() {
    static IncompatibleLaterVersionPromoter laterVersion(PROFILE_CURRENT_VERSION);
    static OldBetaReleasePromoter oldBeta;
    static SaveStatePromoter_V1_0_4 v104;
    static SaveStatePromoter_V1_0_5 v105;
    // The profile has no 1.0.6 or 1.0.7 step, so its 2.0.0 step starts at 1.0.5, while the run's
    // starts at 1.0.7.
    static SaveStatePromoter_V2_0_0_Quillmark v200("1.0.5");
    static SaveStatePromoter_V3_0_0_Brenvale v300;
    static const std::vector<AbstractSerializableStatePromoter*> steps =
        Sorted({&laterVersion, &oldBeta, &v104, &v105, &v200, &v300});
    return steps;
}

}  // namespace Velmora::Core
