#pragma once

#include "3_services/platform/RatingConclusion.h"

#include <functional>

namespace Velmora::Platform {

// Runs the rating dialogs of a store.
class IRatingHandler {
public:
    virtual ~IRatingHandler() = default;
    virtual void RequestRating(std::function<void(RatingConclusion)> callback) = 0;
    // The player asked to rate: straight to the store page.
    virtual void ExplicitRequestRating() = 0;
};

}  // namespace Velmora::Platform
