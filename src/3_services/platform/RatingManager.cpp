/*
 * Decides when the player is asked for a rating and records the outcome. Init creates the
 * play-time tracker, ShouldRequestRating weighs that tracker against the stored counters, and
 * RequestRating passes the question to the current handler and updates the counters from its
 * answer. The handler and tracker live in one process-wide State, while the proposal count, the
 * last won chapter and the final answer are stored settings. Without Init no automatic prompt
 * appears, though a forced request still reaches the handler.
 */
#include "3_services/platform/RatingManager.h"

#include "3_services/platform/ContiguousPlayTimeTracker.h"
#include "3_services/platform/GooglePlayGamesRatingHandler.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StoredSettings.h"
#include "2_rules/options/PlayerPrefsTools.h"

#include <chrono>

namespace Velmora::Platform {

namespace {

using Engine::StoredSettings;
using PlayerStatus::PlayerPrefsTools;

struct State {
    bool initialized = false;
    IRatingHandler* handler = nullptr;
    Engine::ObjectHandle<ContiguousPlayTimeTracker> tracker;
};

State& Data() {
    static State state;
    return state;
}

// The scene of objects that live for the whole process.
constexpr std::string_view persistentSceneName = "DontDestroyOnLoad";

}  // namespace

void RatingManager::Init() {
    State& state = Data();
    // A second call must stop here, or it would add another tracker object and point the handle at
    // a tracker whose time starts afresh.
    if (state.initialized) {
        Engine::PlatformLog::Assert("RatingManager has already been initialized", "RatingManager");
        return;
    }
    state.initialized = true;
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(persistentSceneName);
    if (scene == nullptr) scene = &Engine::SceneManager::CreateScene(std::string(persistentSceneName));
    Engine::GameObject& object = scene->CreateGameObject("[ContiguousPlayTimeTracker]");
    state.tracker = &object.AddComponent<ContiguousPlayTimeTracker>();
}

bool RatingManager::Initialized() {
    return Data().initialized;
}

void RatingManager::RequestRating(bool forceRequest, std::function<void()> callback) {
    if (!ShouldRequestRating() && !forceRequest) {
        if (callback) callback();
        return;
    }
    // Counted before the dialog opens, so a proposal the player never answers still uses up one of
    // the three. Forced requests count as well.
    StoredSettings::SetInt(PlayerPrefsTools::NUMBER_OF_TIME_PROPOSED_RATING_TO_PLAYER,
                           NumberOfTimeProposedRatingToPlayer() + 1);
    Handler().RequestRating([callback = std::move(callback)](RatingConclusion conclusion) {
        // LikedButDidNotRate and Undefined leave the flag unset, so these players can be asked
        // again.
        if (conclusion == RatingConclusion::LikedAndRated ||
            conclusion == RatingConclusion::DislikedAndFeedback ||
            conclusion == RatingConclusion::DislikeAndNoFeedback) {
            StoredSettings::SetInt(PlayerPrefsTools::HAS_ALREADY_RATED_OR_SAID_THEY_DIDNT_ENJOY_THE_GAME, 1);
        }
        // Uses up the win and the play time: the next automatic prompt needs another won chapter
        // and ten more minutes.
        SetChapterWonDuringLastSession(-1);
        if (ContiguousPlayTimeTracker* tracker = Tracker()) tracker->ResetContiguousPlayTime();
        if (callback) callback();
    });
}

bool RatingManager::ShouldRequestRating() {
    if (!Initialized() || HasAlreadyRatedOrSaidTheyDidntEnjoyTheGame()) return false;
    const int proposals = NumberOfTimeProposedRatingToPlayer();
    if (proposals >= MAXIMUM_PROPOSALS) return false;
    const ContiguousPlayTimeTracker* tracker = Tracker();
    if (tracker == nullptr) return false;
    const auto minutes =
        std::chrono::duration_cast<std::chrono::minutes>(tracker->GetTimeSpanSinceGameStartOrLastUnpause());
    // The cast to minutes drops the fraction: 9 min 59 s counts as 9 and is refused, 10 min 0 s
    // passes.
    if (minutes.count() < MINIMUM_MINUTES_OF_CONTINUOUS_PLAYING) return false;
    const int chapter = ChapterWonDuringLastSession();
    if (chapter == -1) return false;
    // With 0 or 1 earlier proposals a win in any chapter will do. With 2, chapter 5 gives false
    // and chapter 6 gives true; 3 was already refused above.
    return proposals <= 1 || chapter == LAST_CHAPTER;
}

void RatingManager::ExplicitRequestRating() {
    StoredSettings::SetInt(PlayerPrefsTools::HAS_ALREADY_RATED_OR_SAID_THEY_DIDNT_ENJOY_THE_GAME, 1);
    Handler().ExplicitRequestRating();
}

bool RatingManager::HasAlreadyRatedOrSaidTheyDidntEnjoyTheGame() {
    return StoredSettings::GetInt(PlayerPrefsTools::HAS_ALREADY_RATED_OR_SAID_THEY_DIDNT_ENJOY_THE_GAME, 0) ==
           1;
}

int RatingManager::NumberOfTimeProposedRatingToPlayer() {
    return StoredSettings::GetInt(PlayerPrefsTools::NUMBER_OF_TIME_PROPOSED_RATING_TO_PLAYER, 0);
}

int RatingManager::ChapterWonDuringLastSession() {
    return StoredSettings::GetInt(PlayerPrefsTools::CHAPTER_WON_DURING_LAST_SESSION, -1);
}

void RatingManager::SetChapterWonDuringLastSession(int chapter) {
    StoredSettings::SetInt(PlayerPrefsTools::CHAPTER_WON_DURING_LAST_SESSION, chapter);
}

ContiguousPlayTimeTracker* RatingManager::Tracker() {
    return Data().tracker.Get();
}

IRatingHandler& RatingManager::Handler() {
    // Built on the first call, even if a replacement is set. The replacement is a plain pointer
    // that is not owned, so it must outlive its use; setting null brings the store's handler back.
    static GooglePlayGamesRatingHandler storeHandler;
    return Data().handler != nullptr ? *Data().handler : storeHandler;
}

void RatingManager::SetHandler(IRatingHandler* handler) {
    Data().handler = handler;
}

void RatingManager::Reset() {
    // Forgets the handler, the tracker handle and the initialised flag; the stored counters keep
    // their values.
    Data() = State{};
}

}  // namespace Velmora::Platform
