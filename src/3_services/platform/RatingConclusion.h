#pragma once

namespace Velmora::Platform {

// How the player answered the rating dialogs.
enum class RatingConclusion {
    Undefined = 0,
    LikedAndRated = 1,
    LikedButDidNotRate = 2,
    DislikedAndFeedback = 3,
    DislikeAndNoFeedback = 4,
};

}  // namespace Velmora::Platform
