#pragma once

#include "1_foundation/ui/IFontAssetLoader.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/SupportedLanguages.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::UI {

// Puts the fonts of Russian, Chinese or Japanese in front of the fallback tables of the four base
// fonts (main, main bold, dialog, dialog bold) when the language needs them, loading them on
// demand, and takes the previous language's out again (except on Switch, where loaded fonts stay).
// The root flow waits for its readiness, raised once in its life at the first completed apply.
class FontManager : public Engine::ComponentOf<FontManager> {
public:
    FontManager() = default;
    FontManager(const FontManager& other);
    ~FontManager() override;

    Engine::Event<> FirstFontFallbacksApplied;

    std::vector<Engine::ObjectHandle<Engine::UIText>> textComponentsToUpdate;
    std::string mainFontAsset = "Main";
    std::string mainBoldFontAsset = "MainBold";
    std::string dialogFontAsset = "Dialog";
    std::string dialogBoldFontAsset = "DialogBold";
    std::string mainJA = "MainJA";
    std::string mainBoldJA = "MainBoldJA";
    std::string dialogJA = "MainJA";
    std::string mainRU = "MainRU";
    std::string mainBoldRU = "MainBoldRU";
    std::string dialogRU = "DialogRU";
    std::string mainZH = "MainZH";
    std::string mainBoldZH = "MainBoldZH";
    std::string dialogZH = "MainZH";
    // The configuration's worst-localisation switch: every language's fonts at once.
    bool useWorstLocalization = false;

    static FontManager* Instance();
    // The loader of font assets (the font table's unless set; tests).
    static void SetLoader(IFontAssetLoader* loader);

    // Applies one language's fallbacks; `callback` is called once when they are in place.
    void ApplyFontFallbacks(Tools::SupportedLanguages language, std::function<void()> callback);
    void ApplyAllFontFallbacks(std::function<void()> callback);
    bool FirstFontFallbacksHaveBeenApplied() const { return firstApplied; }
    Tools::SupportedLanguages TargetLanguage() const { return targetLanguage; }

    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Load {
        const std::string* reference;
        std::shared_ptr<FontLoadHandle> handle;
    };
    // Starts a load; true when the font is available at once.
    bool LoadFallbackFontAsset(const std::string& reference);
    void OnAsynHandleCompletedCb(const FontLoadHandle& handle);
    void ApplyLoadedAssets();
    void ApplyLoaded(Tools::SupportedLanguages language);
    void NotifyCompletion();
    void CleanFontAssets();
    void ReleaseLoadedFontAssets();
    void SetLabelsEnabled(bool enabled);
    void Insert(const std::string& font, std::size_t position, const std::string& reference);
    const std::optional<std::string>* Result(const std::string& reference) const;

    std::vector<Load> asyncHandles;
    Tools::SupportedLanguages targetLanguage = Tools::SupportedLanguages::UNKNOWN;
    std::vector<std::function<void()>> pendingCallbacks;
    bool firstApplied = false;
    // The base fonts' own fallbacks, counted when the manager starts.
    std::size_t authoredMain = 0, authoredMainBold = 0, authoredDialog = 0, authoredDialogBold = 0;
    // The fallbacks the languages put in, with the place each took, first in first.
    std::vector<std::pair<std::string, std::size_t>> insertions;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Velmora::UI
