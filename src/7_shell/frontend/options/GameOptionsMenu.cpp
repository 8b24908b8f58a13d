/*
 * Runs the options screen: it binds the layout's controls by child path, fills them from the
 * stored options on Open, and writes the player's changes back through handlers. `initialized`
 * separates the two directions: while it is false the value handlers ignore changes, so filling
 * the screen stores nothing. Update refreshes the sections and reads the back key and the held
 * volume input; BackToGame closes the screen through Hide, which saves the preferences. The menu
 * registers itself in a file-local pointer and with the root scene, and withdraws from both when
 * it is destroyed.
 */
#include "7_shell/frontend/options/GameOptionsMenu.h"

#include "2_rules/options/DisplayOptions.h"
#include "2_rules/options/GameOptions.h"
#include "2_rules/options/PlayerPrefsTools.h"
#include "3_services/platform/DataProcessingManager.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PlayMode.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Dropdown.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Slider.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/VolumePreview.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velmora::Frontend {

namespace {

using Engine::StoredSettings;
using PlayerStatus::DisplayOptions;
using PlayerStatus::GameOptions;
using PlayerStatus::PlayerPrefsTools;
using Tools::PlatformOverride;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

constexpr std::string_view kLogContext = "GameOptionsMenu";
// A volume held left or right crosses its whole range in two seconds.
constexpr float kHeldVolumePerSecond = 0.5f;
constexpr std::string_view LANGUAGE_LABEL_PREFIX = "velx.menu.language.selection.label.";
constexpr std::string_view VADAR_EMPEROR_SKIN_UNLOCK = "skin-vadar-grand-admiral";

// Awake sets this pointer, and a menu that goes away clears it only if it is still the one
// registered.
GameOptionsMenu*& Registered() {
    static GameOptionsMenu* menu = nullptr;
    return menu;
}

// Remembers the stored extra-text choice after the first query. OnHideExtraTextsToggle keeps it in
// step with the setting, and ResetStatics makes the next query read the setting again.
struct ExtraTextCache {
    bool initialized = false;
    bool hidden = false;
};

ExtraTextCache& ExtraTexts() {
    static ExtraTextCache cache;
    return cache;
}

// A control the layout lacks gives a null pointer here and the call does nothing, which lets the
// callers treat controls as optional.
void SetActive(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _active) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_active);
}

template <typename T>
void SetActive(const Engine::ObjectHandle<T>& _component, bool _active) {
    if (T* component = _component.Get()) component->gameObject().SetActive(_active);
}

// Asks for the state in the hierarchy, so a control under an inactive parent counts as hidden, and
// so does a missing one.
template <typename T>
bool IsShown(const Engine::ObjectHandle<T>& _component) {
    const T* component = _component.Get();
    return component != nullptr && component->gameObject().ActiveInHierarchy();
}

void SetToggle(const Engine::ObjectHandle<Engine::Toggle>& _toggle, bool _isOn) {
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(_isOn, false);
}

// An open list is closed before its options are replaced, since an index into the old entries
// means nothing in the new ones. The value is set after the options because it refers to the new
// list, and the caption is refreshed last because the same index may now stand for another text.
void FillDropdown(Engine::Dropdown* _dropdown, std::vector<std::string> _labels, int _selected) {
    if (_dropdown == nullptr) return;
    if (_dropdown->IsExpanded()) _dropdown->Hide();
    _dropdown->options = std::move(_labels);
    _dropdown->SetValue(_selected, false);
    _dropdown->RefreshShownValue();
}

// Without a configuration no mode matches, so the beta and the demo tests both come out false.
bool PlayModeIs(PlayMode _mode) {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr && configuration->PlayMode() == _mode;
}

}  // namespace

// Copies the base and the settings that Read fills. Control handles, subscriptions, `bound` and
// the open state start fresh, because those of the source refer to its own children and its
// callbacks hold its own `this`; the copy binds to its own tree in EnsureBound.
GameOptionsMenu::GameOptionsMenu(const GameOptionsMenu& _other)
    : ComponentOf(_other),
      debugShortcutTimeThreshold(_other.debugShortcutTimeThreshold),
      debugShortcutCounterNeeded(_other.debugShortcutCounterNeeded),
      bindings(_other.bindings),
      extraSectionPaths(_other.extraSectionPaths),
      socialSectionPaths(_other.socialSectionPaths) {}

// Repeats the withdrawals of OnDestroy, so they also hold for a menu that is destroyed without it.
// The identity checks keep a copy that was never awake, or an older menu, from clearing the
// registration of another one.
GameOptionsMenu::~GameOptionsMenu() {
    if (Registered() == this) Registered() = nullptr;
    if (Root::RootScene::OptionsMenu() == this) Root::RootScene::SetOptionsMenu(nullptr);
    if (registeredForConsent) Platform::DataProcessingManager::UnregisterHandler(this);
}

GameOptionsMenu* GameOptionsMenu::Instance() {
    return Registered();
}

// Keeps the child paths as plain text; nothing is looked up here, since Bind resolves them later.
// A value of the wrong kind is reported and skipped, while the valid entries beside it are kept.
void GameOptionsMenu::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("debugShortcutTimeThreshold", debugShortcutTimeThreshold);
    _fields.Read("debugShortcutCounterNeeded", debugShortcutCounterNeeded);
    const auto readPaths = [&_fields](std::string_view _name, std::vector<std::string>& _paths) {
        const Engine::Json* list = _fields.Raw(_name);
        if (list == nullptr) return;
        if (!list->is_array()) {
            _fields.Report(std::string(_name) + ": a list of child paths is expected");
            return;
        }
        for (const Engine::Json& entry : *list) {
            if (entry.is_string()) {
                _paths.push_back(entry.get<std::string>());
            } else {
                _fields.Report(std::string(_name) + ": every entry should be a child path");
            }
        }
    };
    readPaths("extraSectionItems", extraSectionPaths);
    readPaths("socialSectionItems", socialSectionPaths);
    const Engine::Json* map = _fields.Raw("bindings");
    if (map == nullptr) return;
    if (!map->is_object()) {
        _fields.Report("bindings: an object of control names and child paths is expected");
        return;
    }
    for (const auto& [name, path] : map->items()) {
        if (path.is_string()) {
            // Assigning by name lets a later read replace one binding and leave the rest, whereas
            // the path lists above are appended to.
            bindings[name] = path.get<std::string>();
        } else {
            _fields.Report("bindings: \"" + name + "\" should be a child path");
        }
    }
}

// Resolves the layout's child paths into the control fields; a path that leads nowhere, or to an
// object without the control, is reported and the control counts as missing.
void GameOptionsMenu::Bind() {
    Engine::GameObject& root = gameObject();
    // A name without an entry in the bindings gives null silently, so a layout may leave a control
    // out. Only a path that was given and leads nowhere is reported.
    const auto find = [this, &root](std::string_view _name) -> Engine::GameObject* {
        const auto it = bindings.find(_name);
        if (it == bindings.end()) return nullptr;
        Engine::GameObject* object = Engine::FindByChildPath(root, it->second);
        if (object == nullptr)
            Engine::PlatformLog::Assert(
                "the control \"" + std::string(_name) + "\" is not at \"" + it->second + "\"", kLogContext);
        return object;
    };
    // A handle that already resolves is left alone, so a control set beforehand takes precedence
    // over its path.
    const auto bindObject = [&find](std::string_view _name,
                                    Engine::ObjectHandle<Engine::GameObject>& _field) {
        if (_field.Get() == nullptr) {
            if (Engine::GameObject* object = find(_name)) _field = object;
        }
    };
    // The field's own type decides which component is looked up: T is what the handle's Get points
    // to, so `soundToggle` asks its object for a Toggle and `soundSlider` asks for a Slider. An
    // object without that component leaves the field empty.
    const auto bind = [&find](std::string_view _name, auto& _field) {
        using Handle = std::remove_reference_t<decltype(_field)>;
        using T = std::remove_pointer_t<decltype(std::declval<Handle>().Get())>;
        if (_field.Get() != nullptr) return;
        Engine::GameObject* object = find(_name);
        if (object == nullptr) return;
        if (T* component = object->GetComponent<T>()) {
            _field = component;
        } else {
            Engine::PlatformLog::Assert("the object of \"" + std::string(_name) + "\" lacks its control",
                                        kLogContext);
        }
    };
    bind("panelMenu", panelMenu);
    bindObject("overlayImage", overlayImage);
    bind("soundToggle", soundToggle);
    bind("soundSlider", soundSlider);
    bind("musicToggle", musicToggle);
    bind("musicSlider", musicSlider);
    bind("masterSlider", masterSlider);
    bind("interfaceSlider", interfaceSlider);
    bind("typewritingToggle", typewritingToggle);
    bind("rimToggle", rimToggle);
    bindObject("videoHeader", videoHeader);
    bind("languageDropdown", languageDropdown);
    bind("fpsLimiterDropdown", fpsLimiterDropdown);
    bind("aspectRatioDropdown", aspectRatioDropdown);
    bind("resolutionDropdown", resolutionDropdown);
    bind("fullscreenToggle", fullscreenToggle);
    bindObject("extraTextContainer", extraTextContainer);
    bind("hideExtraTextsToggle", hideExtraTextsToggle);
    bind("hideBetaMarkersToggle", hideBetaMarkersToggle);
    bindObject("vadarEmperorSkinContainer", vadarEmperorSkinContainer);
    bind("vadarEmperorSkin", vadarEmperorSkin);
    bind("socialSectionTitle", socialSectionTitle);
    bind("optoutButton", optoutButton);
    bind("resetAllData", resetAllData);
    bindObject("debugShortcutsButton", debugShortcutsButton);
    bind("backButton", backButton);
    bind("exportSaveButton", exportSaveButton);
    bind("importSaveButton", importSaveButton);
    // Section paths start from the menu's own object, as the bindings do. A path that fails is
    // reported and leaves no gap, so an item's index need not match the index of its path.
    const auto bindList = [&root](const std::vector<std::string>& _paths,
                                  std::vector<Engine::ObjectHandle<Engine::GameObject>>& _items) {
        for (const std::string& path : _paths) {
            if (Engine::GameObject* object = Engine::FindByChildPath(root, path)) {
                _items.emplace_back(object);
            } else {
                Engine::PlatformLog::Assert("no section item at \"" + path + "\"", kLogContext);
            }
        }
    };
    // Filled only while empty, so items that are already present are not listed twice.
    if (extraSectionItems.empty()) bindList(extraSectionPaths, extraSectionItems);
    if (socialSectionItems.empty()) bindList(socialSectionPaths, socialSectionItems);
}

// Connects the controls that Bind found to their handlers, so it has to run after Bind; a missing
// control is passed over. The subscriptions are collected in one list, which OnDestroy clears
// because the callbacks hold `this`.
void GameOptionsMenu::Subscribe() {
    const auto onToggle = [this](const Engine::ObjectHandle<Engine::Toggle>& _toggle,
                                 void (GameOptionsMenu::*_handler)(bool)) {
        if (Engine::Toggle* toggle = _toggle.Get())
            subscriptions.push_back(
                toggle->onValueChanged.Subscribe([this, _handler](bool _isOn) { (this->*_handler)(_isOn); }));
    };
    const auto onSlider = [this](const Engine::ObjectHandle<Engine::Slider>& _slider,
                                 void (GameOptionsMenu::*_handler)(float)) {
        if (Engine::Slider* slider = _slider.Get())
            subscriptions.push_back(slider->onValueChanged.Subscribe(
                [this, _handler](float _value) { (this->*_handler)(_value); }));
    };
    const auto onList = [this](const Engine::ObjectHandle<Engine::Dropdown>& _list,
                               void (GameOptionsMenu::*_handler)(int)) {
        if (Engine::Dropdown* list = _list.Get())
            subscriptions.push_back(
                list->onValueChanged.Subscribe([this, _handler](int _index) { (this->*_handler)(_index); }));
    };
    const auto onClick = [this](const Engine::ObjectHandle<Engine::Button>& _button, auto _action) {
        if (Engine::Button* button = _button.Get())
            subscriptions.push_back(button->onClick.Subscribe(_action));
    };
    onToggle(soundToggle, &GameOptionsMenu::ToggleSound);
    onSlider(soundSlider, &GameOptionsMenu::OnSoundVolumeChanged);
    onToggle(musicToggle, &GameOptionsMenu::ToggleMusic);
    onSlider(musicSlider, &GameOptionsMenu::OnMusicVolumeChanged);
    onSlider(masterSlider, &GameOptionsMenu::OnMasterVolumeChanged);
    onSlider(interfaceSlider, &GameOptionsMenu::OnInterfaceVolumeChanged);
    onToggle(typewritingToggle, &GameOptionsMenu::ToggleTypewriting);
    onToggle(rimToggle, &GameOptionsMenu::ToggleRim);
    onToggle(vadarEmperorSkin, &GameOptionsMenu::OnSkinVadarEmperorToggle);
    onToggle(hideBetaMarkersToggle, &GameOptionsMenu::OnHideBetaMarkersToggle);
    onToggle(hideExtraTextsToggle, &GameOptionsMenu::OnHideExtraTextsToggle);
    onToggle(fullscreenToggle, &GameOptionsMenu::ToggleFullscreenMode);
    onList(languageDropdown, &GameOptionsMenu::OnLanguageChangedCB);
    onList(fpsLimiterDropdown, &GameOptionsMenu::OnFPSLimiterDropdownValueChanged);
    onList(aspectRatioDropdown, &GameOptionsMenu::OnAspectRatioDropdownValueChanged);
    onList(resolutionDropdown, &GameOptionsMenu::OnResolutionDropdownValueChanged);
    onClick(optoutButton, [this] { OnOptOutButtonClickedCb(); });
    onClick(resetAllData, [this] { OnResetPlayerSaveButtonClicked(); });
    onClick(backButton, [this] { BackToGame(); });
    // Saves are not exported or imported on this platform: the two buttons do nothing.
}

// The controls are bound on first need, once the layout has built the whole tree below.
void GameOptionsMenu::EnsureBound() {
    // Start and Open both come through here, and only the first call binds. A second pass would
    // subscribe the handlers again, and one change would then be handled twice.
    if (bound) return;
    bound = true;
    Bind();
    Subscribe();
    // The volumes move with left or right held (Update), not by steps of the slider's own.
    for (Engine::Slider* slider :
         {soundSlider.Get(), musicSlider.Get(), masterSlider.Get(), interfaceSlider.Get()}) {
        if (slider != nullptr) slider->keyStep = 0.0f;
    }
}

// Registers the menu before anything is bound, so Instance and the root scene can reach it early;
// Open binds the controls itself if it runs before Start.
void GameOptionsMenu::Awake() {
    Registered() = this;
    Root::RootScene::SetOptionsMenu(this);
}

void GameOptionsMenu::Start() {
    EnsureBound();
    if (UI::UIGroupManager* panel = panelMenu.Get()) {
        // Above the bottom buttons, on the left: the buttons that move along the rows and change them.
        buttonHints = &Widgets::ButtonHints::Create(panel->gameObject(), "ButtonHints", {0.5f, 0.5f},
                                                    {0, 0.5f}, {480, 24}, {-540, -224});
        RefreshButtonHints();
        panel->InstantHide(false, false);
    }
    SetToggle(hideExtraTextsToggle, ShouldHideExtraText());
    ApplyHideExtraTexts(ShouldHideExtraText());
    RefreshOptOutButton();
    // The menu listens for consent news only while consent has not been acknowledged. The flag
    // records this, so that OnDestroy and the destructor unregister only what was registered.
    if (!Platform::DataProcessingManager::Acknowledged()) {
        Platform::DataProcessingManager::RegisterHandler(this);
        registeredForConsent = true;
    }
}

// Builds the row again only if the language differs from the one recorded at the last build, so a
// language changed while the screen is closed shows at the next Open. A missing row returns before
// the language is recorded, so an Open that comes before Start does not keep Start from filling
// the new row.
void GameOptionsMenu::RefreshButtonHints() {
    Widgets::ButtonHints* row = buttonHints.Get();
    const std::string language(i18n::Instance().LanguageKey());
    if (row == nullptr || language == buttonHintsLanguage) return;
    buttonHintsLanguage = language;
    row->SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.move"},
                   {"Validate", "velx.hints.change"},
                   {"Back", "velx.hints.back"}});
}

// The subscriptions go first, so no control can call into the menu while it is being withdrawn.
// Clearing `registeredForConsent` keeps the destructor from unregistering a second time.
void GameOptionsMenu::OnDestroy() {
    subscriptions.clear();
    if (registeredForConsent) Platform::DataProcessingManager::UnregisterHandler(this);
    registeredForConsent = false;
    if (Root::RootScene::OptionsMenu() == this) Root::RootScene::SetOptionsMenu(nullptr);
    if (Registered() == this) Registered() = nullptr;
}

// --- Opening and closing

void GameOptionsMenu::Open(bool _fromGameMenu) {
    // Comes first because everything below works through the bound handles, and Open may run
    // before Start.
    EnsureBound();
    // Stays false until the controls show the stored options, so the value handlers ignore
    // whatever the filling sets off.
    initialized = false;
    openedFromGameMenu = _fromGameMenu;
    backRequested = false;
    // The overlay and the reset button belong to the screen opened on its own; from the game menu
    // both are hidden.
    SetActive(overlayImage, !_fromGameMenu);
    SetActive(resetAllData, !_fromGameMenu);
    if (!_fromGameMenu) {
        // The scale is remembered before it is set to zero, so Hide can give back a game speed of
        // 2, for example, and not just assume 1.
        previousTimeScale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0.0f);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuEnter, &gameObject());
    }
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->Show(-1.0f);
    if (Engine::Dropdown* list = languageDropdown.Get(); list != nullptr && list->IsExpanded()) list->Hide();
    RefreshButtonHints();

    // Rim lighting: only where the effect exists.
    if (Engine::Toggle* rim = rimToggle.Get()) {
        const bool offered = GameOptions::ComputeShadersSupported() && !PlatformOverride::IsMobile() &&
                             !PlatformOverride::IsConsole();
        rim->gameObject().SetActive(offered);
        rim->SetIsOn(GameOptions::RimEnabled(), false);
    }
    // The lists first, so the video header sees which of them the platform shows.
    RefreshLanguageDropdown();
    RefreshFPSLimiterDropdown();
    RefreshAspectRatioDropdown();
    RefreshResolutionDropdown();
    // The header is hidden when none of these five controls is shown, so it does not stand over an
    // empty section.
    SetActive(videoHeader, IsShown(rimToggle) || IsShown(fpsLimiterDropdown) ||
                               IsShown(aspectRatioDropdown) || IsShown(resolutionDropdown) ||
                               IsShown(fullscreenToggle));

    SetToggle(soundToggle, !GameOptions::SFXMuted());
    // A stored volume of 0 puts the slider at 0.001, while 0.4 stays 0.4. The other three sliders
    // follow the same rule. Only the slider is raised: the stored value stays as it is, because
    // the handlers are still off.
    if (Engine::Slider* slider = soundSlider.Get())
        slider->SetValue(std::max(0.001f, GameOptions::SFXVolume()), false);
    SetToggle(musicToggle, !GameOptions::MusicMuted());
    if (Engine::Slider* slider = musicSlider.Get())
        slider->SetValue(std::max(0.001f, GameOptions::MusicVolume()), false);
    if (Engine::Slider* slider = masterSlider.Get())
        slider->SetValue(std::max(0.001f, GameOptions::MasterVolume()), false);
    if (Engine::Slider* slider = interfaceSlider.Get())
        slider->SetValue(std::max(0.001f, GameOptions::InterfaceVolume()), false);
    SetToggle(typewritingToggle, GameOptions::TypewritingEnabled());
    // An absent preference reads as 0, and only the value 1 turns the toggle on.
    SetToggle(hideBetaMarkersToggle,
              StoredSettings::GetInt(PlayerPrefsTools::HIDE_BETA_MARKERS_PREFNAME, 0) == 1);
    SetToggle(vadarEmperorSkin, GameOptions::VadarSkinEmperor());

    RefreshOptOutButton();
    // Settled before LinkNavigation runs, since that leaves out controls that are not
    // interactable.
    if (Engine::Button* button = exportSaveButton.Get()) button->interactable = GameState::HasSaveState();
    if (Engine::Button* button = importSaveButton.Get())
        button->interactable = GameState::MainScene() == SceneName::Menu;

    // From here on the handlers store what the player changes. LinkNavigation has to follow the
    // refreshes above, because it looks at which controls are active and interactable at this
    // moment and at where they stand.
    initialized = true;
    LinkNavigation();
    // The keyboard and the gamepad start on the first control: the master volume, over the sound's
    // other volumes.
    Engine::EventSystem* system = Engine::EventSystem::Current();
    Engine::Selectable* first = masterSlider.Get();
    // A layout without a master slider starts on the sound toggle; with neither, the selection
    // stays where it is.
    if (first == nullptr) first = soundToggle.Get();
    if (system != nullptr && first != nullptr) system->SetSelectedGameObject(&first->gameObject());
}

// Undoes what Open did. `_forcedSound` governs more than the sounds: the time scale is given back
// only when it is true, and only for a screen that was not opened from the game menu, since in the
// other case Open left the scale alone.
void GameOptionsMenu::Hide(bool _forcedSound) {
    initialized = false;
    // Also disarms a close that still waits for the end of the frame: its routine finds the
    // request gone and does nothing.
    backRequested = false;
    if (!openedFromGameMenu && _forcedSound) {
        Engine::Time::SetTimeScale(previousTimeScale);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuExit, &gameObject());
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuButtonReturnToGame, &gameObject());
    }
    if (Engine::Dropdown* list = languageDropdown.Get(); list != nullptr && list->IsExpanded()) list->Hide();
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) {
        // The selection is given up only if it lies on or below this menu, so a screen that has
        // already taken the focus keeps it.
        Engine::GameObject* selected = system->CurrentSelectedGameObject();
        if (selected != nullptr && (selected == &gameObject() || selected->IsChildOf(gameObject())))
            system->SetSelectedGameObject(nullptr);
    }
    if (UI::UIGroupManager* panel = panelMenu.Get()) panel->Hide(0.0f);
    // What the screen changed reaches the disk when it closes.
    PlayerPrefsTools::Save();
}

// Takes the request now and closes at the end of the frame. Until then `backRequested` swallows
// further requests and stops Update from reading input.
void GameOptionsMenu::BackToGame() {
    if (backRequested) return;
    backRequested = true;
    const auto close = [this] {
        // A Hide or an Open in the meantime clears the request, and the late routine must not
        // close the screen on top of that.
        if (!backRequested) return;
        if (openedFromGameMenu) Root::RootScene::ActivateGameMenu(true);
        Hide(true);
    };
    // The routine is started on this component, so a menu that is not active and enabled closes at
    // once and does not depend on it.
    if (!IsActiveAndEnabled()) {
        close();
        return;
    }
    // `close` is handed over as a parameter so that the coroutine frame holds its own copy. A
    // capture would live in the temporary lambda object, which is gone by the time the routine
    // resumes after the wait.
    StartRoutine([](auto _close) -> Engine::Routine {
        co_await Engine::WaitForEndOfFrame{};
        _close();
    }(close));
}

// The sections are refreshed even while the screen is closed; input is read only while it is open,
// not about to close and not on a console. An active confirm panel or an expanded list comes
// first, so one press of the back key does not both answer it and leave the screen.
void GameOptionsMenu::Update() {
    RefreshSections();
    if (!initialized || backRequested || PlatformOverride::IsConsole()) return;
    if (UI::ConfirmPanel::IsActive()) return;
    if (Engine::Dropdown* list = languageDropdown.Get(); list != nullptr && list->IsExpanded()) return;
    for (const auto* list : {fpsLimiterDropdown.Get(), aspectRatioDropdown.Get(), resolutionDropdown.Get()}) {
        if (list != nullptr && list->IsExpanded()) return;
    }
    // Returning here keeps held input from moving a volume in the same update in which the player
    // leaves.
    if (UI::InputManager::IsOptionsBackKeyDown()) {
        BackToGame();
        return;
    }
    // Left and right held on a volume row move its slider.
    if (const float held = UI::InputManager::GetMainAxis().x; held != 0.0f) {
        // The same input is offered to all four sliders, and ChangeVolumeFromInput lets only the
        // focused one move. With the axis at 1 and a frame of 0.02 s, a volume of 0.5 becomes 0.5
        // + 0.02 * 0.5 = 0.51; with the axis at -1 it becomes 0.49.
        OnChangeMusicVolumeFromInput(held * kHeldVolumePerSecond);
        OnChangeSFXVolumeFromInput(held * kHeldVolumePerSecond);
        ChangeVolumeFromInput(masterSlider.Get(), GameOptions::MasterVolume(), held * kHeldVolumePerSecond);
        ChangeVolumeFromInput(interfaceSlider.Get(), GameOptions::InterfaceVolume(),
                              held * kHeldVolumePerSecond);
    }
}

// Builds explicit navigation links from where the controls stand on the screen. Controls with the
// same parent form a row, and rows are split into a left and a right column by their mean x; the
// row placed straight on the panel is the bottom one. Up and down follow a column, while left and
// right run along a row and then cross to the other column. The links describe the controls as
// they are at the time of the call, so a change in what is shown needs a new call.
void GameOptionsMenu::LinkNavigation() {
    UI::UIGroupManager* panelGroup = panelMenu.Get();
    if (panelGroup == nullptr) return;
    Engine::GameObject& panel = panelGroup->gameObject();
    std::vector<Engine::Selectable*> all;
    panel.GetComponentsInChildren(all);
    struct Row {
        Engine::GameObject* owner = nullptr;
        std::vector<Engine::Selectable*> controls;  // left to right
        float y = 0.0f;
        float x = 0.0f;
    };
    const auto centre = [](const Engine::Selectable& _control) { return _control.transform().Position(); };
    std::vector<Row> rows;
    for (Engine::Selectable* control : all) {
        // Inactive and non-interactable controls are left out, so no link made here leads to one
        // the player cannot use.
        if (!control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
        Engine::GameObject* owner = control->gameObject().Parent();
        auto row =
            std::find_if(rows.begin(), rows.end(), [owner](const Row& _r) { return _r.owner == owner; });
        // The iterator is taken anew from insert, because growing the vector invalidates the old
        // one.
        if (row == rows.end()) row = rows.insert(rows.end(), Row{owner, {}, 0.0f, 0.0f});
        // A row gets its first control as soon as it is made, so it is never empty; the `front`
        // and `back` calls in `link` rely on that.
        row->controls.push_back(control);
    }
    for (Row& row : rows) {
        // The order in the tree need not be the order on the screen, and the left and right links
        // follow the screen.
        std::sort(row.controls.begin(), row.controls.end(),
                  [&](auto* _a, auto* _b) { return centre(*_a).x < centre(*_b).x; });
        for (Engine::Selectable* control : row.controls) {
            // Each control adds its share of the mean: two controls at x 100 and 300 add 50 and
            // 150, which puts the row at 200.
            row.x += centre(*control).x / static_cast<float>(row.controls.size());
            row.y += centre(*control).y / static_cast<float>(row.controls.size());
        }
    }
    // The buttons sit straight on the panel, under both columns; every other row is a line of one
    // column.
    const float middle = panel.transform().Position().x;
    // The columns and `bottom` point into `rows`, so `rows` must not grow or be reordered from
    // here on.
    std::vector<Row*> left, right;
    Row* bottom = nullptr;
    for (Row& row : rows) {
        // At most one row has the panel as its owner, since there is one row per parent. Among the
        // others, a row whose mean x is exactly the panel's own goes to the right.
        if (row.owner == &panel)
            bottom = &row;
        else
            (row.x < middle ? left : right).push_back(&row);
    }
    // A greater y comes first, so index 0 is the top row and the last index is the row next to the
    // bottom buttons.
    const auto byHeight = [](const Row* _a, const Row* _b) { return _a->y > _b->y; };
    std::sort(left.begin(), left.end(), byHeight);
    std::sort(right.begin(), right.end(), byHeight);
    // Keeps a vertical step roughly in line: coming from x 120, a row with controls at 100 and 300
    // gives the one at 100. A missing row gives null, which leaves that direction without a
    // target.
    const auto nearestInX = [&](const Row* _row, float _x) -> Engine::Selectable* {
        if (_row == nullptr || _row->controls.empty()) return nullptr;
        return *std::min_element(_row->controls.begin(), _row->controls.end(), [&](auto* _a, auto* _b) {
            return std::abs(centre(*_a).x - _x) < std::abs(centre(*_b).x - _x);
        });
    };
    // Finds the row of a column closest in height. The strict comparison keeps the first of two
    // equally close rows, which is the upper one as the columns are sorted; an empty column gives
    // null.
    const auto nearestInY = [&](const std::vector<Row*>& _column, float _y) -> Row* {
        Row* best = nullptr;
        for (Row* row : _column) {
            if (best == nullptr || std::abs(row->y - _y) < std::abs(best->y - _y)) best = row;
        }
        return best;
    };
    // `_isLeft` tells on which side the other column lies: a left row crosses over only from its
    // last control, a right row only from its first.
    const auto link = [&](const std::vector<Row*>& _column, const std::vector<Row*>& _other, bool _isLeft) {
        for (std::size_t r = 0; r < _column.size(); ++r) {
            const Row& row = *_column[r];
            Row* across = nearestInY(_other, row.y);
            for (std::size_t c = 0; c < row.controls.size(); ++c) {
                Engine::Selectable& control = *row.controls[c];
                const float x = centre(control).x;
                Engine::Navigation navigation;
                navigation.mode = Engine::Navigation::Mode::Explicit;
                navigation.selectOnUp = r > 0 ? nearestInX(_column[r - 1], x) : nullptr;
                // The last row of either column leads down to the nearest bottom button; without a
                // bottom row nearestInX returns null and the step goes nowhere.
                navigation.selectOnDown =
                    r + 1 < _column.size() ? nearestInX(_column[r + 1], x) : nearestInX(bottom, x);
                // Along the row first. From the first control of a right row the step crosses to
                // the last control of the nearest left row, which is the one facing it; from the
                // first control of a left row it has no target.
                navigation.selectOnLeft = c > 0                          ? row.controls[c - 1]
                                          : _isLeft || across == nullptr ? nullptr
                                                                         : across->controls.back();
                // The mirror case: the last control of a left row leads to the first control of
                // the nearest right row, and the last control of a right row has no target.
                navigation.selectOnRight = c + 1 < row.controls.size()     ? row.controls[c + 1]
                                           : !_isLeft || across == nullptr ? nullptr
                                                                           : across->controls.front();
                control.SetNavigation(navigation);
            }
        }
    };
    link(left, right, true);
    link(right, left, false);
    if (bottom != nullptr) {
        for (std::size_t c = 0; c < bottom->controls.size(); ++c) {
            Engine::Selectable& control = *bottom->controls[c];
            const float x = centre(control).x;
            // Reads as (x < middle || right.empty()) ? left : right: a button goes up on its own
            // side, or to the left column when there is no right one. The chosen column can still
            // be empty, hence the test before `back`.
            const std::vector<Row*>& above = x < middle || right.empty() ? left : right;
            Engine::Navigation navigation;
            navigation.mode = Engine::Navigation::Mode::Explicit;
            navigation.selectOnUp = above.empty() ? nullptr : nearestInX(above.back(), x);
            navigation.selectOnLeft = c > 0 ? bottom->controls[c - 1] : nullptr;
            navigation.selectOnRight = c + 1 < bottom->controls.size() ? bottom->controls[c + 1] : nullptr;
            control.SetNavigation(navigation);
        }
    }
}

// Runs on each Update, so a new unlock or another profile shows without reopening the screen. The
// extra section appears if at least one reason for it holds, beta mode, the unlocked skin or iOS,
// while the skin and the extra-text containers each follow their own condition.
void GameOptionsMenu::RefreshSections() {
    const bool beta = PlayModeIs(PlayMode::Beta);
    const SaveState* profile = GameState::CurrentSaveState();
    // Without a current profile the skin counts as locked.
    const bool skin = profile != nullptr && profile->UnlocksModel().IsUnlocked(VADAR_EMPEROR_SKIN_UNLOCK);
    const bool iOS = PlatformOverride::IsiOS();
    for (const auto& item : extraSectionItems) SetActive(item, beta || skin || iOS);
    SetActive(vadarEmperorSkinContainer, skin);
    SetActive(extraTextContainer, beta);
    const bool social = PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
    for (const auto& item : socialSectionItems) SetActive(item, social);
    if (Engine::UIText* title = socialSectionTitle.Get(); title != nullptr && social)
        title->SetText(i18n::t("velx.ui.googlePlayGames"));
}

// --- Extra texts and consent

bool GameOptionsMenu::ShouldHideExtraText() {
    ExtraTextCache& cache = ExtraTexts();
    if (!cache.initialized) {
        cache.hidden = StoredSettings::GetInt(PlayerPrefsTools::HIDE_EXTRA_TEXTS_PREFNAME, 0) == 1;
        cache.initialized = true;
    }
    // Demo mode hides the texts whatever the player chose. It is tested on each call and kept out
    // of the cache, so the remembered choice stays the player's own.
    return cache.hidden || PlayModeIs(PlayMode::Demo);
}

void GameOptionsMenu::ApplyHideExtraTexts(bool /*_hidden*/) {
    // The developer layer that shows the extra texts is not part of this edition; nothing to tell.
}

// The argument is ignored because RefreshOptOutButton asks the manager for the current choice
// itself.
void GameOptionsMenu::UpdateOptIn(bool /*_optIn*/) {
    RefreshOptOutButton();
}

// The button is offered only while the player is opted in, as there is nothing to withdraw
// otherwise.
void GameOptionsMenu::RefreshOptOutButton() {
    const bool platform =
        PlatformOverride::IsStandalone() || PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
    SetActive(optoutButton, platform && Platform::DataProcessingManager::OptIn());
}

// --- Handlers

void GameOptionsMenu::ToggleSound(bool _isOn) {
    if (!initialized) return;
    _isOn ? GameOptions::UnmuteSFX() : GameOptions::MuteSFX();
}

// The preview follows the store, so it works with the new volume and not the one before.
void GameOptionsMenu::OnSoundVolumeChanged(float _volume) {
    if (!initialized) return;
    GameOptions::SetSFXVolume(_volume);
    UI::VolumePreview::Effects();
}

void GameOptionsMenu::ToggleMusic(bool _isOn) {
    if (!initialized) return;
    _isOn ? GameOptions::UnmuteMusic() : GameOptions::MuteMusic();
}

void GameOptionsMenu::OnMusicVolumeChanged(float _volume) {
    if (initialized) GameOptions::SetMusicVolume(_volume);
}

void GameOptionsMenu::OnMasterVolumeChanged(float _volume) {
    if (!initialized) return;
    GameOptions::SetMasterVolume(_volume);
    UI::VolumePreview::Interface();
}

void GameOptionsMenu::OnInterfaceVolumeChanged(float _volume) {
    if (!initialized) return;
    GameOptions::SetInterfaceVolume(_volume);
    UI::VolumePreview::Interface();
}

void GameOptionsMenu::ToggleTypewriting(bool _isOn) {
    if (initialized) GameOptions::EnableTypewriting(_isOn);
}

void GameOptionsMenu::ToggleRim(bool _isOn) {
    if (initialized) GameOptions::EnableRim(_isOn);
}

void GameOptionsMenu::OnSkinVadarEmperorToggle(bool _isOn) {
    if (initialized) GameOptions::EnableVadarSkinEmperor(_isOn);
}

// Stored as 1 or 0, the form that Open compares against when it fills the toggle.
void GameOptionsMenu::OnHideBetaMarkersToggle(bool _isOn) {
    if (initialized) StoredSettings::SetInt(PlayerPrefsTools::HIDE_BETA_MARKERS_PREFNAME, _isOn ? 1 : 0);
}

// The cache has to change along with the setting, since ShouldHideExtraText no longer looks at the
// stored value once the cache is filled. Marking it initialized keeps a later first query from
// reading the setting again.
void GameOptionsMenu::OnHideExtraTextsToggle(bool _isOn) {
    if (!initialized) return;
    ExtraTextCache& cache = ExtraTexts();
    cache.initialized = true;
    cache.hidden = _isOn;
    StoredSettings::SetInt(PlayerPrefsTools::HIDE_EXTRA_TEXTS_PREFNAME, _isOn ? 1 : 0);
    ApplyHideExtraTexts(_isOn);
}

// Filling the controls cannot set off a click, so there is no `initialized` test here. The button
// is hidden at once, without waiting for news from the manager.
void GameOptionsMenu::OnOptOutButtonClickedCb() {
    Platform::DataProcessingManager::SetOptIn(false);
    SetActive(optoutButton, false);
}

// Nothing happens until the player answers the panel, and any answer but a yes leaves the profile
// alone. BackToGame only requests the close, so the steps after it normally run before the screen
// is gone.
void GameOptionsMenu::OnResetPlayerSaveButtonClicked() {
    UI::ConfirmPanel::Display(
        i18n::t("velx.ui.warning"), i18n::t("velx.ui.menu.confirmation.panel.reset.all.data"),
        i18n::t("global.labels.continueAndLoseSavedRun"), i18n::t("global.buttons.cancel.label"),
        [this](bool _confirmed) {
            if (!_confirmed) return;
            BackToGame();
            // The profile goes, the stored settings stay.
            GameState::DeleteSave();
            // Loaded again after the deletion, so that the restart below begins with what the
            // files hold now and not with the deleted profile.
            GameState::LoadFromFiles();
            Root::RootScene::EndRunAndRestart(RunState::GameOverType::returnToMenu, false);
        });
}

// Counts presses and returns true only for the one that reveals the button. The press that reaches
// the needed count must come less than the threshold after the first one counted. If 5 presses
// within 3 seconds were needed, five over 2 seconds would succeed; over 4 seconds the fifth would
// fail and become the first of a new series.
bool GameOptionsMenu::OnDebugShortCutActivationButtonClicked() {
    if (!PlatformOverride::IsMobile()) return false;
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr || !configuration->AllowDebugShortcuts()) return false;
    // Unscaled, because Open may have set the time scale to zero, and scaled time would then stand
    // still.
    const double now = Engine::Time::UnscaledTime();
    if (debugShortcutCounter == 0) debugShortcutTime = now;
    ++debugShortcutCounter;
    if (debugShortcutCounter != debugShortcutCounterNeeded) return false;
    if (now - debugShortcutTime < debugShortcutTimeThreshold) {
        SetActive(debugShortcutsButton, true);
        return true;
    }
    debugShortcutTime = now;
    debugShortcutCounter = 1;
    return false;
}

// Moves one slider by the input held during this frame. It starts from the stored volume and not
// from the slider's position, which Open may have raised to 0.001. The focus test is what lets
// Update pass the same input to several sliders.
void GameOptionsMenu::ChangeVolumeFromInput(Engine::Slider* _slider, float _stored, float _factor) {
    if (_slider == nullptr) return;
    // The slider or its row (the row of the label, the mute toggle and the slider) has the focus.
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system == nullptr) return;
    const Engine::GameObject* selected = system->CurrentSelectedGameObject();
    if (selected == nullptr ||
        (selected != &_slider->gameObject() && selected != _slider->gameObject().Parent()))
        return;
    const float current = std::clamp(_stored, 0.0f, 1.0f);
    // Unscaled time keeps the slider moving while the game is paused. The outer clamp holds the
    // ends: from 0.95, a frame of 0.2 s at a factor of 0.5 would give 1.05 and is held at 1.
    const float next = std::clamp(current + Engine::Time::UnscaledDeltaTime() * _factor, 0.0f, 1.0f);
    // Set without the `false` that Open passes, so that the change reaches the handler, which
    // stores it; the next frame then starts from the new stored value. At either end of the range
    // nothing is set, and the preview does not repeat.
    if (next != current) _slider->SetValue(next);
}

void GameOptionsMenu::OnChangeMusicVolumeFromInput(float _factor) {
    ChangeVolumeFromInput(musicSlider.Get(), GameOptions::MusicVolume(), _factor);
}

void GameOptionsMenu::OnChangeSFXVolumeFromInput(float _factor) {
    ChangeVolumeFromInput(soundSlider.Get(), GameOptions::SFXVolume(), _factor);
}

// --- Language

std::string GameOptionsMenu::LanguageLabel(std::string_view _language) {
    // A language whose label has no translation gives an empty string and not the raw key.
    const std::string key = std::string(LANGUAGE_LABEL_PREFIX) + std::string(_language);
    return i18n::HasT(key) ? i18n::t(key) : std::string();
}

// The list holds labels only, so the stored language is found by comparing its label with the
// entries. If none matches, or there is no configuration, the selection stays at index 0.
void GameOptionsMenu::RefreshLanguageDropdown() {
    Engine::Dropdown* list = languageDropdown.Get();
    if (list == nullptr) return;
    std::vector<std::string> labels;
    if (const Configuration* configuration = GameConfig::Configuration()) {
        for (const Tools::SupportedLanguages language : configuration->LanguagesInGame())
            labels.push_back(LanguageLabel(Tools::SupportedLanguagesExtensions::GetKey(language)));
    }
    const std::string current =
        LanguageLabel(StoredSettings::GetString(PlayerPrefsTools::LANG_PREFNAME, std::string("EN")));
    int selected = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == current) selected = static_cast<int>(i);
    }
    FillDropdown(list, std::move(labels), selected);
}

void GameOptionsMenu::OnLanguageChangedCB(int _index) {
    if (!initialized) return;
    Engine::Dropdown* list = languageDropdown.Get();
    if (list != nullptr && _index >= 0 && _index < static_cast<int>(list->options.size())) {
        const std::string& chosen = list->options[static_cast<std::size_t>(_index)];
        // Turns the chosen label back into a language key by building the label of each candidate
        // and comparing. English is not among the candidates: it is the result when none of them
        // matches.
        std::string language = "EN";
        for (const std::string_view candidate : {"FR", "DE", "RU", "ES", "ZH", "JA"}) {
            if (chosen == LanguageLabel(candidate)) {
                language = std::string(candidate);
                break;
            }
        }
        const std::string current =
            StoredSettings::GetString(PlayerPrefsTools::LANG_PREFNAME, std::string("EN"));
        // Picking the language already in use starts no change, though the sound below still
        // plays.
        if (language != current) Root::RootScene::ChangeLanguageFromMenu(language);
    }
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Validate_Gen_Meta, &gameObject());
}

// --- Video lists

void GameOptionsMenu::RefreshFPSLimiterDropdown() {
    // The three video lists are filled on standalone platforms only, and their handlers make the
    // same test.
    if (!PlatformOverride::IsStandalone()) return;
    if (Engine::Dropdown* list = fpsLimiterDropdown.Get()) {
        std::vector<std::string> labels = DisplayOptions::FrameLimiterLabels();
        FillDropdown(list, std::move(labels), DisplayOptions::FixFrameLimiterIfNeeded());
    }
}

void GameOptionsMenu::RefreshAspectRatioDropdown() {
    if (!PlatformOverride::IsStandalone()) return;
    if (Engine::Dropdown* list = aspectRatioDropdown.Get())
        FillDropdown(list, DisplayOptions::AspectRatioLabels(),
                     DisplayOptions::GetCurrentSupportedAspectRatioIndex());
}

// Labels and resolutions come from the same build of the list, so a dropdown index can be used on
// `selectableResolutions`; OnResolutionDropdownValueChanged relies on this. Replacing one without
// the other would make the player's choice select a different resolution.
void GameOptionsMenu::RefreshResolutionDropdown() {
    if (!PlatformOverride::IsStandalone()) return;
    DisplayOptions::ResolutionList entries = DisplayOptions::BuildResolutionList();
    selectableResolutions = std::move(entries.resolutions);
    FillDropdown(resolutionDropdown.Get(), std::move(entries.labels), entries.selected);
    SetToggle(fullscreenToggle, entries.fullScreen);
}

void GameOptionsMenu::OnFPSLimiterDropdownValueChanged(int _index) {
    if (initialized && PlatformOverride::IsStandalone()) DisplayOptions::ChooseFrameLimiter(_index);
}

void GameOptionsMenu::OnAspectRatioDropdownValueChanged(int _index) {
    if (!initialized || !PlatformOverride::IsStandalone()) return;
    DisplayOptions::ChooseAspectRatio(_index);
    // The resolution list is rebuilt for the new ratio without writing anything back.
    initialized = false;
    RefreshResolutionDropdown();
    // Without this, later changes on the screen would be ignored until the next Open.
    initialized = true;
    ConfirmResolutionChange();
}

void GameOptionsMenu::OnResolutionDropdownValueChanged(int _index) {
    if (!initialized || !PlatformOverride::IsStandalone()) return;
    // An index outside the list leaves here with no resolution chosen, no panel and no sound.
    if (_index < 0 || _index >= static_cast<int>(selectableResolutions.size())) return;
    DisplayOptions::ChooseResolution(selectableResolutions[static_cast<std::size_t>(_index)]);
    ConfirmResolutionChange();
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Validate_Gen_Meta, &gameObject());
}

void GameOptionsMenu::ToggleFullscreenMode(bool _isOn) {
    if (!initialized || !PlatformOverride::IsStandalone()) return;
    DisplayOptions::ChooseFullScreen(_isOn);
    ConfirmResolutionChange();
}

// Tells the player about a change that has already been made: the callers choose first, and the
// empty callback means that no answer takes it back.
void GameOptionsMenu::ConfirmResolutionChange() {
    UI::ConfirmPanel::Display(i18n::t("velx.ui.warning"), i18n::t("velx.options.resolutionchange.message"),
                              i18n::t("global.labels.continue"), "", [](bool) {});
}

// Puts the file's shared state back to its start: the extra-text choice is read from the settings
// again, and no menu is registered until the next Awake. The root scene's pointer to the menu is
// not touched here.
void GameOptionsMenu::ResetStatics() {
    ExtraTexts() = ExtraTextCache{};
    Registered() = nullptr;
}

void GameOptionsMenu::Register() {
    Engine::ComponentRegistry::Register<GameOptionsMenu>("GameOptionsMenu");
}

}  // namespace Velmora::Frontend
