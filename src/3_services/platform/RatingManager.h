#pragma once

#include "3_services/platform/IRatingHandler.h"

#include <functional>
#include <string_view>

namespace Velmora::Platform {

class ContiguousPlayTimeTracker;

// When to ask the player for a store rating: after a won run, after ten minutes of uninterrupted
// play, at most three times (the third only after winning chapter 6), never again once the
// player has rated or said they do not enjoy the game. The counters are stored settings. It is
// initialised on mobile and console only, so the desktop never prompts by itself.
// Process-wide; Reset() is for tests.
class RatingManager {
public:
    static constexpr int MINIMUM_MINUTES_OF_CONTINUOUS_PLAYING = 10;
    static constexpr int MAXIMUM_PROPOSALS = 3;
    static constexpr int LAST_CHAPTER = 6;

    static void Init();
    static bool Initialized();

    // Asks through the handler when the policy says so or `forceRequest`; the callback runs once
    // the player has answered, or at once when nothing is asked.
    static void RequestRating(bool forceRequest = false, std::function<void()> callback = {});
    static bool ShouldRequestRating();
    // The rate button: no automatic prompt follows.
    static void ExplicitRequestRating();

    static bool HasAlreadyRatedOrSaidTheyDidntEnjoyTheGame();
    static int NumberOfTimeProposedRatingToPlayer();
    static int ChapterWonDuringLastSession();
    static void SetChapterWonDuringLastSession(int chapter);

    static ContiguousPlayTimeTracker* Tracker();
    // The dialogs' handler; the store's own until replaced (tests).
    static IRatingHandler& Handler();
    static void SetHandler(IRatingHandler* handler);

    static void Reset();
};

}  // namespace Velmora::Platform
