/*
 * Renames its object and switches it off on waking, and can open its spreadsheet in a browser on
 * request. Read stores the id unchecked, so OpenGoogleSheet tests it before building an address.
 * All recorders share one replaceable opener.
 */
#include "1_foundation/tools/FpsRecorderMB.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"

#include <SDL.h>

#include <algorithm>

namespace Velmora::Tools::Profiling {

namespace {

FpsRecorderMB::UrlOpener& Opener() {
    // Built on the first call, so an opener can be set even during static initialization.
    static FpsRecorderMB::UrlOpener opener;
    return opener;
}

bool IsPlainId(std::string_view _id) {
    // The empty test is needed because all_of is true for an empty range. Refusing '/', '?' and
    // '#' keeps the id a single path segment.
    return !_id.empty() && std::all_of(_id.begin(), _id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace

std::string FpsRecorderMB::ClientSecrets() {
    return Engine::StoredSettings::GetString(CLIENT_SECRETS_SETTING, "");
}

void FpsRecorderMB::SetUrlOpener(UrlOpener _opener) {
    Opener() = std::move(_opener);
}

std::string FpsRecorderMB::OpenGoogleSheet() const {
    if (!IsPlainId(spreadSheetId)) {
        Engine::PlatformLog::Write(
            Engine::LogType::Warning,
            "FpsRecorderMB: the spreadsheet id is empty or not a plain id; nothing opened");
        return {};
    }
    const std::string address = std::string(SPREADSHEET_ADDRESS) + spreadSheetId;
    // With no opener set SDL is used, which returns 0 on success.
    const bool opened = Opener() ? Opener()(address) : SDL_OpenURL(address.c_str()) == 0;
    return opened ? address : std::string();
}

void FpsRecorderMB::Read(Engine::FieldReader& _fields) {
    _fields.Read("spreadSheetId", spreadSheetId);
    _fields.Read("recording", recording);
    // Only the field's presence is tested, so its value stays out of the report.
    if (_fields.Raw("clientSecrets") != nullptr)
        _fields.Report("clientSecrets: credentials are a stored setting, not a scene field; ignored");
}

void FpsRecorderMB::Awake() {
    gameObject().SetName("inert " + gameObject().Name());
    gameObject().SetActive(false);
}

}  // namespace Velmora::Tools::Profiling
