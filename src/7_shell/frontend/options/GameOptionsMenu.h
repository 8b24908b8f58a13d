#pragma once

#include "3_services/platform/IDataProcessingHandler.h"
#include "4_game/root/IOptionsMenu.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/ScreenResolution.h"
#include "1_foundation/engine/Subscription.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Button;
class Dropdown;
class Slider;
class Toggle;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Widgets {
class ButtonHints;
}

namespace Velmora::Frontend {

// The options screen of the root scene: sound and music switches and volumes, the master and
// interface volumes (each slider sounds its level while it moves), typewriting, rim
// lighting, the desktop's video lists (frame limit, aspect ratio, resolution, full screen), the
// language list, the extra section (hidden extra texts and beta markers, the Vadar emperor skin),
// the data-processing opt-out and the reset of all data. Every control writes through the stored
// options; filling the controls when the screen opens writes nothing back (`Initialized` is false
// meanwhile). Opened from the main menu it pauses the game (time scale 0) until it closes; opened
// from the in-run game menu it leaves the time scale alone and closing goes back to that menu.
//
// The layout gives each control by its child path below the screen's object ("bindings"); a
// control the layout leaves out is skipped. The screen registers itself with the root scene while
// it lives, so `Root::RootScene::OpenOptionsMenu(fromGameMenu)` opens it from anywhere.
class GameOptionsMenu : public Engine::ComponentOf<GameOptionsMenu>,
                        public Root::IOptionsMenu,
                        public Platform::IDataProcessingHandler {
public:
    GameOptionsMenu() = default;
    // A copy takes the settings and bindings, none of the state.
    GameOptionsMenu(const GameOptionsMenu& _other);
    ~GameOptionsMenu() override;

    // The screen that registered last, or none.
    static GameOptionsMenu* Instance();

    // --- Bound controls (each may be missing)
    Engine::ObjectHandle<UI::UIGroupManager> panelMenu;
    Engine::ObjectHandle<Engine::GameObject> overlayImage;
    Engine::ObjectHandle<Engine::Toggle> soundToggle;
    Engine::ObjectHandle<Engine::Slider> soundSlider;
    Engine::ObjectHandle<Engine::Toggle> musicToggle;
    Engine::ObjectHandle<Engine::Slider> musicSlider;
    Engine::ObjectHandle<Engine::Slider> masterSlider;
    Engine::ObjectHandle<Engine::Slider> interfaceSlider;
    Engine::ObjectHandle<Engine::Toggle> typewritingToggle;
    Engine::ObjectHandle<Engine::Toggle> rimToggle;
    Engine::ObjectHandle<Engine::GameObject> videoHeader;
    Engine::ObjectHandle<Engine::Dropdown> languageDropdown;
    Engine::ObjectHandle<Engine::Dropdown> fpsLimiterDropdown;
    Engine::ObjectHandle<Engine::Dropdown> aspectRatioDropdown;
    Engine::ObjectHandle<Engine::Dropdown> resolutionDropdown;
    Engine::ObjectHandle<Engine::Toggle> fullscreenToggle;
    Engine::ObjectHandle<Engine::GameObject> extraTextContainer;
    Engine::ObjectHandle<Engine::Toggle> hideExtraTextsToggle;
    Engine::ObjectHandle<Engine::Toggle> hideBetaMarkersToggle;
    Engine::ObjectHandle<Engine::GameObject> vadarEmperorSkinContainer;
    Engine::ObjectHandle<Engine::Toggle> vadarEmperorSkin;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> extraSectionItems;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> socialSectionItems;
    Engine::ObjectHandle<Engine::UIText> socialSectionTitle;
    Engine::ObjectHandle<Engine::Button> optoutButton;
    Engine::ObjectHandle<Engine::Button> resetAllData;
    Engine::ObjectHandle<Engine::GameObject> debugShortcutsButton;
    Engine::ObjectHandle<Engine::Button> backButton;
    Engine::ObjectHandle<Engine::Button> exportSaveButton;
    Engine::ObjectHandle<Engine::Button> importSaveButton;

    // The hidden developer gesture: this many taps within this many seconds (deployment values).
    float debugShortcutTimeThreshold = 3.0f;
    int debugShortcutCounterNeeded = 7;

    // --- Opening and closing
    void Open(bool _fromGameMenu) override;
    // Closes with the exit sounds (the root's language change closes it this way).
    void Hide() override { Hide(true); }
    void Hide(bool _forcedSound);
    bool IsOpen() const override { return initialized; }
    // Open and filled: the controls write through while this holds.
    bool Initialized() const { return initialized; }
    // Closes as the back key does: from the game menu that menu comes back first. Waits for the
    // end of the frame, so the key that closed the screen reaches nothing else.
    void BackToGame();
    bool OpenedFromGameMenu() const { return openedFromGameMenu; }

    // The hidden extra texts (read once) or the demo play mode.
    static bool ShouldHideExtraText();
    void ApplyHideExtraTexts(bool _hidden);

    // IDataProcessingHandler
    void UpdateOptIn(bool _optIn) override;

    // --- Control handlers (the toggles, sliders and lists do nothing while not initialised)
    void ToggleSound(bool _isOn);
    void OnSoundVolumeChanged(float _volume);
    void ToggleMusic(bool _isOn);
    void OnMusicVolumeChanged(float _volume);
    // The master and interface volumes, each with its preview sound.
    void OnMasterVolumeChanged(float _volume);
    void OnInterfaceVolumeChanged(float _volume);
    void ToggleTypewriting(bool _isOn);
    void ToggleRim(bool _isOn);
    void OnSkinVadarEmperorToggle(bool _isOn);
    void OnHideBetaMarkersToggle(bool _isOn);
    void OnHideExtraTextsToggle(bool _isOn);
    void OnLanguageChangedCB(int _index);
    void OnOptOutButtonClickedCb();
    void OnResetPlayerSaveButtonClicked();
    // The mobile gesture; true on the tap that activates the developer layer.
    bool OnDebugShortCutActivationButtonClicked();
    void OnChangeMusicVolumeFromInput(float _factor);
    void OnChangeSFXVolumeFromInput(float _factor);
    // The desktop's video lists; nothing off desktop.
    void OnFPSLimiterDropdownValueChanged(int _index);
    void OnAspectRatioDropdownValueChanged(int _index);
    void OnResolutionDropdownValueChanged(int _index);
    void ToggleFullscreenMode(bool _isOn);
    void RefreshFPSLimiterDropdown();
    void RefreshAspectRatioDropdown();
    void RefreshResolutionDropdown();
    void RefreshLanguageDropdown();
    static void ConfirmResolutionChange();
    const std::vector<Engine::ScreenResolution>& SelectableResolutions() const {
        return selectableResolutions;
    }

    // The language list's label of a language ("" when the packs have none).
    static std::string LanguageLabel(std::string_view _language);

    void Read(Engine::FieldReader& _fields) override;
    static void Register();
    // Forgets the cached extra-texts option (tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureBound();
    void Bind();
    void Subscribe();
    void RefreshOptOutButton();
    void RefreshSections();
    // Links the shown controls for the keys and the gamepad: up and down through the rows of each
    // column then to the buttons at the bottom, left and right along a row and across to the other
    // column. The automatic links skipped the lists, set right of the labels.
    void LinkNavigation();
    void ChangeVolumeFromInput(Engine::Slider* _slider, float _stored, float _factor);
    // Writes the hints below the rows again when the language changed since they were written.
    void RefreshButtonHints();

    std::map<std::string, std::string, std::less<>> bindings;
    std::vector<std::string> extraSectionPaths;
    std::vector<std::string> socialSectionPaths;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Engine::ScreenResolution> selectableResolutions;
    Engine::ObjectHandle<Widgets::ButtonHints> buttonHints;
    std::string buttonHintsLanguage;
    float previousTimeScale = 1.0f;
    bool initialized = false;
    bool openedFromGameMenu = false;
    bool backRequested = false;
    double debugShortcutTime = 0.0;
    int debugShortcutCounter = 0;
    bool registeredForConsent = false;
    bool bound = false;
};

}  // namespace Velmora::Frontend
