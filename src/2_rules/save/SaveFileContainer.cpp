/*
 * Turns a document's JSON text into a file and back, as Base64 or as plain JSON. Writing follows
 * the forced mode first and the development form second, while reading goes by the development
 * form alone. Faults leave both operations as exceptions that carry the path or the file error.
 */
#include "2_rules/save/SaveFileContainer.h"

#include "1_foundation/engine/Base64.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/JsonReading.h"

#include <stdexcept>

namespace Velmora {

namespace {

// Unset means that the build type decides; a held true or false replaces it until Reset.
std::optional<bool>& DevelopmentFormOverride() {
    static std::optional<bool> developmentForm;
    return developmentForm;
}

}  // namespace

bool SaveFileContainer::UsesDevelopmentForm() {
    return DevelopmentFormOverride().value_or(Engine::Device::IsDevelopmentBuild());
}

void SaveFileContainer::SetDevelopmentFormOverride(std::optional<bool> _developmentForm) {
    DevelopmentFormOverride() = _developmentForm;
}

void SaveFileContainer::Reset() {
    DevelopmentFormOverride().reset();
}

void SaveFileContainer::SaveOnDisk(const std::filesystem::path& _path, std::string_view _saveData,
                                   SaveFormatForcedMode _forcedMode) {
    const bool obfuscate = _forcedMode != SaveFormatForcedMode::ForceUnobfuscated &&
                           (_forcedMode == SaveFormatForcedMode::ForceObfuscated || !UsesDevelopmentForm());
    std::string error;
    const bool written =
        obfuscate ? Engine::Files::WriteAllText(_path, Engine::Base64::EncodeText(_saveData), &error)
                  : Engine::Files::WriteAllText(_path, _saveData, &error);
    if (!written) throw std::runtime_error(error);
}

// Base64 writes 4 characters for each 3 bytes, and the added 4 covers the division's remainder: a
// limit of 3001 bytes gives 3001 / 3 * 4 + 4 = 4004, exactly its padded length.
std::string SaveFileContainer::LoadFromDisk(const std::filesystem::path& _path) {
    // A save file far bigger than any the game writes is refused before it is read; the Base64
    // form of the largest document is a third longer than the document.
    const std::size_t maxFileBytes =
        UsesDevelopmentForm() ? Engine::kMaxSaveDocumentBytes : Engine::kMaxSaveDocumentBytes / 3 * 4 + 4;
    // A size that cannot be read is no error yet; the read below reports the fault.
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(_path, sizeError);
    if (!sizeError && size > maxFileBytes) {
        throw std::runtime_error("Save file is too big (" + std::to_string(size) + " bytes, at most " +
                                 std::to_string(maxFileBytes) + "): " + _path.string());
    }
    std::string error;
    std::optional<std::string> text = Engine::Files::ReadAllText(_path, &error);
    if (!text) throw std::runtime_error(error);
    if (UsesDevelopmentForm()) return std::move(*text);
    std::optional<std::string> json = Engine::Base64::DecodeText(*text);
    if (!json) throw std::runtime_error("Save file is not valid Base64: " + _path.string());
    return std::move(*json);
}

}  // namespace Velmora
