/*
 * Moves whole saves between the game and a cloud service reached through an installed handler. A
 * fetch runs in steps: a delayed request, the handler's answer, the closing of the waiting panel,
 * a decision, and then an offer to the player, another try or a dismissal. An accepted offer is
 * checked in full before it is written through SaveFiles. One shared state holds the handler, the
 * panel, the tries left and the single caller waiting for a result, so a new fetch replaces the
 * caller of an earlier one.
 */
#include "3_services/platform/CloudSaveManager.h"

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonReading.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/Version.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "2_rules/options/PlayerPrefsTools.h"
#include "2_rules/save/ISerializationErrorHandlerExtensions.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SerializableStateData.h"

#include <exception>
#include <memory>

namespace Velmora::Platform {

namespace {

using Engine::DateTime;
using Engine::PlatformLog;
using Tools::Internationalization::i18n;

constexpr std::string_view logContext = "CloudSaveManager";

// The confirm panel has no waiting message of its own: only the offer is asked there.
class ConfirmPanelCloudSavePanel final : public ICloudSavePanel {
public:
    void ShowWaiting(std::string_view, std::string_view, float) override {}
    // There is nothing to close, but the callback must still run: AnswerFetch continues the fetch
    // from it, and without the call the waiting caller would get no answer.
    void DismissWaiting(std::function<void()> closed) override {
        if (closed) closed();
    }
    void Offer(std::string_view title, std::string_view message, std::string_view yes, std::string_view no,
               std::function<void(bool)> closed) override {
        UI::ConfirmPanel::Display(title, message, yes, no, std::move(closed));
    }
};

// The pointers are not owned. Whoever sets one must keep its object alive until it is replaced or
// Reset is called.
struct State {
    ICloudSaveHandler* handler = nullptr;
    ICloudSaveFetchGameCallbackHandler* fetchGameCallbackHandler = nullptr;
    int fetchGameRemainingTries = 0;
    ICloudSavePanel* panel = nullptr;
};

State& Data() {
    static State state;
    return state;
}

// An installed panel wins; otherwise the confirm panel is used. It is looked up on each call, so a
// panel set during a fetch serves its remaining steps.
ICloudSavePanel& Panel() {
    static ConfirmPanelCloudSavePanel confirmPanel;
    return Data().panel != nullptr ? *Data().panel : confirmPanel;
}

void Log(std::string_view text) {
    PlatformLog::Write(Engine::LogType::Log, text, logContext);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads `text` as a save document: JSON, an object, with a readable "saveVersion".
void CheckDocument(const std::string& text, const char* what) {
    const Engine::Json tree = Engine::ParseJsonOrThrow(
        text, what, Engine::JsonLimits{Engine::kMaxJsonDepth, Engine::kMaxSaveDocumentBytes});
    if (!tree.is_object()) throw std::runtime_error(std::string(what) + " is not a JSON object");
    // The tree is read only to prove that the text can be loaded. The caller keeps the text
    // itself, and this tree is thrown away.
    const std::string version = Core::AbstractSerializableSaveData::LoadVersion(tree);
    if (!Engine::Version::Parse(version))
        throw std::runtime_error(std::string(what) + " has no valid saveVersion");
}

}  // namespace

bool CloudSaveManager::HasHandler() {
    return Data().handler != nullptr;
}

std::string CloudSaveManager::HandlerKey() {
    return HasHandler() ? Data().handler->Key() : std::string("gameCenter");
}

// Needs all three: a handler, an enabled service and a save reported by it. The order matters,
// since the handler is asked only once it is known to exist.
bool CloudSaveManager::HasCloudSave() {
    const ICloudSaveHandler* handler = Data().handler;
    return handler != nullptr && handler->Enabled() && handler->HasCloudSave();
}

// Brings timestamps to one form, in whole seconds with a single closing "Z". For example
// "2021-03-04T05:06:07.1234567Z" becomes "2021-03-04T05:06:07Z". Text that cannot be read as a
// date goes through the same loop, so "abc" becomes "abcZ".
std::string CloudSaveManager::NormalizeTimestamp(std::string_view timestamp) {
    std::string text(timestamp);
    // A readable date is written in UTC first, so no local offset ends up before the "Z".
    if (const std::optional<DateTime> parsed = DateTime::ParseIso(text))
        text = parsed->ToUniversalTime().ToRoundTripString();
    // After a digit: an optional fraction (a dot and digits), then any number of "Z", removed.
    std::string normalized;
    normalized.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        normalized += text[i];
        if (!IsDigit(text[i])) continue;
        std::size_t end = i + 1;
        // A dot counts as a fraction only when a digit follows, and the size test keeps that
        // look-ahead inside the text. A bare dot at the end is kept.
        if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
            end += 2;
            while (end < text.size() && IsDigit(text[end])) ++end;
        }
        while (end < text.size() && text[end] == 'Z') ++end;
        // Steps back by one because the loop's own increment then lands on the first character not
        // yet handled.
        i = end - 1;
    }
    return normalized + "Z";
}

std::string CloudSaveManager::LastCloudSaveTimestamp() {
    // Until a timestamp has been stored, the zero date stands in. The value is normalised on
    // reading too, so one stored in another form still comes out in the common one.
    const std::string stored = Engine::StoredSettings::GetString(
        PlayerStatus::PlayerPrefsTools::LAST_CLOUD_SAVE_TIMESTAMP_PREFNAME, DateTime().ToRoundTripString());
    return NormalizeTimestamp(stored);
}

void CloudSaveManager::SetLastCloudSaveTimestamp(std::string_view timestamp) {
    Engine::StoredSettings::SetString(PlayerStatus::PlayerPrefsTools::LAST_CLOUD_SAVE_TIMESTAMP_PREFNAME,
                                      NormalizeTimestamp(timestamp));
}

void CloudSaveManager::Save(std::string_view saveData) {
    // Captures nothing, so a handler may keep it and call it after Save has returned. Error code 0
    // on a failure means that the service is not enabled, not that something broke.
    auto saved = [](bool success, std::int64_t errorCode, std::optional<std::string> timestamp) {
        if (success) {
            Log("Cloud save done: " + timestamp.value_or(""));
            if (timestamp) SetLastCloudSaveTimestamp(*timestamp);
        } else if (errorCode == 0) {
            Log("Cloud save not done: the service is not enabled");
        } else {
            Log("Cloud save failed with error " + std::to_string(errorCode));
        }
    };
    ICloudSaveHandler* handler = Data().handler;
    if (handler == nullptr) {
        // With no handler the save counts as done at the current moment, so the stored timestamp
        // moves on although nothing is sent.
        saved(true, 0, DateTime::UtcNow().ToRoundTripString());
    } else if (handler->Enabled()) {
        handler->SaveGame(saveData, saved);
    } else {
        saved(false, 0, std::nullopt);
    }
}

void CloudSaveManager::FetchMostRecentGame(ICloudSaveFetchGameCallbackHandler* callbackHandler,
                                           int remainingTries, float delay) {
    State& state = Data();
    // The count passed in includes this attempt. Starting with 3 stores 2; if nothing is found,
    // Decide calls again with 2 and then with 1, which stores 0 and ends the retries after three
    // fetches.
    state.fetchGameRemainingTries = remainingTries - 1;
    // Stored before the check below, because Dismiss reports to the stored caller and would
    // otherwise miss this one.
    state.fetchGameCallbackHandler = callbackHandler;
    if (state.handler != nullptr && !state.handler->Enabled()) {
        Dismiss();
        return;
    }
    const std::string key = HandlerKey();
    Panel().ShowWaiting(i18n::t("velx.ui." + key), i18n::t("velx.ui." + key + ".cloudSaveFetch.idleMessage"),
                        MINIMUM_WAITING_PANEL_SECONDS);
    Engine::Tweens::DelayedCall(
        delay,
        [] {
            Log("FetchMostRecentGame Delayed Call");
            // Looked up again after the delay, since the handler may have been changed or removed
            // in the meantime.
            ICloudSaveHandler* handler = Data().handler;
            if (handler == nullptr) {
                // Success without a timestamp is the "nothing found" answer, so this goes through
                // the same retries as an empty cloud.
                AnswerFetch(true, 0, std::nullopt, std::nullopt, std::nullopt);
                return;
            }
            handler->FetchMostRecentGame(LastCloudSaveTimestamp(), &CloudSaveManager::AnswerFetch);
        },
        true);
}

void CloudSaveManager::AnswerFetch(bool success, std::int64_t errorCode, std::optional<std::string> timestamp,
                                   std::optional<std::string> data,
                                   std::optional<std::string> resolvedTimestamp) {
    // The values are captured by copy because the panel may run the callback long after this call
    // has ended.
    Panel().DismissWaiting([=] { Decide(success, errorCode, timestamp, data, resolvedTimestamp); });
}

// Sorts the answer into four cases: a save was found, nothing was found, a real error, or a
// failure with code 0, which means nothing newer or a disabled service. Each path ends in an
// offer, another try or Dismiss.
void CloudSaveManager::Decide(bool success, std::int64_t errorCode,
                              const std::optional<std::string>& timestamp,
                              const std::optional<std::string>& data,
                              const std::optional<std::string>& resolvedTimestamp) {
    if (success && timestamp) {
        Log("Cloud fetch found a save of " + *timestamp);
        if (!DateTime::ParseIso(*timestamp)) {
            Log("Cloud fetch: the timestamp " + *timestamp + " cannot be read");
            Dismiss();
            return;
        }
        // An unreadable resolved timestamp is replaced by that of the save found, which has just
        // been shown to parse. LoadGame therefore gets a readable one from here.
        const bool resolvedReads = resolvedTimestamp && DateTime::ParseIso(*resolvedTimestamp);
        Offer(*timestamp, resolvedReads ? *resolvedTimestamp : *timestamp, data.value_or(""));
        return;
    }
    if (success) {
        const int triesLeft = Data().fetchGameRemainingTries;
        if (triesLeft > 0) {
            Log("Cloud fetch found nothing; " + std::to_string(triesLeft) + " tries left");
            FetchMostRecentGame(Data().fetchGameCallbackHandler, triesLeft, DELAY_BETWEEN_RETRIES);
            return;
        }
        Log("No cloud save found");
        Dismiss();
        return;
    }
    if (errorCode != 0) {
        Log("Cloud fetch failed with error " + std::to_string(errorCode));
        Dismiss();
        return;
    }
    // No save is taken over, but the resolved time is remembered, and the next fetch passes it to
    // the handler as the last known one.
    if (resolvedTimestamp && DateTime::ParseIso(*resolvedTimestamp)) {
        SetLastCloudSaveTimestamp(*resolvedTimestamp);
        Log("Cloud timestamp is now " + LastCloudSaveTimestamp());
    } else {
        Log("Cloud fetch: the resolved timestamp cannot be read");
    }
    Log("No more recent cloud save, or the service is not enabled");
    Dismiss();
}

// The two timestamps have different uses: the first is shown to the player in local time, the
// second is stored if the offer is accepted.
void CloudSaveManager::Offer(const std::string& timestamp, const std::string& resolvedTimestamp,
                             std::string data) {
    const std::string key = HandlerKey();
    const std::optional<DateTime> date = DateTime::ParseIso(timestamp);
    const std::string when = date ? date->ToLocalTime().Format("yyyy-MM-dd HH:mm:ss") : timestamp;
    const std::string message = i18n::t("velx.ui." + key + ".moreRecentSave.prompt") + "\n\n" + when;
    Panel().Offer(i18n::t("velx.ui." + key), message, i18n::t("velx.ui.yes"), i18n::t("velx.ui.no"),
                  [resolvedTimestamp, data = std::move(data)](bool confirmed) {
                      if (confirmed)
                          LoadGame(resolvedTimestamp, data);
                      else
                          Dismiss();
                  });
}

void CloudSaveManager::LoadGame(const std::string& resolvedTimestamp, const std::string& data) {
    SerializableStateData bundle;
    try {
        // The bundle carries a profile and a run, each at most a save document's size, as texts.
        const Engine::Json tree = Engine::ParseJsonOrThrow(
            data, "the cloud save",
            Engine::JsonLimits{Engine::kMaxJsonDepth, 3 * Engine::kMaxSaveDocumentBytes});
        if (!tree.is_object()) throw std::runtime_error("the bundle is not a JSON object");
        const auto save = tree.find("saveStateJson");
        if (save == tree.end() || !save->is_string()) throw std::runtime_error("the bundle has no profile");
        bundle.saveStateJson = save->get<std::string>();
        // Both documents are checked before anything is written. A damaged run therefore rejects
        // the whole bundle, and the current save stays as it is.
        CheckDocument(bundle.saveStateJson, "the profile");
        const auto run = tree.find("runStateJson");
        // A missing key and a JSON null both mean that no run is in progress, and runStateJson
        // stays none. Another type, such as a number, rejects the bundle.
        if (run != tree.end() && !run->is_null()) {
            if (!run->is_string()) throw std::runtime_error("the bundle's run is not a text");
            bundle.runStateJson = run->get<std::string>();
            CheckDocument(*bundle.runStateJson, "the run");
        }
    } catch (const std::exception& exception) {
        PlatformLog::Write(Engine::LogType::Error,
                           std::string("The cloud save cannot be read and is dropped: ") + exception.what(),
                           logContext);
        Dismiss();
        return;
    }
    bundle.timestamp = DateTime::ParseIso(resolvedTimestamp).value_or(DateTime());

    bool failed = false;
    // The handler writes to `failed` by reference. The subscription is declared after `failed` and
    // the bundle, so it is destroyed before both.
    Engine::Subscription errors = bundle.OnSerializationError().Subscribe(
        [&failed](std::exception_ptr exception, SerializationErrorKind kind, const std::string& text,
                  const std::vector<Core::SerializationErrorEntry>* entries) {
            failed = true;
            // Taking the pointer out before using it means the caller hears of the first error
            // only, and is not told of success or dismissal afterwards.
            ICloudSaveFetchGameCallbackHandler* waiting =
                std::exchange(Data().fetchGameCallbackHandler, nullptr);
            if (waiting != nullptr)
                ISerializationErrorHandlerExtensions::HandleSerializationError(
                    waiting->SerializationErrorHandler(), exception, kind, text, entries);
        });
    const bool saved = SaveFiles::Save(&bundle);
    // Both signs are needed, since an error may be reported even when Save returns true. The
    // timestamp moves only past this point, so after a failed write the old one still stands.
    if (!saved || failed) return;
    SetLastCloudSaveTimestamp(resolvedTimestamp);
    if (ICloudSaveFetchGameCallbackHandler* waiting = std::exchange(Data().fetchGameCallbackHandler, nullptr))
        waiting->OnValidFetchedGameCb();
}

// Clears the waiting caller before telling it, so it may start a new fetch from the callback
// without having that registration wiped. A second call finds nobody and does nothing.
void CloudSaveManager::Dismiss() {
    if (ICloudSaveFetchGameCallbackHandler* waiting = std::exchange(Data().fetchGameCallbackHandler, nullptr))
        waiting->OnDismissFetchedGameCb();
}

void CloudSaveManager::DeleteSaveGame() {
    ICloudSaveHandler* handler = Data().handler;
    // Only a handler that is present but disabled stops here. With none installed the delayed call
    // still runs and logs the deletion as done.
    if (handler != nullptr && !handler->Enabled()) return;
    Engine::Tweens::DelayedCall(
        DELETE_DELAY,
        [] {
            Log("DeleteSaveGame Delayed Call");
            auto deleted = [](bool success, std::int64_t errorCode) {
                Log(success ? std::string("fileDelete OK")
                            : "fileDelete Error: " + std::to_string(errorCode));
            };
            // Asks for the handler in place when the delay ends, which need not be the one checked
            // above.
            if (ICloudSaveHandler* current = Data().handler)
                current->DeleteSaveGame(deleted);
            else
                deleted(true, 0);
        },
        true);
}

void CloudSaveManager::InstallHandlerForTests(ICloudSaveHandler* handler) {
    Data().handler = handler;
}

void CloudSaveManager::SetPanel(ICloudSavePanel* panel) {
    Data().panel = panel;
}

// Forgets the handler, the panel and the waiting caller at once. The stored timestamp is a setting
// and stays, and a delayed call that still runs afterwards finds no handler.
void CloudSaveManager::Reset() {
    Data() = State{};
}

}  // namespace Velmora::Platform
