/*
 * Puts the fallback fonts of the current language into the tables of four base fonts. An apply
 * disables the registered labels, takes back earlier insertions, starts the loads and queues the
 * caller's callback; when the last recorded load is done, the fonts are inserted, the labels
 * return and the queued callbacks run. Languages without fonts of their own finish inside the
 * call. On Switch, loads and insertions are kept between applies instead of being undone. The list
 * of loads, the list of insertions and the callback queue carry the state between these steps.
 */
#include "1_foundation/ui/FontManager.h"

#include "1_foundation/ui/FontTableLoader.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>

namespace Velmora::UI {

namespace {

using Tools::SupportedLanguages;

IFontAssetLoader*& CustomLoader() {
    static IFontAssetLoader* loader = nullptr;
    return loader;
}

// Chosen anew at each call: the registered loader if there is one, otherwise the built-in table
// loader.
IFontAssetLoader& Loader() {
    static FontTableLoader tableLoader;
    return CustomLoader() != nullptr ? *CustomLoader() : tableLoader;
}

Engine::ObjectHandle<FontManager>& Cached() {
    static Engine::ObjectHandle<FontManager> manager;
    return manager;
}

// The match is exact and case-sensitive: "FR" gives FR, while "fr" gives nothing. "UNKNOWN" is a
// valid key and differs from no match.
std::optional<SupportedLanguages> ParseLanguage(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, SupportedLanguages>, 8> names = {{
        {"UNKNOWN", SupportedLanguages::UNKNOWN},
        {"EN", SupportedLanguages::EN},
        {"FR", SupportedLanguages::FR},
        {"DE", SupportedLanguages::DE},
        {"RU", SupportedLanguages::RU},
        {"ZH", SupportedLanguages::ZH},
        {"ES", SupportedLanguages::ES},
        {"JA", SupportedLanguages::JA},
    }};
    for (const auto& [name, value] : names) {
        if (name == key) return value;
    }
    return std::nullopt;
}

}  // namespace

// Takes the authored settings. Loads, insertions, waiting callbacks and the alive flag stay with
// their own instance; with a shared flag, destroying one manager would silence the loads of the
// other.
FontManager::FontManager(const FontManager& other)
    : ComponentOf(other),
      mainFontAsset(other.mainFontAsset),
      mainBoldFontAsset(other.mainBoldFontAsset),
      dialogFontAsset(other.dialogFontAsset),
      dialogBoldFontAsset(other.dialogBoldFontAsset),
      mainJA(other.mainJA),
      mainBoldJA(other.mainBoldJA),
      dialogJA(other.dialogJA),
      mainRU(other.mainRU),
      mainBoldRU(other.mainBoldRU),
      dialogRU(other.dialogRU),
      mainZH(other.mainZH),
      mainBoldZH(other.mainBoldZH),
      dialogZH(other.dialogZH),
      useWorstLocalization(other.useWorstLocalization) {}

// Load callbacks hold a weak reference to this flag and check its value, so a load that ends
// during or after destruction does not touch the manager.
FontManager::~FontManager() {
    *alive = false;
}

void FontManager::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    for (auto [name, field] :
         std::array<std::pair<const char*, std::string*>, 13>{{{"mainFontAsset", &mainFontAsset},
                                                               {"mainBoldFontAsset", &mainBoldFontAsset},
                                                               {"dialogFontAsset", &dialogFontAsset},
                                                               {"dialogBoldFontAsset", &dialogBoldFontAsset},
                                                               {"mainJA", &mainJA},
                                                               {"mainBoldJA", &mainBoldJA},
                                                               {"dialogJA", &dialogJA},
                                                               {"mainRU", &mainRU},
                                                               {"mainBoldRU", &mainBoldRU},
                                                               {"dialogRU", &dialogRU},
                                                               {"mainZH", &mainZH},
                                                               {"mainBoldZH", &mainBoldZH},
                                                               {"dialogZH", &dialogZH}}}) {
        fields.Read(name, *field);
    }
    fields.Read("useWorstLocalization", useWorstLocalization);
}

// Searches the scenes when the cached handle resolves to nothing, and returns null if no active
// manager is found; that miss is searched again on the next call.
FontManager* FontManager::Instance() {
    if (FontManager* manager = Cached().Get()) return manager;
    FontManager* found = Engine::SceneManager::FindFirstActive<FontManager>();
    Cached() = found;
    return found;
}

// Null brings back the table loader. Set this before the first load, since a handle is released
// through the loader current at that time, not the one that loaded it.
void FontManager::SetLoader(IFontAssetLoader* loader) {
    CustomLoader() = loader;
}

void FontManager::Awake() {
    // Measured before this manager inserts anything; CleanFontAssets uses these lengths as the
    // floor below which it removes nothing.
    authoredMain = Engine::FontLibrary::Fallbacks(mainFontAsset).size();
    authoredMainBold = Engine::FontLibrary::Fallbacks(mainBoldFontAsset).size();
    authoredDialog = Engine::FontLibrary::Fallbacks(dialogFontAsset).size();
    authoredDialogBold = Engine::FontLibrary::Fallbacks(dialogBoldFontAsset).size();
    // The start-up callback is the readiness itself, which NotifyCompletion raises once.
    if (useWorstLocalization) {
        ApplyAllFontFallbacks({});
        return;
    }
    // A key outside the table starts no apply here.
    if (auto language = ParseLanguage(Tools::Internationalization::i18n::Instance().LanguageKey()))
        ApplyFontFallbacks(*language, {});
}

void FontManager::OnDestroy() {
    // Another manager may be cached by now, and its entry must stay.
    if (Cached().Get() == this) Cached().Reset();
}

void FontManager::SetLabelsEnabled(bool enabled) {
    for (const auto& handle : textComponentsToUpdate) {
        if (Engine::UIText* label = handle.Get()) label->SetEnabled(enabled);
    }
}

void FontManager::ApplyFontFallbacks(SupportedLanguages language, std::function<void()> callback) {
    SetLabelsEnabled(false);
    // The tables stop naming the loaded fonts before the loader releases them.
    if (!Tools::PlatformOverride::IsSwitch()) {
        CleanFontAssets();
        ReleaseLoadedFontAssets();
    }
    targetLanguage = language;
    // Every caller is answered, oldest first, when the fonts of the latest apply are in place.
    pendingCallbacks.push_back(std::move(callback));
    // Stays true for languages with no case below, such as EN or FR, which then complete within
    // this call.
    bool atOnce = true;
    switch (language) {
        case SupportedLanguages::RU: {
            // Three separate results rather than one && chain: LoadFallbackFontAsset returns false
            // for a load it has just started, so a chain would stop there and never start the
            // other two.
            const bool a = LoadFallbackFontAsset(mainRU);
            const bool b = LoadFallbackFontAsset(mainBoldRU);
            const bool c = LoadFallbackFontAsset(dialogRU);
            atOnce = a && b && c;
            break;
        }
        case SupportedLanguages::JA: {
            const bool a = LoadFallbackFontAsset(mainJA);
            const bool b = LoadFallbackFontAsset(mainBoldJA);
            const bool c = LoadFallbackFontAsset(dialogJA);
            atOnce = a && b && c;
            break;
        }
        case SupportedLanguages::ZH: {
            const bool a = LoadFallbackFontAsset(mainZH);
            const bool b = LoadFallbackFontAsset(mainBoldZH);
            const bool c = LoadFallbackFontAsset(dialogZH);
            atOnce = a && b && c;
            break;
        }
        default:
            break;
    }
    if (atOnce) {
        ApplyLoaded(language);
        NotifyCompletion();
    }
}

// Leaves targetLanguage alone and finishes through the load callbacks. It relies on
// useWorstLocalization being set, because ApplyLoadedAssets otherwise inserts the fonts of
// targetLanguage alone.
void FontManager::ApplyAllFontFallbacks(std::function<void()> callback) {
    SetLabelsEnabled(false);
    if (!Tools::PlatformOverride::IsSwitch()) {
        CleanFontAssets();
        ReleaseLoadedFontAssets();
    }
    pendingCallbacks.push_back(std::move(callback));
    for (const std::string* reference :
         {&mainJA, &mainBoldJA, &dialogJA, &mainZH, &mainBoldZH, &dialogZH, &mainRU, &mainBoldRU, &dialogRU})
        LoadFallbackFontAsset(*reference);
}

// Returns true when Switch already has a load recorded for this reference, and false when a load
// was started and its callback is to be awaited.
bool FontManager::LoadFallbackFontAsset(const std::string& reference) {
    // Loads are keyed by the address of the member string, not its text, so two fields naming the
    // same font remain two loads. Pass the member itself; a temporary copy would never match.
    auto existing = std::find_if(asyncHandles.begin(), asyncHandles.end(),
                                 [&](const Load& l) { return l.reference == &reference; });
    if (Tools::PlatformOverride::IsSwitch() && existing != asyncHandles.end()) return true;
    std::weak_ptr<bool> weakAlive = alive;
    auto handle = Loader().Load(reference, [this, weakAlive](FontLoadHandle& done) {
        if (auto isAlive = weakAlive.lock(); isAlive && *isAlive) OnAsynHandleCompletedCb(done);
    });
    if (existing != asyncHandles.end())
        existing->handle = handle;
    else
        asyncHandles.push_back({&reference, handle});
    return false;
}

void FontManager::OnAsynHandleCompletedCb(const FontLoadHandle& handle) {
    // A load released by a later apply does not count.
    const bool recorded = std::any_of(asyncHandles.begin(), asyncHandles.end(),
                                      [&](const Load& l) { return l.handle.get() == &handle; });
    if (!recorded) return;
    // A failure is logged but does not return, so the fonts that did load are still applied and
    // the callbacks still run.
    if (!handle.result.has_value()) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "A fallback font could not be loaded; its language's "
                                   "text may miss glyphs");
    }
    // For three loads, the first two completions normally leave here and the third goes on to
    // apply.
    if (std::any_of(asyncHandles.begin(), asyncHandles.end(), [](const Load& l) { return !l.handle->done; }))
        return;
    ApplyLoadedAssets();
    NotifyCompletion();
}

// Two levels of absence: a null pointer means no finished load for this reference, an empty
// optional means the load finished without a font.
const std::optional<std::string>* FontManager::Result(const std::string& reference) const {
    for (const Load& l : asyncHandles) {
        if (l.reference == &reference && l.handle->done) return &l.handle->result;
    }
    return nullptr;
}

void FontManager::Insert(const std::string& font, std::size_t position, const std::string& reference) {
    const std::optional<std::string>* result = Result(reference);
    if (result == nullptr || !result->has_value()) return;  // a failed load inserts nothing
    std::vector<std::string> table = Engine::FontLibrary::Fallbacks(font);
    // Clamped to the end: position 1 in an empty table becomes 0, and it is this real index that
    // is recorded for the undo.
    const std::size_t at = std::min(position, table.size());
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(at), **result);
    // Recorded only if the library accepted the table, so the clean-up never removes an entry that
    // did not go in.
    if (Engine::FontLibrary::SetFallbacks(font, std::move(table))) insertions.emplace_back(font, at);
}

void FontManager::ApplyLoaded(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::RU:
            Insert(mainFontAsset, 0, mainRU);
            Insert(mainBoldFontAsset, 0, mainBoldRU);
            Insert(dialogFontAsset, 0, dialogRU);
            // No separate bold dialog font exists, so the regular one is used, at index 1: a table
            // A, B becomes A, dialogRU, B, and the first fallback keeps priority.
            Insert(dialogBoldFontAsset, 1, dialogRU);
            break;
        case SupportedLanguages::ZH:
            // Bold text keeps the bold Simplified Chinese face, ahead of the Japanese forms.
            Insert(mainFontAsset, 0, mainZH);
            Insert(mainBoldFontAsset, 0, mainBoldZH);
            Insert(dialogFontAsset, 0, dialogZH);
            Insert(dialogBoldFontAsset, 0, mainBoldZH);
            break;
        case SupportedLanguages::JA:
            // Bold text keeps the bold Japanese face, as Chinese does its own.
            Insert(mainFontAsset, 0, mainJA);
            Insert(mainBoldFontAsset, 0, mainBoldJA);
            Insert(dialogFontAsset, 0, dialogJA);
            Insert(dialogBoldFontAsset, 0, mainBoldJA);
            break;
        default:
            break;
    }
}

void FontManager::ApplyLoadedAssets() {
    if (useWorstLocalization) {
        // Later languages land ahead of earlier ones. The main font ends as RU, JA, ZH, then its
        // authored entries; the bold dialog font, where RU goes in at 1, ends as JA, RU, ZH, then
        // its own.
        ApplyLoaded(SupportedLanguages::ZH);
        ApplyLoaded(SupportedLanguages::JA);
        ApplyLoaded(SupportedLanguages::RU);
        return;
    }
    ApplyLoaded(targetLanguage);
}

void FontManager::NotifyCompletion() {
    // Follows the insertion, so labels come back with the new tables in place.
    SetLabelsEnabled(true);
    // The queue is emptied and the target reset before any callback runs. A callback may thus
    // start another apply, whose own callback and language are not lost when this loop ends.
    std::vector<std::function<void()>> callbacks = std::exchange(pendingCallbacks, {});
    targetLanguage = SupportedLanguages::UNKNOWN;
    for (const auto& callback : callbacks) {
        if (callback) callback();
    }
    // Raised after the callbacks, once per manager. If a callback's nested apply has already
    // completed, the flag is set and no second raise follows.
    if (!firstApplied) {
        firstApplied = true;
        FirstFontFallbacksApplied.Raise();
    }
}

void FontManager::CleanFontAssets() {
    // Each insertion is taken back from where it went in, the last first, so the authored
    // fallbacks keep their order whatever place a language took; a table no longer than its
    // authored length (read again meanwhile) is left alone.
    auto authored = [this](const std::string& font) {
        if (font == mainFontAsset) return authoredMain;
        if (font == mainBoldFontAsset) return authoredMainBold;
        if (font == dialogFontAsset) return authoredDialog;
        return authoredDialogBold;
    };
    // Undoing in reverse keeps the recorded indexes valid. From JA, RU, ZH, A with insertions at
    // 0, 0 and 1, it erases index 1, then 0, then 0, leaving A.
    for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
        std::vector<std::string> table = Engine::FontLibrary::Fallbacks(it->first);
        if (table.size() <= authored(it->first) || it->second >= table.size()) continue;
        table.erase(table.begin() + static_cast<std::ptrdiff_t>(it->second));
        Engine::FontLibrary::SetFallbacks(it->first, std::move(table));
    }
    insertions.clear();
}

void FontManager::ReleaseLoadedFontAssets() {
    for (const Load& l : asyncHandles) Loader().Release(l.handle);
    // Also disowns loads still running: their completion finds no record in
    // OnAsynHandleCompletedCb and is ignored.
    asyncHandles.clear();
}

}  // namespace Velmora::UI
