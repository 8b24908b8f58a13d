/*
 * Builds and plays the full-screen layers between scenes: sector titles that double as the black
 * screen, the loading screen, and the end of a chapter with its two answers. Each layer is a
 * FadingOverlay, and one-time handlers carry the flow from one step to the next. A usual path is
 * ShowLoading, then SceneIsLoaded, which puts the sector titles under the loading screen, fades
 * that away and then the titles. `isLoading` links the two calls. CleanApparitionSequence runs
 * before a loading show or hide, so delayed steps of an earlier one cannot fire into it.
 */
#include "5_kit/rootview/LoadingController.h"

#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/StringTools.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"
#include "4_game/root/RootScene.h"

#include <array>
#include <utility>
#include <vector>

namespace Velmora::RootView {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

// Reported when a handler is registered while another of its kind still waits on the same overlay.
constexpr std::string_view kShownAssertion =
    "There should be no callback registered on nextSectorOverlay OnGroupShown";
constexpr std::string_view kHiddenAssertion =
    "There should be no callback registered on nextSectorOverlay OnGroupHidden";
constexpr std::string_view kEndChapterAssertion =
    "There should be no callback registered on endChapterOverlay OnGroupShown";
// The message starts this far below its place: from -300 up to -250.
constexpr float kMessageSlide = 50.0f;
constexpr Engine::Vector2 kMessagePlace{0, -250};

void SetText(const Engine::ObjectHandle<Engine::UIText>& _text, std::string_view _value) {
    if (Engine::UIText* text = _text.Get()) text->SetText(_value);
}

// Changes the letters a to z and leaves other bytes alone, so accented letters in UTF-8 text keep
// their case and stay intact.
std::string Upper(std::string _text) {
    for (char& c : _text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return _text;
}

}  // namespace

// A copy takes nothing of the built layers, timers or handlers; it builds its own when it awakes.
LoadingController::LoadingController(const LoadingController& _other)
    : ComponentOf<LoadingController>(_other) {}

LoadingController::~LoadingController() {
    // The delayed calls capture this object, so they must not outlive it.
    CleanApparitionSequence();
}

bool LoadingController::UsesHighResolutionArtwork(int _maxTextureSize, int _screenWidth) {
    // The two limits differ at the edge: a texture size equal to the threshold is not enough,
    // while a screen width equal to it is.
    return _maxTextureSize > LOADING_TEXTURE_4K_THRESHOLD && _screenWidth >= LOADING_TEXTURE_4K_THRESHOLD;
}

std::string LoadingController::ArtworkName(int _chapterNumber, int _maxTextureSize, int _screenWidth) {
    // Chapter 1 in high resolution gives "loadingScreenChapterOne4K"; chapter 3 in the lower one
    // gives "loadingScreenChapterOther2K".
    return std::string(_chapterNumber == 1 ? "loadingScreenChapterOne" : "loadingScreenChapterOther") +
           (UsesHighResolutionArtwork(_maxTextureSize, _screenWidth) ? "4K" : "2K");
}

std::string LoadingController::ChapterKey(int _chapterNumber) {
    static constexpr std::array<std::string_view, 6> kKeys{"velx.chapter.one",   "velx.chapter.two",
                                                           "velx.chapter.three", "velx.chapter.four",
                                                           "velx.chapter.five",  "velx.chapter.six"};
    // Chapter 3 gives "velx.chapter.three". A number outside 1 to 6 is reported and gives an empty
    // key, which callers must test before adding ".name" to it.
    if (_chapterNumber < 1 || _chapterNumber > 6) {
        Engine::PlatformLog::Assert("This chapter doesn't exist " + std::to_string(_chapterNumber),
                                    "Loading");
        return {};
    }
    return std::string(kKeys[static_cast<std::size_t>(_chapterNumber - 1)]);
}

// --- Building

void LoadingController::Awake() {
    // Built before the root learns of it, so the layers exist by the time others can reach this
    // controller.
    Build();
    if (Root::RootScene* root = Root::RootScene::Instance()) root->SetLoadingController(this);
}

void LoadingController::OnDestroy() {
    CleanApparitionSequence();
    CleanLoadingTexture();
    // Another controller may have taken the place in the meantime; its entry is left alone.
    if (Root::RootScene* root = Root::RootScene::Instance();
        root != nullptr && root->LoadingController() == this)
        root->SetLoadingController(nullptr);
}

void LoadingController::Build() {
    if (built) return;
    built = true;
    using B = Widgets::WidgetKit;
    // The order of building matters: the loading screen comes after the sector layer and so covers
    // it. ShowLoading and SceneIsLoaded both rely on this.
    Engine::GameObject& self = gameObject();
    const Engine::Vector2 screen{1280, 720};

    // The sector titles, also the black screen.
    Engine::GameObject& sector = B::FillWith(self, "NextSectorOverlay", Palette::BLACK);
    Engine::GameObject& sectorTexts = B::Fill(sector, "Texts");
    chapterText =
        &B::CentredText(sectorTexts, "Chapter", {800, 32}, {0, 70}, B::BODY_SIZE, Palette::SECONDARY);
    chapterTitle =
        &B::CentredText(sectorTexts, "ChapterTitle", {1000, 48}, {0, 24}, B::TITLE_SIZE, Palette::TEXT);
    B::Centred(sectorTexts, "Rule", {320, 1}, {0, -8}).AddComponent<Engine::UIImage>().color =
        Palette::ACCENT;
    nextSectorText = &B::CentredText(sectorTexts, "Sector", {800, 32}, {0, -40}, B::BODY_SIZE, Palette::TEXT);
    nextSectorOverlay.Attach(sector);
    // The titles fade apart from their black background. With them hidden, the same layer serves
    // as the plain black screen.
    nextSectorTexts.Attach(sectorTexts);

    // The loading screen: the chapter's artwork drawn from shapes, its title and the message.
    Engine::GameObject& loading = B::FillWith(self, "LoadingOverlay", Palette::SPACE);
    B::StarField(loading, screen, 90);
    Engine::GameObject& one = B::Fill(loading, "ChapterOneArt");
    B::Disc(one, "Planet", 220, {0, 40}, {0.11f, 0.17f, 0.30f, 1});
    B::Centred(one, "Horizon", {1280, 2}, {0, -70}).AddComponent<Engine::UIImage>().color = Palette::BORDER;
    chapterOneArt = &one;
    Engine::GameObject& other = B::Fill(loading, "ChapterOtherArt");
    B::Disc(other, "Ring", 300, {0, 40}, {0.09f, 0.13f, 0.24f, 1});
    B::Disc(other, "Core", 120, {0, 40}, {0.16f, 0.25f, 0.42f, 1});
    otherChapterArt = &other;
    loadingTitle = &B::CentredText(loading, "Title", {1000, 48}, {0, -150}, B::TITLE_SIZE, Palette::TEXT);
    Engine::UIText& message =
        B::CentredText(loading, "Message", {600, 28}, kMessagePlace, B::BODY_SIZE, Palette::SECONDARY);
    loadingMessage = &message.gameObject();
    loadingGroupManager.Attach(loading);

    // The end of a chapter, with its two answers.
    Engine::GameObject& end = B::FillWith(self, "EndChapterOverlay", Palette::SPACE);
    Engine::GameObject& endTexts = B::Fill(end, "Texts");
    // Each fixed text is kept with its translation key, so that RefreshEndChapterTexts can set its
    // words again later.
    endChapterFixedTexts.emplace_back(
        &B::CentredText(endTexts, "Heading", {800, 32}, {0, 80}, B::BODY_SIZE, Palette::SECONDARY),
        "velx.endChapter.title");
    endChapterText = &B::CentredText(endTexts, "Chapter", {1000, 48}, {0, 30}, B::TITLE_SIZE, Palette::TEXT);
    // The two answers take the mouse, and the keys and a pad through the buttons' own context
    // (which listens while they are shown): Continue is selected first.
    Engine::GameObject& buttons = B::Fill(end, "Buttons");
    UI::GenericButton& next =
        B::TextButton(buttons, "Continue", {280, 48}, {-160, -120}, i18n::t("velx.endChapter.continue"));
    UI::GenericButton& menu = B::TextButton(buttons, "ReturnToMenu", {280, 48}, {160, -120},
                                            i18n::t("velx.endChapter.returnToMenu"));
    endChapterButtons.emplace_back(&next, "velx.endChapter.continue");
    endChapterButtons.emplace_back(&menu, "velx.endChapter.returnToMenu");
    endChapterClicks.push_back(next.onClick.Subscribe([this] { OnContinueButtonClicked(); }));
    endChapterClicks.push_back(menu.onClick.Subscribe([this] { OnReturnToMainMenuButtonClicked(); }));
    // Under the two answers: the buttons that move between them and take one.
    endChapterHints = &Widgets::ButtonHints::Create(buttons, "ButtonHints", {0.5f, 0.5f}, {0, 0.5f},
                                                    {300, 24}, {-300, -176});
    // Gives the heading and the hints their first words; both were created without any.
    RefreshEndChapterTexts();
    buttons.AddComponent<UI::InputContext>().firstSelectable =
        Engine::ObjectHandle<Engine::GameObject>(&next.gameObject());
    endChapterOverlay.Attach(end);
    endChapterTexts.Attach(endTexts);
    buttonsPanel.Attach(buttons);
}

// --- Loading overlay

void LoadingController::ShowLoading(int _chapterNumber, Callback _callback) {
    // Drops the timers of an earlier show, so a callback still waiting there is not called.
    CleanApparitionSequence();
    isLoading = true;
    SetLoadingTexture(_chapterNumber);
    // The number is clamped so that the title names an existing chapter: 0 shows chapter one's
    // name and 9 chapter six's. The artwork is chosen from the number as given.
    SetText(loadingTitle, i18n::t(ChapterKey(std::clamp(_chapterNumber, 1, 6)) + ".name"));
    loadingGroupManager.Show(0.0f, TRANSITION_DURATION);
    // The message fades in while it slides up into place.
    if (Engine::GameObject* message = loadingMessage.Get()) {
        SetText(Engine::ObjectHandle<Engine::UIText>(message->GetComponent<Engine::UIText>()),
                i18n::t("velx.loading.message"));
        // The slide holds a handle rather than a pointer: if the message is destroyed midway, the
        // getter answers 0 and the setter does nothing.
        const Engine::ObjectHandle<Engine::GameObject> slide = loadingMessage;
        const auto rectOf = [](const Engine::ObjectHandle<Engine::GameObject>& _object) {
            Engine::GameObject* o = _object.Get();
            return o != nullptr ? dynamic_cast<Engine::RectTransform*>(&o->transform()) : nullptr;
        };
        // Must come before the tween is made, as the tween takes its starting height from the
        // current position.
        if (Engine::RectTransform* rect = rectOf(slide))
            rect->SetAnchoredPosition({kMessagePlace.x, kMessagePlace.y - kMessageSlide});
        Engine::Tweens::To(
            [slide, rectOf] {
                Engine::RectTransform* r = rectOf(slide);
                return r != nullptr ? r->AnchoredPosition().y : 0.0f;
            },
            [slide, rectOf](float _y) {
                if (Engine::RectTransform* r = rectOf(slide)) r->SetAnchoredPosition({kMessagePlace.x, _y});
            },
            kMessagePlace.y, TRANSITION_DURATION)
            .SetUpdate(true)
            .SetTarget(this);
    }
    // Two waits in a row: first the fade-in, then the minimal display time. The callback therefore
    // comes after TRANSITION_DURATION plus MINIMAL_LOADING_SCREEN_DELAY at the earliest, with the
    // loading screen fully up.
    apparitionSequence = Engine::Tweens::DelayedCall(
        TRANSITION_DURATION,
        [this, callback = std::move(_callback)]() mutable {
            apparitionSequence = Engine::TweenHandle();
            // The loading screen now covers everything: a black screen below it has done its work.
            if (nextSectorOverlay.IsShown()) nextSectorOverlay.InstantHide();
            minimalDelay = Engine::Tweens::DelayedCall(
                MINIMAL_LOADING_SCREEN_DELAY,
                [this, callback = std::move(callback)] {
                    minimalDelay = Engine::TweenHandle();
                    if (callback) callback();
                },
                true);
        },
        true);
}

void LoadingController::HideLoading(Callback _callback) {
    // A hide under way ends the loading as this one would: asked again with nothing to call (a
    // second screen done loading under its fade), it adds nothing.
    if (!_callback && loadingGroupManager.IsHiding()) return;
    // Also cancels a show still in its waits: its callback is then not called.
    CleanApparitionSequence();
    loadingGroupManager.OnceHidden(
        [this, callback = std::move(_callback)] {
            // Loading counts as over when the fade has ended, not when the hide is asked, so a
            // SceneIsLoaded during the fade is still accepted.
            isLoading = false;
            CleanLoadingTexture();
            if (callback) callback();
        },
        "There should be no callback registered on loadingGroupManager OnGroupHidden");
    loadingGroupManager.Hide(0.0f, TRANSITION_DURATION);
}

void LoadingController::InstantShowLoading() {
    CleanApparitionSequence();
    isLoading = true;
    // No artwork, title or message is set here; the screen shows what it last held.
    loadingGroupManager.InstantShow();
}

void LoadingController::InstantHideLoading() {
    CleanApparitionSequence();
    // A handler left by HideLoading runs inside this call. The two steps after it cover the case
    // where none was waiting.
    loadingGroupManager.InstantHide();
    isLoading = false;
    CleanLoadingTexture();
}

void LoadingController::SceneIsLoaded(int _sectorNumber, int _chapterNumber, Callback _callback) {
    // Outside a loading, nothing is shown and the callback is not called.
    if (!isLoading) return;
    // Shown at once beneath the loading screen, so the fade of that screen uncovers a finished
    // layer. The titles are still hidden and fade in afterwards.
    ShowSector(_sectorNumber, _chapterNumber, {}, true, {});
    HideLoading([this, callback = std::move(_callback)]() mutable {
        nextSectorTexts.Show(0.0f, 1.0f);
        // Passing an empty callback on would replace a handler already waiting, so it is
        // registered only if there is one.
        if (callback) nextSectorOverlay.OnceHidden(std::move(callback), kHiddenAssertion);
        // Takes over from a fade that ShowSector's own delayed hide may have started, as each new
        // fade kills the one before. The layer then waits 2 s and fades for 1.5 s.
        nextSectorOverlay.Hide(2.0f, 1.5f);
    });
}

void LoadingController::SetLoadingTexture(int _chapterNumber) {
    // The name also marks that a loading picture is in use: CleanLoadingTexture goes by it. What
    // appears on screen is one of the two groups of shapes.
    loadingArtwork =
        ArtworkName(_chapterNumber, Engine::Device::MaxTextureSize(), Engine::Device::ScreenWidth());
    if (Engine::GameObject* one = chapterOneArt.Get()) one->SetActive(_chapterNumber == 1);
    if (Engine::GameObject* other = otherChapterArt.Get()) other->SetActive(_chapterNumber != 1);
}

void LoadingController::CleanLoadingTexture() {
    // An empty name means the release was already done, so repeated cleaning does not release
    // unused assets again.
    if (loadingArtwork.empty()) return;
    loadingArtwork.clear();
    Engine::Assets::ReleaseUnused();
}

void LoadingController::CleanApparitionSequence() {
    // Completing the sequence: the overlay is left as the fade would have left it.
    Engine::Tweens::Kill(this, true);
    // The delayed calls carry no target, so the kill above does not reach them. They are stopped
    // without completing, which keeps their callbacks from running.
    apparitionSequence.Kill(false);
    apparitionSequence = Engine::TweenHandle();
    minimalDelay.Kill(false);
    minimalDelay = Engine::TweenHandle();
}

// --- Sector overlay and black screen

void LoadingController::FillSectorTexts(int _sectorNumber, int _chapterNumber) {
    // A chapter that does not exist leaves both chapter lines empty, while the sector line is
    // still filled.
    const std::string key = ChapterKey(_chapterNumber);
    SetText(chapterText, key.empty() ? std::string() : i18n::t(key));
    SetText(chapterTitle, key.empty() ? std::string() : Upper(i18n::t(key + ".name")));
    SetText(nextSectorText, i18n::t("velx.exploration.nextSectorOverlay.label",
                                    {"SECTOR_INDEX", std::to_string(_sectorNumber), "SECTOR_MAX",
                                     std::to_string(SECTOR_MAX)}));
}

void LoadingController::ShowSector(int _sectorNumber, int _chapterNumber, Callback _callback, bool _instant,
                                   Callback _afterCallback) {
    FillSectorTexts(_sectorNumber, _chapterNumber);
    // Returns the layer to zero alpha whatever it was doing. A hidden-handler still waiting from
    // an earlier use runs inside this call, before the new one is registered.
    nextSectorOverlay.InstantHide();
    nextSectorOverlay.OnceShown(
        [this, callback = std::move(_callback), after = std::move(_afterCallback)]() mutable {
            if (callback) {
                // Runs with the layer at full alpha, before the callback goes on, so assets of the
                // old sector can go first.
                Engine::Assets::ReleaseUnused();
                callback();
            }
            if (after) nextSectorOverlay.OnceHidden(std::move(after), kHiddenAssertion);
            DelayedHide(1.0f, 1.5f);
        },
        kShownAssertion);
    nextSectorTexts.InstantHide();
    if (_instant) {
        // The handler above runs inside this call, which is why it has to be registered
        // beforehand. The titles stay hidden on this path.
        nextSectorOverlay.InstantShow();
        return;
    }
    nextSectorOverlay.Show(0.0f, FadingOverlay::DEFAULT_DURATION);
    // The background is full after 0.3 s; the titles start at 0.5 s and are full at 0.8 s.
    nextSectorTexts.Show(0.5f, FadingOverlay::DEFAULT_DURATION);
}

void LoadingController::DelayedHide(float _delay, float _duration) {
    // On an inactive or disabled controller no hide is started, and the layer stays as it is.
    if (IsActiveAndEnabled()) StartRoutine(DelayedHideRoutine(_delay, _duration));
}

Engine::Routine LoadingController::DelayedHideRoutine(float _delay, float _duration) {
    // The delay starts counting after these ten frames. At 60 frames a second, DelayedHide(1, 1.5)
    // ends about 2.7 s after the call.
    for (int i = 0; i < 10; ++i) co_await Engine::WaitForEndOfFrame{};
    nextSectorOverlay.Hide(_delay, _duration);
}

void LoadingController::ShowBlackScreen(float _duration, Callback _callback, bool _instant, bool _hide) {
    nextSectorOverlay.InstantHide();
    nextSectorTexts.InstantHide();
    nextSectorOverlay.OnceShown(
        [this, callback = std::move(_callback), _hide] {
            // Without a callback `_hide` has no effect: the screen stays black until
            // HideBlackScreen, or a loading screen that has come up over it, takes it away.
            if (!callback) return;
            callback();
            if (_hide) DelayedHide(1.0f, 1.5f);
        },
        kShownAssertion);
    if (_instant) {
        nextSectorOverlay.InstantShow();
    } else {
        nextSectorOverlay.Show(0.0f, _duration);
    }
}

void LoadingController::HideBlackScreen(Callback _callback) {
    // Without a callback there is nothing to hear once it is hidden: a second hide asked while the
    // first is under way (a cutscene scene started again in the meantime) leaves the first one's
    // callback in place.
    if (_callback) nextSectorOverlay.OnceHidden(std::move(_callback), kHiddenAssertion);
    // Returns before anything fades: the hide begins ten frames later and lasts half a second.
    DelayedHide(0.0f, 0.5f);
}

// --- End of a chapter

// The screen is built with the root, maybe in another language than the one in use by the end of
// a chapter: its words are read again each time it shows.
void LoadingController::RefreshEndChapterTexts() {
    for (auto& [text, key] : endChapterFixedTexts)
        if (Engine::UIText* label = text.Get()) label->SetText(i18n::t(key));
    for (auto& [button, key] : endChapterButtons)
        if (UI::GenericButton* answer = button.Get()) answer->SetLabel(i18n::t(key));
    if (Widgets::ButtonHints* hints = endChapterHints.Get())
        hints->SetHints(
            {{std::string(Widgets::ButtonHint::MOVE), "velx.hints.move"}, {"Validate", "velx.hints.select"}});
}

void LoadingController::ShowEndChapter(int _chapterNumber, Callback _callback, bool _instant) {
    Root::RootScene::ActivateGameMenu(false);
    RefreshEndChapterTexts();
    const std::string key = ChapterKey(_chapterNumber);
    SetText(endChapterText, key.empty() ? std::string() : i18n::t(key));
    // Reset before the handler is registered, like the sector layer, so a fade left from an
    // earlier end of chapter cannot complete into the new handler.
    endChapterOverlay.InstantHide();
    endChapterOverlay.OnceShown(
        [this, callback = std::move(_callback)] {
            // No store asks for a rating on this platform: the flow goes on at once.
            if (callback) {
                callback();
                // This hides the sector layer, in case the callback brought up the black screen.
                // The end-of-chapter layer itself is closed by HideEndChapter.
                DelayedHide(1.0f, 1.5f);
            }
        },
        kEndChapterAssertion);
    endChapterTexts.InstantHide();
    buttonsPanel.InstantHide();
    // The answers are taken anew for each showing; without this, both buttons would stay dead
    // after the first chapter's end.
    endChapterAnswered = false;
    if (_instant) {
        endChapterOverlay.InstantShow();
        endChapterTexts.InstantShow();
        buttonsPanel.InstantShow();
        return;
    }
    // The three parts follow one another: background from 0 to 0.3 s, texts from 0.5 to 0.8 s,
    // answers from 0.75 to 1.05 s.
    endChapterOverlay.Show(0.0f, FadingOverlay::DEFAULT_DURATION);
    endChapterTexts.Show(0.5f, FadingOverlay::DEFAULT_DURATION);
    buttonsPanel.Show(0.75f, FadingOverlay::DEFAULT_DURATION);
}

void LoadingController::HideEndChapter() {
    endChapterOverlay.InstantHide();
}

void LoadingController::OnContinueButtonClicked() {
    // One answer: a second click while the black screen comes up would end the run twice.
    if (endChapterAnswered) return;
    endChapterAnswered = true;
    ShowBlackScreen(
        1.0f,
        [this] {
            // Runs once the black layer is at full alpha, so closing the end screen leaves black
            // behind it. The black is not taken down here, since both flags below are false; what
            // follows has to do it.
            HideEndChapter();
            // Chapter four's own ending goes through the main menu, whose intro then plays the first
            // start of chapter five; every other chapter's end goes straight on to a new run.
            const SaveState* profile = GameState::CurrentSaveState();
            // A missing profile counts as chapter five not yet started.
            const bool chapterFiveAwaits = profile == nullptr || !profile->firstStartChapter5Done;
            if (IntroCutsceneFlags::isFromChapterFour && chapterFiveAwaits) {
                // The flag stays set on this path for the menu to find. With the flag set but
                // chapter five already started once, the code goes on below, clears it and begins
                // a new run.
                Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::victory);
                return;
            }
            IntroCutsceneFlags::isFromChapterFour = false;
            Root::RootScene::EndRunAndRestart(RunState::GameOverType::victory, true);
        },
        false, false);
}

void LoadingController::OnReturnToMainMenuButtonClicked() {
    if (endChapterAnswered) return;
    endChapterAnswered = true;
    ShowBlackScreen(
        1.0f,
        [this] {
            HideEndChapter();
            // Choosing the menu clears the flag, unlike the chapter four branch of the other
            // answer, so it does not carry over into a later run.
            IntroCutsceneFlags::isFromChapterFour = false;
            Root::RootScene::EndRunAndMainMenu(RunState::GameOverType::victory);
        },
        false, false);
}

void LoadingController::Register() {
    Engine::ComponentRegistry::Register<LoadingController>("LoadingController");
}

}  // namespace Velmora::RootView
