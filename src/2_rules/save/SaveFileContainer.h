#pragma once

#include "2_rules/save/SaveFormatForcedMode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// How a save document's JSON text is wrapped into a file and back. Release builds store the
// standard Base64 text (padding, no line breaks, no byte-order mark) of the JSON's UTF-8 bytes;
// development builds store the JSON itself. Writes are flushed and synced before they return.
// Both operations throw std::runtime_error on any file fault or on a file that is not Base64.
class SaveFileContainer {
public:
    static void SaveOnDisk(const std::filesystem::path& _path, std::string_view _saveData,
                           SaveFormatForcedMode _forcedMode);
    // The JSON text of the file.
    static std::string LoadFromDisk(const std::filesystem::path& _path);

    // True in development builds, unless overridden.
    static bool UsesDevelopmentForm();
    // Tests pick the release or the development form regardless of the build; none restores it.
    static void SetDevelopmentFormOverride(std::optional<bool> _developmentForm);
    static void Reset();
};

}  // namespace Velmora
