/*
 * Stores the player's answer as an integer setting and passes each new answer to a shared list of
 * non-owned handlers. Whether the key exists and what it holds are read separately, so a refusal
 * can be told from no answer yet.
 */
#include "3_services/platform/DataProcessingManager.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"

#include <algorithm>

namespace Velmora::Platform {

bool DataProcessingManager::Acknowledged() {
    return Engine::StoredSettings::HasKey(DATA_PROCESSING_PREFNAME);
}

bool DataProcessingManager::OptIn() {
    // The default 0 makes a player who hasn't answered count as not opted in.
    return Engine::StoredSettings::GetInt(DATA_PROCESSING_PREFNAME, 0) == 1;
}

void DataProcessingManager::SetOptIn(bool optIn) {
    Engine::StoredSettings::SetInt(DATA_PROCESSING_PREFNAME, optIn ? 1 : 0);
    // A handler may unregister while it is told.
    const std::vector<IDataProcessingHandler*> snapshot = Handlers();
    // Walks the copy but checks the live list, so a handler removed by an earlier one is skipped,
    // and one added meanwhile isn't told in this round.
    for (IDataProcessingHandler* handler : snapshot) {
        if (IsRegistered(handler)) handler->UpdateOptIn(optIn);
    }
}

void DataProcessingManager::RegisterHandler(IDataProcessingHandler* handler) {
    if (handler == nullptr) {
        Engine::PlatformLog::Assert("Handler should not be null", "DataProcessingManager");
        return;
    }
    if (!IsRegistered(handler)) Handlers().push_back(handler);
}

void DataProcessingManager::UnregisterHandler(IDataProcessingHandler* handler) {
    std::erase(Handlers(), handler);
}

bool DataProcessingManager::IsRegistered(const IDataProcessingHandler* handler) {
    const std::vector<IDataProcessingHandler*>& handlers = Handlers();
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

void DataProcessingManager::Reset() {
    Handlers().clear();
}

std::vector<IDataProcessingHandler*>& DataProcessingManager::Handlers() {
    static std::vector<IDataProcessingHandler*> handlers;
    return handlers;
}

}  // namespace Velmora::Platform
