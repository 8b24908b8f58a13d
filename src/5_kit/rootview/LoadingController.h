#pragma once

#include "5_kit/rootview/FadingOverlay.h"
#include "5_kit/widgets/ButtonHints.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"
#include "4_game/root/ILoadingOverlays.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::RootView {

// The overlays of the root scene that hide scene changes and survive every load: the loading
// screen (the chapter's artwork with a message that slides in), the sector titles between sectors
// (which, with their texts hidden, are also the plain black screen) and the end-chapter screen.
// It builds its panels on its object (a canvas of the root scene) and registers with the root.
class LoadingController : public Engine::ComponentOf<LoadingController>, public Root::ILoadingOverlays {
public:
    static constexpr int LOADING_TEXTURE_4K_THRESHOLD = 2048;
    static constexpr float TRANSITION_DURATION = 0.5f;
    static constexpr float MINIMAL_LOADING_SCREEN_DELAY = 1.0f;
    // Every chapter's sector line counts to the largest last sector of all play modes.
    static constexpr int SECTOR_MAX = 3;

    LoadingController() = default;
    // A copy has the settings only; it builds its own panels when it wakes.
    LoadingController(const LoadingController& _other);
    ~LoadingController() override;

    // The four artworks: the 4K ones only when the device takes textures above 2048 and the
    // screen is at least 2048 pixels wide; chapter one has its own.
    static bool UsesHighResolutionArtwork(int _maxTextureSize, int _screenWidth);
    static std::string ArtworkName(int _chapterNumber, int _maxTextureSize, int _screenWidth);
    // "velx.chapter.one" … "velx.chapter.six"; empty (reported) for any other chapter.
    static std::string ChapterKey(int _chapterNumber);

    // Root::ILoadingOverlays
    bool IsLoading() const override { return isLoading; }
    void ShowLoading(int _chapterNumber, Callback _callback) override;
    void HideLoading(Callback _callback) override;
    void SceneIsLoaded(int _sectorNumber, int _chapterNumber, Callback _callback) override;
    void ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback, bool _instant,
                    Callback _afterCallback) override;
    void ShowEndChapter(int _chapterNumber, Callback _callback, bool _instant) override;
    void ShowBlackScreen(float _duration, Callback _callback, bool _instant, bool _hide) override;
    void HideBlackScreen(Callback _callback) override;

    void InstantShowLoading();
    void InstantHideLoading();
    void HideEndChapter();
    // The end-chapter buttons: a new run, or the main menu, each behind the black screen.
    void OnContinueButtonClicked();
    void OnReturnToMainMenuButtonClicked();

    // The artwork held while the loading screen is up, empty otherwise.
    const std::string& LoadingArtwork() const { return loadingArtwork; }
    const FadingOverlay& SectorOverlay() const { return nextSectorOverlay; }
    const FadingOverlay& LoadingOverlay() const { return loadingGroupManager; }

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void SetLoadingTexture(int _chapterNumber);
    void CleanLoadingTexture();
    void CleanApparitionSequence();
    void DelayedHide(float _delay, float _duration);
    Engine::Routine DelayedHideRoutine(float _delay, float _duration);
    void FillSectorTexts(int _sectorNumber, int _chapterNumber);
    void RefreshEndChapterTexts();

    FadingOverlay endChapterOverlay;
    FadingOverlay endChapterTexts;
    FadingOverlay buttonsPanel;
    FadingOverlay nextSectorOverlay;
    FadingOverlay nextSectorTexts;
    FadingOverlay loadingGroupManager;
    Engine::ObjectHandle<Engine::UIText> endChapterText;
    // The end-chapter screen's fixed words, by key, and its hint row.
    std::vector<std::pair<Engine::ObjectHandle<Engine::UIText>, std::string>> endChapterFixedTexts;
    std::vector<std::pair<Engine::ObjectHandle<UI::GenericButton>, std::string>> endChapterButtons;
    Engine::ObjectHandle<Widgets::ButtonHints> endChapterHints;
    Engine::ObjectHandle<Engine::UIText> nextSectorText;
    Engine::ObjectHandle<Engine::UIText> chapterText;
    Engine::ObjectHandle<Engine::UIText> chapterTitle;
    Engine::ObjectHandle<Engine::UIText> loadingTitle;
    Engine::ObjectHandle<Engine::GameObject> loadingMessage;
    Engine::ObjectHandle<Engine::GameObject> chapterOneArt;
    Engine::ObjectHandle<Engine::GameObject> otherChapterArt;
    std::string loadingArtwork;
    Engine::TweenHandle apparitionSequence;
    Engine::TweenHandle minimalDelay;
    std::vector<Engine::Subscription> endChapterClicks;
    bool isLoading = false;
    bool built = false;
    // The end-chapter screen has had its answer (its buttons then do nothing until it shows again).
    bool endChapterAnswered = false;
};

}  // namespace Velmora::RootView
