/*
 * Answers the main menu's cloud fetch. A dismissed fetch runs the completion callback; a valid one
 * reloads the save files and, only if they load, ends the run and returns to the main menu. Errors
 * of the reload pass from a local emitter to the root scene, or to a logging handler when there is
 * none.
 */
#include "7_shell/frontend/cloudsave/CloudSaveFetchGameInMainMenuCallbackHandler.h"

#include "4_game/root/RootScene.h"

#include "2_rules/save/ISerializationErrorHandlerExtensions.h"
#include "2_rules/save/SerializationEventEmitter.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Frontend {

namespace {

ISerializationErrorHandler& RootOrLogging() {
    // Looked up at each call, so a root scene created later takes over from the logging handler.
    if (Root::RootScene* root = Root::RootScene::Instance()) return *root;
    // Kept for the life of the process: the answers may come after any screen is gone.
    static auto* emitter = new SerializationEventEmitter();
    static auto* logging = new LoggingSerializationErrorHandler(*emitter);
    return *logging;
}

}  // namespace

CloudSaveFetchGameInMainMenuCallbackHandler::CloudSaveFetchGameInMainMenuCallbackHandler(
    std::function<void()> _completeCallback)
    : completeCallback(std::move(_completeCallback)) {}

ISerializationErrorHandler& CloudSaveFetchGameInMainMenuCallbackHandler::SerializationErrorHandler() {
    return RootOrLogging();
}

void CloudSaveFetchGameInMainMenuCallbackHandler::OnDismissFetchedGameCb() {
    if (completeCallback) completeCallback();
}

void CloudSaveFetchGameInMainMenuCallbackHandler::OnValidFetchedGameCb() {
    if (ReloadFetchedGame()) Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::returnToMenu);
}

bool CloudSaveFetchGameInMainMenuCallbackHandler::ReloadFetchedGame() {
    SerializationEventEmitter emitter;
    // Named so that it lives until LoadFromFiles has returned; declared after the emitter, it is
    // destroyed before it.
    const Engine::Subscription errors = emitter.OnSerializationError().Subscribe(
        [](std::exception_ptr _exception, SerializationErrorKind _kind, const std::string& _error,
           const std::vector<Core::SerializationErrorEntry>* _entries) {
            ISerializationErrorHandlerExtensions::HandleSerializationError(RootOrLogging(), _exception, _kind,
                                                                           _error, _entries);
        });
    return GameState::LoadFromFiles(&emitter);
}

}  // namespace Velmora::Frontend
