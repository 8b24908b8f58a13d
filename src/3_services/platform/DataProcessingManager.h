#pragma once

#include "3_services/platform/IDataProcessingHandler.h"

#include <string_view>
#include <vector>

namespace Velmora::Platform {

// The player's consent to data processing, asked once at start-up and stored under
// "dataProcessingOn": absent until answered, then 1 (opted in) or 0. Every change is told to the
// registered handlers (each held once). The handlers must unregister before they die.
// Process-wide; Reset() forgets the handlers (tests).
class DataProcessingManager {
public:
    static constexpr std::string_view DATA_PROCESSING_PREFNAME = "dataProcessingOn";

    // The player has answered.
    static bool Acknowledged();
    static bool OptIn();
    // Stores the answer, then tells every registered handler.
    static void SetOptIn(bool optIn);

    static void RegisterHandler(IDataProcessingHandler* handler);
    static void UnregisterHandler(IDataProcessingHandler* handler);
    static bool IsRegistered(const IDataProcessingHandler* handler);

    static void Reset();

private:
    static std::vector<IDataProcessingHandler*>& Handlers();
};

}  // namespace Velmora::Platform
