/*
 * Finds the dialog to run for a localizer id. The short overload takes the database from the
 * game's definitions and hands over to the other, which finds the localizer, scans its dialogs for
 * the master language and falls back to the first key. A missing localizer is reported as an
 * assert, a missing language only as a warning. The returned pointer is borrowed from the
 * localizer, so callers must not delete it.
 */
#include "1_foundation/definitions/DialogDatabase.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"

namespace Velmora::Dialogs {

const DialogDefinition* DialogDatabase::GetRealDialog(std::string_view _dialogLocalizerId,
                                                      std::string_view _source) {
    const Velmora::Definitions* definitions = GameConfig::Definitions();
    // Without definitions a null database is passed on, so that case ends in the same report as an
    // unknown id.
    return GetRealDialog(definitions != nullptr ? definitions->Dialogs() : nullptr, _dialogLocalizerId,
                         _source);
}

const DialogDefinition* DialogDatabase::GetRealDialog(const DialogDatabase* _database,
                                                      std::string_view _dialogLocalizerId,
                                                      std::string_view _source) {
    // Item is asked only once IdExists has confirmed the id, so a null database and an unknown id
    // both end as a null localizer.
    const DialogLocalizerDefinition* localizer =
        _database != nullptr && _database->IdExists(_dialogLocalizerId) ? _database->Item(_dialogLocalizerId)
                                                                        : nullptr;
    if (localizer == nullptr) {
        Engine::PlatformLog::Assert("localizer not found for id " + std::string(_dialogLocalizerId), _source);
        return nullptr;
    }
    constexpr Tools::SupportedLanguages master = Configuration::MASTER_LANG_FOR_TRANSLATED_TEXTS;
    const DialogDefinition* found = nullptr;
    for (const std::shared_ptr<DialogDefinition>& dialog : localizer->Entries()) {
        if (dialog == nullptr) {
            Engine::PlatformLog::Assert("Null localised dialog found in dialog " + localizer->ToString(),
                                        _source);
            continue;
        }
        // The loop has no early exit: of two dialogs in the master language the later one wins, as
        // in GetDialogForLang, and null entries after a match are still reported.
        if (dialog->Locale() == master) found = dialog.get();
    }
    if (found != nullptr) return found;
    const std::string language(Tools::SupportedLanguagesExtensions::GetKey(master));
    const std::vector<std::string>& keys = localizer->Keys();
    if (!keys.empty()) {
        const DialogDefinition* first = localizer->Item(keys.front());
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "expected localized dialog with lang " + language +
                                       " was not found in localizer : " + localizer->Id() +
                                       " , switching to random entry " + keys.front(),
                                   _source);
        return first;
    }
    // Reached only when the localizer has no keys at all, so there is nothing to fall back to and
    // callers must handle null.
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "expected localized dialog with lang " + language +
                                   " was not found in localizer : " + localizer->Id(),
                               _source);
    return nullptr;
}

}  // namespace Velmora::Dialogs
