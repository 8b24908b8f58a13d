#pragma once

#include "3_services/platform/ICloudSaveFetchGameCallbackHandler.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "2_rules/save/ISerializationErrorHandler.h"

namespace Velmora::Frontend {

class GameOptionsMenu;

// The options screen's side of a cloud fetch: a game taken, or any save error of its load,
// closes the screen and takes the game back to the main menu; no game taken changes nothing.
// This edition starts no fetch from the options screen (it has no cloud service), so nothing makes
// one yet; it is kept for a platform that has one.
class CloudSaveFetchGameInOptionsCallbackHandler final : public Platform::ICloudSaveFetchGameCallbackHandler,
                                                         public ISerializationErrorHandler {
public:
    explicit CloudSaveFetchGameInOptionsCallbackHandler(GameOptionsMenu& _optionsMenu);

    ISerializationErrorHandler& SerializationErrorHandler() override { return *this; }
    void OnDismissFetchedGameCb() override {}
    void OnValidFetchedGameCb() override;

    void OnSerializationErrorNotifCb() override { BackToMainMenu(); }
    void OnSaveStateLoadErrorConfirmCb(bool) override { BackToMainMenu(); }
    void OnRunStateLoadErrorConfirmCb(bool) override { BackToMainMenu(); }
    void OnLaterIncompatibleVersionDroppedCb() override { BackToMainMenu(); }

private:
    void BackToMainMenu();

    Engine::ObjectHandle<GameOptionsMenu> optionsMenu;
};

}  // namespace Velmora::Frontend
