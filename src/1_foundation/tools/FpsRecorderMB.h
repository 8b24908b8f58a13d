#pragma once

#include "1_foundation/engine/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Tools::Profiling {

// A frame-rate recorder left in scenes from profiling sessions. Inert in the game: when it wakes
// it renames its object "inert …" and switches it off. The spreadsheet service's credentials are
// never part of a scene: they are the stored setting CLIENT_SECRETS_SETTING, empty unless a
// developer sets it on their own machine, and never logged.
class FpsRecorderMB : public Engine::ComponentOf<FpsRecorderMB> {
public:
    static constexpr std::string_view CLIENT_SECRETS_SETTING = "velmora.profiling.fpsRecorder.clientSecrets";
    static constexpr std::string_view SPREADSHEET_ADDRESS = "https://docs.google.com/spreadsheets/d/";

    std::string spreadSheetId;
    bool recording = true;

    // The credentials from the stored settings; empty by default.
    static std::string ClientSecrets();

    // Opens the recording's spreadsheet in the platform's browser. An id that is not a plain
    // spreadsheet id (letters, digits, '-' and '_') is refused and nothing opens. Returns the
    // address opened, or empty.
    std::string OpenGoogleSheet() const;

    // What opens an address in the browser (tests put their own); returns whether it opened.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener _opener);

    // Layout fields: "spreadSheetId", "recording". A "clientSecrets" field is refused unread.
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

}  // namespace Velmora::Tools::Profiling
