/*
 * Builds the expedition screen's widget tree once under the controller's object and hangs a view
 * component on its root. The view then runs a one-way loop in Update: it reads the scene state,
 * the officer choice, the path and the transmission module, copies them into panels, texts and
 * shapes, and afterwards turns key presses into calls on those same objects. Buttons call the same
 * objects through handles to the view. Most refresh steps remember what they last drew and skip
 * unchanged work, so those remembered values must stay in step with what the shapes really hold.
 */
#include "7_shell/commandcenter/ExpeditionScreenLayout.h"

#include "7_shell/commandcenter/ExpeditionBriefingLayout.h"
#include "7_shell/commandcenter/ExpeditionChoiceExtrasLayout.h"
#include "7_shell/commandcenter/ExpeditionSituationLayout.h"
#include "7_shell/commandcenter/tutorial/TutorialController.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/expedition/view/ExpeditionGround.h"
#include "6_screens/expedition/view/ExpeditionGroundSurface.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionPathViz.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSceneFsmListener.h"
#include "6_screens/expedition/view/ExpeditionSituationViz.h"
#include "6_screens/expedition/view/TeamVitalsController.h"
#include "6_screens/expedition/view/TransmissionModuleUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
using Stage = Expedition::ExpeditionOfficerChoiceScreen::Stage;

// Sizes here are in units of the 1280 by 720 reference canvas set by the builder. The one-unit
// border on each side leaves a ground of 718 by 238, from which the route's span and the anchors
// below are derived, so a new map size carries through to them.
constexpr Engine::Vector2 MAP_SIZE{720, 240};
// The ground inside the map's border.
constexpr Engine::Vector2 GROUND_SIZE{MAP_SIZE.x - 2, MAP_SIZE.y - 2};
// The route is laid wider than the map, so the view follows the team along it; the team's marker
// sits from a fifth of the way across at the start to four fifths at the end.
constexpr Engine::Vector2 ROUTE_SPAN{GROUND_SIZE.x * 1.4f, GROUND_SIZE.y * 0.42f};
// The lowest point of a route lies here, 47.6 up from the ground's lower edge. With the 99.96 of
// ROUTE_SPAN's height above it, a route stays between 47.6 and 147.56, inside the 238 of the
// ground.
constexpr float ROUTE_BOTTOM = GROUND_SIZE.y * 0.2f;
// In numbers the marker starts at x 143.6 and ends at 574.4 in a frame 718 wide. The route spans
// 1005.2, more than the frame, so the layer has to slide for its end to come into view.
constexpr Engine::Vector2 ANCHOR_INIT{GROUND_SIZE.x * 0.2f, GROUND_SIZE.y * 0.42f};
constexpr Engine::Vector2 ANCHOR_FINAL{GROUND_SIZE.x * 0.8f, GROUND_SIZE.y * 0.42f};
constexpr Engine::Vector2 MARKER_SIZE{24, 24};
// The next stop's mark: its rectangle, centred on the stop.
constexpr float DESTINATION_SIZE = 24.0f;
// The costs of a retreat: green when nothing is lost, red otherwise.
constexpr Engine::Color POSITIVE = Palette::ALLIED;
constexpr Engine::Color NEGATIVE = Palette::ENEMY;
// The module's signal strip: the signal's quality at its left, the audio wave, the indicator lamp.
constexpr float STRIP_HEIGHT = 32.0f;
// The height also limits the wave's swing: the drawing takes half of it, 12, as the middle line
// and keeps its peaks a few units short of that.
constexpr Engine::Vector2 WAVE_SIZE{328, 24};
// Held on the map, it shows the leader's skills beside the vitals.
constexpr const char* SKILLS_ACTION = "LeftShoulder1";
using SignalState = Expedition::TransmissionModuleUI::SignalState;
using AudioWaveState = Expedition::TransmissionModuleUI::AudioWaveState;

// Colours the indicator lamp. Neutral leaves the switch and takes the final return, which also
// gives a value outside the three a colour. The quality pictures in the strip have their own
// colours, set in the builder: interference is in the warning colour there, while a negative lamp
// is in the enemy colour.
Engine::Color SignalColor(SignalState _state) {
    switch (_state) {
        case SignalState::Positive:
            return Palette::ALLIED;
        case SignalState::Negative:
            return Palette::ENEMY;
        case SignalState::Neutral:
            break;
    }
    return Palette::WARNING;
}

// The position is counted from the parent's top left corner with y growing downwards, while the
// anchored position grows upwards, hence the sign change: {16, 208} is placed at {16, -208}.
// ScreenButton follows the same convention.
Engine::UIText& ScreenLabel(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                            Engine::Vector2 _size, float _textSize, Engine::Color _color) {
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    return W::BoxText(object, _textSize, _color, Engine::TextAlignment::TopLeft, true);
}

// A framed button with its caption; the border takes the pointer.
Engine::Button& ScreenButton(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                             Engine::Vector2 _size, const std::string& _caption, Engine::UIText** _text) {
    // The position is counted as in ScreenLabel. The Button sits on the same object as the border
    // image, so that image is what the pointer must hit.
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
    auto& border = object.AddComponent<Engine::UIImage>();
    border.color = Palette::ACCENT;
    // Two units smaller than the button in both directions, the fill leaves one unit of border
    // visible on each side. It is taken out of raycasts so that it does not stand between the
    // pointer and the border.
    Engine::GameObject& inside = W::Fill(object, "Inside");
    W::RectOf(inside).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    Engine::GameObject& caption = W::Fill(object, "Caption");
    Engine::UIText& text =
        W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false);
    text.SetText(_caption);
    // The caller may pass null when it has no use for the caption. The others get the label back,
    // to attach a key caption to it or to rewrite it as the screen changes.
    if (_text != nullptr) *_text = &text;
    return object.AddComponent<Engine::Button>();
}

// Follows the expedition controller: which of its panels shows, their texts, the route drawn so
// far and the marker, and the player's input on them.
class ExpeditionScreenView : public Engine::ComponentOf<ExpeditionScreenView> {
public:
    // Everything the view shows is reached from this handle. Handles are read again at each use
    // and tested for null, because the controller or a widget can be gone while the view still
    // exists.
    Engine::ObjectHandle<Expedition::ExpeditionSceneController> controller;
    Engine::ObjectHandle<Engine::GameObject> choicePanel, mapPanel, scanButton, startButton, quitButton;
    Engine::ObjectHandle<Engine::UIText> planetName, requirement, embark, warning, status, speed, situation;
    // The route still to walk, the dashes walked and the stops, in that order.
    Engine::ObjectHandle<Dialogs::UIShape> routeShape, dashShape, stopShape;
    // The route's layer, which slides under the team's marker, and the marker on it.
    Engine::ObjectHandle<Engine::GameObject> movableGround, marker;
    // The mark on the route's stop the situation view is placed above; it blinks as the view
    // announces the situation.
    Engine::ObjectHandle<Engine::GameObject> destinationMarker;
    Engine::ObjectHandle<Dialogs::UIShape> destinationShape;
    Engine::ObjectHandle<Engine::GameObject> speedButton;
    // The transmission module's window, its buttons and its retreat choices.
    Engine::ObjectHandle<Engine::GameObject> modulePanel, continueButton, retreatButton, choices, savedLine;
    Engine::ObjectHandle<Engine::UIText> moduleText, retreatNumber, withoutInjured, withoutInjuredDead,
        withoutInjuredSaved, withoutScrap, withoutScrapDetails;
    // The signal strip: one picture per signal quality (ok, interference, searching), the wave and
    // the indicator lamp.
    Engine::ObjectHandle<Engine::GameObject> okSignal, interferenceSignal, searchingSignal;
    Engine::ObjectHandle<Dialogs::UIShape> audioWave, signalIndicator;
    // The buttons that act on what the screen shows, named for the device in use.
    Engine::ObjectHandle<Widgets::ButtonHints> hintRow;
    // The button subscriptions are held by the view, whose methods they call.
    std::vector<Engine::Subscription> clicks;

    ExpeditionScreenView() = default;
    // A copy takes over the base component alone: its handles are empty, it holds no subscriptions
    // and its drawing memory is at the starting values. With no controller its Update returns at
    // once.
    ExpeditionScreenView(const ExpeditionScreenView& _other) : ComponentOf(_other) {}

    // The stage is tested here as well as in Update's key handling, since a click on the button
    // arrives without passing through Update. Outside the waiting stage the call does nothing.
    void ScanFromScreen() {
        if (auto* screen = Screen(); screen != nullptr && screen->CurrentStage() == Stage::WaitingForScan)
            screen->OnScanButtonClicked();
    }
    // Shared by the start button, by Action1 outside the scan stage and by Validate, which also
    // comes here while the intel broker is open.
    void StartFromScreen() {
        if (auto* screen = Screen()) screen->StartExpeditionButtonClick();
    }
    void QuitFromScreen() {
        if (auto* screen = Screen()) screen->AbortExpedition();
    }
    // Null when the controller is gone or has no module. The result is fetched anew for each use
    // and not kept by the view.
    Expedition::TransmissionModuleUI* Module() const {
        Expedition::ExpeditionSceneController* owner = controller.Get();
        return owner != nullptr ? owner->TransmissionModule() : nullptr;
    }

protected:
    // The order matters: panels and hints are refreshed first and keys are read last. The display
    // therefore keeps following the game while a menu, a lesson or disabled input blocks the keys,
    // and a key's effect is normally drawn by the next Update.
    void Update() override {
        Expedition::ExpeditionSceneController* owner = controller.Get();
        if (owner == nullptr) return;
        Expedition::ExpeditionSceneFsmListener* flow =
            owner->gameObject().GetComponent<Expedition::ExpeditionSceneFsmListener>();
        // Without a listener the state is an empty text that matches none of the names below, so
        // both the choice and the map are hidden. The names have to equal the state machine's own:
        // a state renamed there alone would leave its panel hidden. The text is a view into
        // foreign storage and is used within this call only.
        const std::string_view state = flow != nullptr ? flow->CurrentStateStr() : std::string_view();
        const bool inExpedition = GameState::MainScene() == SceneName::Expedition;
        const bool choosing = inExpedition && state == "OfficerSelection";
        const bool onMap = inExpedition && (state == "ShowingExpeditionMap" || state == "MovingTeam" ||
                                            state == "SituationInProgress" || state == "SituationOutcome" ||
                                            state == "ListeningToOrders");
        SetShown(choicePanel, choosing);
        SetShown(mapPanel, onMap);
        if (choosing) RefreshChoice();
        if (onMap) RefreshMap(*owner);
        // The module does not depend on the state names: in the expedition scene it appears
        // whenever it reports itself shown, over the map or without it. moduleShown also implies
        // that the pointer is not null, which the key handling below relies on.
        Expedition::TransmissionModuleUI* module = Module();
        const bool moduleShown = inExpedition && module != nullptr && module->Shown();
        SetShown(modulePanel, moduleShown);
        if (moduleShown) RefreshModule(*module);
        RefreshHints(*owner, choosing, onMap, moduleShown ? module : nullptr);
        // A lesson on screen takes the keys (its validate key goes on) and the mouse.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen() ||
            Tutorial::TutorialController::InProgress())
            return;
        // The leader's skills beside the vitals while the shoulder button is held.
        if (onMap && UI::InputManager::Pressed(SKILLS_ACTION))
            owner->OnShowOfficerSkillsFromInput();
        else if (UI::InputManager::Released(SKILLS_ACTION))
            owner->OnHideOfficerSkillsFromInput();
        // While the module offers its buttons it owns the keys: the return at the end of this
        // block keeps Action1 from also launching a team and Action2 from also changing the speed.
        // The chain acts on one key per pass, so the Action1 press that asks for a retreat is not
        // taken in the same pass as the choice to leave the injured.
        if (moduleShown && module->ButtonZoneShown()) {
            if (module->RetreatChoicesShown()) {
                if (UI::InputManager::Pressed("Action1"))
                    module->OnRetreatWithoutInjuredClicked();
                else if (UI::InputManager::Pressed("Action2"))
                    module->OnRetreatWithoutScrapClicked();
                else if (UI::InputManager::Pressed("Back"))
                    module->OnRetreatCanceled();
            } else if (UI::InputManager::Pressed("Validate")) {
                module->ContinueButtonClick();
            } else if (UI::InputManager::Pressed("Action1") && module->RetreatButtonShown()) {
                module->RetreatButtonClick();
            }
            return;
        }
        // The speed-up toggle, once the first expedition is done.
        if (onMap && owner->ShouldShowSpeedUp() && UI::InputManager::Pressed("Action2")) {
            owner->OnToggleSpeedFromInput();
            return;
        }
        // What follows belongs to the officer choice. While the screen waits for its start
        // confirmation, the keys below are ignored.
        if (!choosing) return;
        if (auto* screen = Screen(); screen != nullptr && screen->AwaitingStartConfirmation()) return;
        // The intel broker answers its own keys while open; the validate key still starts.
        if (auto* screen = Screen(); screen != nullptr && screen->IntelBrokerOpen()) {
            if (UI::InputManager::Pressed("Validate")) StartFromScreen();
            return;
        }
        // Action1 has two meanings here, scan while the scan is awaited and start otherwise,
        // matching the scan and start buttons, which carry the same key.
        if (UI::InputManager::Pressed("Action1")) {
            auto* screen = Screen();
            if (screen != nullptr && screen->CurrentStage() == Stage::WaitingForScan)
                ScanFromScreen();
            else
                StartFromScreen();
        } else if (UI::InputManager::Pressed("DPadRight")) {
            if (auto* screen = Screen()) screen->OnNextOfficerFromInput();
        } else if (UI::InputManager::Pressed("DPadLeft")) {
            if (auto* screen = Screen()) screen->OnPrevOfficerFromInput();
        } else if (UI::InputManager::Pressed("Validate")) {
            StartFromScreen();
        } else if (UI::InputManager::Pressed("Back")) {
            QuitFromScreen();
        }
    }

private:
    // What the hint row names, by what the screen shows and takes input for: the officer choice,
    // the team's message and its retreat choices, a situation's end, the speed toggle on the map.
    enum class Hints { None, Choice, Scan, Message, MessageAndRetreat, Retreat, Speed, Skills };
    // Chooses the row by the order in which Update gives keys away, so that it names keys that act
    // now: a lesson hides it, then come the module, the map and the officer choice. Example: on
    // the map with the speed toggle available, a message with its buttons shown gives Message, not
    // Speed, since Action2 does not reach the toggle then.
    void RefreshHints(const Expedition::ExpeditionSceneController& _owner, bool _choosing, bool _onMap,
                      const Expedition::TransmissionModuleUI* _module) {
        Widgets::ButtonHints* row = hintRow.Get();
        if (row == nullptr) return;
        Hints wanted = Hints::None;
        const Expedition::ExpeditionOfficerChoiceScreen* screen = Screen();
        if (Tutorial::TutorialController::InProgress()) {
            wanted = Hints::None;
        } else if (_module != nullptr && _module->ButtonZoneShown()) {
            if (_module->RetreatChoicesShown())
                wanted = Hints::Retreat;
            else
                wanted = _module->RetreatButtonShown() ? Hints::MessageAndRetreat : Hints::Message;
        } else if (const Expedition::ExpeditionSituationViz* shownSituation = _owner.SituationViz();
                   _onMap && shownSituation != nullptr && shownSituation->gameObject().ActiveSelf() &&
                   shownSituation->Visible() && shownSituation->ContinueInteractable()) {
            // The end of a situation borrows the message's row because it too is continued with
            // Validate. Update does not read that key for the situation view.
            wanted = Hints::Message;
        } else if (_onMap && _owner.ShouldShowSpeedUp()) {
            // Speed is tested before Skills and its row names both keys, so an available toggle
            // does not hide the hint for the skills.
            wanted = Hints::Speed;
        } else if (_onMap && _owner.TeamVitals() != nullptr && _owner.TeamVitals()->Shown()) {
            wanted = Hints::Skills;
        } else if (_choosing && screen != nullptr && !screen->AwaitingStartConfirmation() &&
                   !screen->IntelBrokerOpen()) {
            wanted = screen->CurrentStage() == Stage::WaitingForScan ? Hints::Scan : Hints::Choice;
        }
        // The row is rebuilt only when the choice changes, though this runs in every Update with a
        // controller. None changes no text: the row is merely hidden below, and leaving None
        // counts as a change, so the texts are set again before it shows.
        if (wanted != shownHints) {
            shownHints = wanted;
            switch (wanted) {
                case Hints::Choice:
                // Scan and Choice share one row and differ in what Action1 is called.
                case Hints::Scan:
                    row->SetHints(
                        {{"DPadRight", "velx.hints.officers"},
                         {"Action1", wanted == Hints::Scan ? "velx.hints.scan" : "velx.hints.launch"},
                         {"Back", "velx.hints.leave"}});
                    break;
                case Hints::Message:
                    row->SetHints({{"Validate", "velx.hints.continue"}});
                    break;
                case Hints::MessageAndRetreat:
                    row->SetHints({{"Validate", "velx.hints.continue"}, {"Action1", "velx.hints.retreat"}});
                    break;
                case Hints::Retreat:
                    row->SetHints({{"Action1", "velx.hints.leaveInjured"},
                                   {"Action2", "velx.hints.leaveLoot"},
                                   {"Back", "velx.hints.back"}});
                    break;
                case Hints::Speed:
                    row->SetHints(
                        {{"Action2", "velx.hints.speed"}, {SKILLS_ACTION, "velx.hints.officerInfo"}});
                    break;
                case Hints::Skills:
                    row->SetHints({{SKILLS_ACTION, "velx.hints.officerInfo"}});
                    break;
                case Hints::None:
                    break;
            }
        }
        const bool shown = wanted != Hints::None;
        if (row->gameObject().ActiveSelf() != shown) row->gameObject().SetActive(shown);
    }

    Hints shownHints = Hints::None;
    // For the lamp and the wave alike, a number from 0 up is the state drawn and -1 stands for an
    // unlit display. The starting -2 equals neither, so the first refresh draws.
    int shownIndicator = -2;
    int shownWave = -2;
    // Seconds gathered while the module is shown. It drives the wave's movement and is not reset
    // between messages.
    float wavePhase = 0.0f;

    Expedition::ExpeditionOfficerChoiceScreen* Screen() const {
        Expedition::ExpeditionSceneController* owner = controller.Get();
        return owner != nullptr ? owner->officerChoicePanel.Get() : nullptr;
    }
    // Touches the object only when its state differs, so callers can repeat their wish in each
    // Update. An empty handle is passed over.
    static void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
        if (Engine::GameObject* object = _object.Get(); object != nullptr && object->ActiveSelf() != _shown)
            object->SetActive(_shown);
    }
    // The comparison lets the refresh methods build their texts anew each time without setting an
    // unchanged label again.
    static void Write(const Engine::ObjectHandle<Engine::UIText>& _label, const std::string& _text) {
        if (Engine::UIText* label = _label.Get(); label != nullptr && label->Text() != _text)
            label->SetText(_text);
    }

    // The texts are rewritten when the stage or the selected officer changes, and the buttons in
    // each pass. A text that depends on anything else, such as the number of commandos, is read
    // again at the next such change; one that must follow its source at once has to join the test
    // or move below it.
    void RefreshChoice() {
        Expedition::ExpeditionOfficerChoiceScreen* screen = Screen();
        if (screen == nullptr) return;
        const Stage stage = screen->CurrentStage();
        if (stage != shownStage || screen->SelectedOfficer() != shownOfficer) {
            shownStage = stage;
            // This pointer is dereferenced only in this block, right after being read afresh.
            // Later passes merely compare it, so an officer that has gone since is not reached
            // through it.
            shownOfficer = screen->SelectedOfficer();
            // Without a navigation context or a current point of interest the name is left empty,
            // and without a model the requirement below reads 0 commandos.
            const Navigation::POI* poi = Navigation::NavigationContext::HasContext()
                                             ? Navigation::NavigationContext::Get().CurrentPOI()
                                             : nullptr;
            Write(planetName, poi != nullptr ? poi->VisibleName() : std::string());
            const Expedition::ExpeditionModel* model = screen->Model();
            Write(requirement,
                  i18n::t("velx.expedition.missionRequirements.requireCommandos",
                          {"REQ_COMMANDOS",
                           std::to_string(model != nullptr ? model->MinRequiredCommandos() : 0)}));
            Write(embark, i18n::t("velx.expedition.ui.embark",
                                  {"COUNT", std::to_string(screen->CommandosToEmbark())}));
            Write(warning, screen->CommandoWarningShown()
                               ? i18n::t("velx.expedition.ui.commandoWarning",
                                         {"COMMANDO_COUNT", std::to_string(screen->ShuttleSize())})
                               : std::string());
            std::string line;
            // The three stages between the scan's start and the prediction share one line. The
            // remaining stages fall to the default, which names the selected officer or asks for
            // one and adds the line about cycling through them.
            switch (stage) {
                case Stage::WaitingForScan:
                    line = i18n::t("velx.expedition.ui.scanPrompt");
                    break;
                case Stage::Scanning:
                case Stage::MovingToGround:
                case Stage::ShowingScanResult:
                    line = i18n::t("velx.expedition.ui.scanning");
                    break;
                case Stage::Predicting:
                    line = i18n::t("velx.expedition.ui.predicting");
                    break;
                default:
                    line = shownOfficer != nullptr
                               ? i18n::t("velx.expedition.ui.selectedOfficer", {"NAME", shownOfficer->Name()})
                               : i18n::t("velx.expedition.ui.chooseOfficer");
                    line += "\n" + i18n::t("velx.expedition.ui.cycleOfficers");
                    break;
            }
            Write(status, line);
        }
        // Kept outside the test above because StartInteractable and QuitAllowed can change while
        // stage and officer stay the same. Scan and start need different stages, so the two
        // buttons, which lie on the same spot, are not shown together.
        SetShown(scanButton, stage == Stage::WaitingForScan);
        SetShown(startButton, stage == Stage::Choosing && screen->StartInteractable());
        SetShown(quitButton, screen->QuitAllowed());
    }

    void RefreshSignals(const Expedition::TransmissionModuleUI& _module) {
        // At most one of the three pictures shows, since they overlap in one place; with the
        // quality display off, none does.
        const bool quality = _module.SignalQualityDisplayShown();
        SetShown(okSignal, quality && _module.SignalQuality() == SignalState::Positive);
        SetShown(interferenceSignal, quality && _module.SignalQuality() == SignalState::Negative);
        SetShown(searchingSignal, quality && _module.SignalQuality() == SignalState::Neutral);
        if (Dialogs::UIShape* lamp = signalIndicator.Get()) {
            // Folds whether the lamp is lit and in which state into one number, so a single
            // comparison finds either change. An unlit lamp is cleared and left empty; a lit one
            // gets a halo, a core and a small highlight.
            const int look =
                _module.SignalIndicatorDisplayShown() ? static_cast<int>(_module.Indicator()) : -1;
            if (look != shownIndicator) {
                shownIndicator = look;
                lamp->Clear();
                if (look >= 0) {
                    const Engine::Color color = SignalColor(_module.Indicator());
                    lamp->AddDisc({12, 12}, 11, Palette::WithAlpha(color, 0.25f), 24);
                    lamp->AddDisc({12, 12}, 7, color, 20);
                    lamp->AddDisc({10, 14}, 2.5f, Palette::WithAlpha(Palette::WHITE, 0.6f), 10);
                }
            }
        }
        Dialogs::UIShape* wave = audioWave.Get();
        if (wave == nullptr) return;
        // Advanced before the early returns, so the phase also runs on through silence and while
        // the wave's display is unlit.
        wavePhase += Engine::Time::DeltaTime();
        const int state = _module.AudioWaveDisplayShown() ? static_cast<int>(_module.AudioWave()) : -1;
        // Silence and an unlit display hold still: drawn once.
        if (state == shownWave && (state < 0 || _module.AudioWave() == AudioWaveState::Silence)) return;
        // Talking and Searching reach this point on each pass, because their line moves even when
        // the state stays the same. An unlit display is cleared here once and left empty.
        shownWave = state;
        wave->Clear();
        if (state < 0) return;
        const float middle = WAVE_SIZE.y / 2.0f;
        wave->AddRect({0, middle - 0.5f}, {WAVE_SIZE.x, 1}, Palette::WithAlpha(Palette::BORDER, 1.0f));
        std::vector<Engine::Vector2> line;
        constexpr int POINTS = 82;
        for (int i = 0; i < POINTS; ++i) {
            // Dividing by one less than the number of points puts the first at 0 and the last at
            // 328, the full width. The step is about 4.05 units, some four points for each
            // 16.5-unit cycle of the talking carrier; far fewer points would lose its shape.
            const float x = WAVE_SIZE.x * static_cast<float>(i) / static_cast<float>(POINTS - 1);
            float y = 0.0f;
            switch (_module.AudioWave()) {
                case AudioWaveState::Talking: {
                    // A voice: a fast carrier under a slow swell that runs along the line.
                    const float swell = 0.55f + 0.45f * std::sin(x * 0.045f - wavePhase * 5.0f);
                    // The swell runs between 0.1 and 1.0 and the last factor is 12 - 2 = 10, so
                    // the line stays within 10 units of the middle and inside the 24-unit strip.
                    // The opposite signs of the phase send the carrier left and the swell right.
                    y = std::sin(x * 0.38f + wavePhase * 14.0f) * swell * (middle - 2.0f);
                    break;
                }
                case AudioWaveState::Searching: {
                    // A lone blip sweeping the band.
                    const float sweep = std::fmod(wavePhase * 160.0f, WAVE_SIZE.x + 60.0f) - 30.0f;
                    // The blip's centre runs from -30 to 358 and starts over after 388 / 160,
                    // about 2.4 seconds. At 30 units from its centre the bell curve is down to
                    // about 1 percent, so the jump back happens while next to nothing of it lies
                    // on the strip.
                    const float d = (x - sweep) / 14.0f;
                    y = std::exp(-d * d) * std::sin(x * 0.6f) * (middle - 4.0f);
                    break;
                }
                case AudioWaveState::Silence:
                    break;
            }
            line.push_back({x, middle + y});
        }
        const Engine::Color color = _module.AudioWave() == AudioWaveState::Talking     ? Palette::ACCENT
                                    : _module.AudioWave() == AudioWaveState::Searching ? Palette::SECONDARY
                                                                                       : Palette::NEUTRAL;
        wave->AddPolyline(line, 1.5f, color);
    }

    void RefreshModule(Expedition::TransmissionModuleUI& _module) {
        RefreshSignals(_module);
        Write(moduleText, _module.TypedText());
        Write(retreatNumber, _module.RetreatNumberShown() ? _module.RetreatNumberText() : std::string());
        // Continue and retreat give way to the retreat choices, which are laid over the same part
        // of the window.
        const bool buttons = _module.ButtonZoneShown() && !_module.RetreatChoicesShown();
        SetShown(continueButton, buttons);
        SetShown(retreatButton, buttons && _module.RetreatButtonShown());
        SetShown(choices, _module.RetreatChoicesShown());
        // The costs are read only while the choices are open. They are read in each pass then, and
        // Write and the colour tests below leave unchanged labels alone.
        if (!_module.RetreatChoicesShown()) return;
        Write(withoutInjured, Widgets::ActionCaption::Worded(_module.LeaveTheCommandosText(), "Action1"));
        Write(withoutInjuredDead, _module.LeaveTheCommandosDeadText());
        Write(withoutInjuredSaved, _module.LeaveTheCommandosSavedText());
        // This handle and withoutInjuredSaved lead to the same label object: its text is written
        // first, then the whole line is shown or hidden.
        SetShown(savedLine, _module.Costs().savedLineShown);
        Write(withoutScrap, Widgets::ActionCaption::Worded(_module.LeaveTheLootText(), "Action2"));
        Write(withoutScrapDetails, _module.LeaveTheLootDetailsText());
        if (Engine::UIText* dead = withoutInjuredDead.Get()) {
            const Engine::Color color = _module.Costs().deadContainerPositive ? POSITIVE : NEGATIVE;
            if (dead->color != color) dead->color = color;
        }
        if (Engine::UIText* loot = withoutScrapDetails.Get()) {
            const Engine::Color color = _module.Costs().lootContainerPositive ? POSITIVE : NEGATIVE;
            if (loot->color != color) loot->color = color;
        }
    }

    void RefreshMap(Expedition::ExpeditionSceneController& _owner) {
        SetShown(speedButton, _owner.ShouldShowSpeedUp());
        if (_owner.ShouldShowSpeedUp())
            Write(speed, Widgets::ActionCaption::Worded(_owner.SpeedText(), "Action2"));
        Expedition::ExpeditionPathViz* path = _owner.expeditionPathViz.Get();
        const Expedition::ExpeditionProgress* progress = _owner.Progress();
        if (progress != nullptr) {
            // Counts from one and stops at the total. With 4 situations, index 0 reads 1 of 4, and
            // index 4, after the last one, would give 5 and is held at 4. With no situations it
            // reads 0 of 0.
            const int index = std::min(progress->NextSituationIndex() + 1, progress->SituationCount());
            Write(situation,
                  i18n::t("velx.expedition.ui.situationCount", {"INDEX", std::to_string(index), "COUNT",
                                                                std::to_string(progress->SituationCount())}));
        }
        if (path == nullptr || !path->HasRoute()) {
            // The next route is drawn afresh, whatever its size.
            shownRouteSize = 0;
            return;
        }
        ExpeditionGround* ground = _owner.expeditionGround.Get();
        // The route and its stops are drawn when they change; the dashes as they are laid.
        const Expedition::ExpeditionPathViz::Vec2 start = path->Route().front();
        // A route counts as new when its number of points or its first point differs, or when
        // there are fewer dashes than already drawn. Example: 12 dashes drawn and 3 now laid means
        // that the walk began again, so everything is redrawn. HasRoute has to guarantee at least
        // one point, as front() is read just before.
        if (path->Route().size() != shownRouteSize || start.x != shownRouteStart.x ||
            start.y != shownRouteStart.y || path->Dashes().size() < shownDashes) {
            shownRouteSize = path->Route().size();
            shownRouteStart = start;
            // DrawRoute empties the dash layer, so the count goes back to zero with it and
            // AddDashes lays the existing dashes again under the new scale.
            shownDashes = 0;
            DrawRoute(*path, ground);
        }
        // After the test above the path has at least as many dashes as were drawn, so a difference
        // here means new ones. Follow and RefreshDestination come last because they depend on the
        // placement that DrawRoute sets.
        if (path->Dashes().size() != shownDashes) AddDashes(*path);
        if (ground != nullptr) Follow(*ground);
        RefreshDestination(*path, _owner.SituationViz());
    }

    void RefreshDestination(const Expedition::ExpeditionPathViz& _path,
                            const Expedition::ExpeditionSituationViz* _view) {
        Engine::GameObject* mark = destinationMarker.Get();
        if (mark == nullptr) return;
        // The stop the team walks to, and once there the one it reached, where its situation plays.
        const bool arrived = !_path.Walking() && _path.NextStopIndex() > 0;
        const Engine::Vector2 at = ToMap(arrived ? _path.LastStopPosition() : _path.NextStopPosition());
        Engine::RectTransform& rect = W::RectOf(*mark);
        // Moved even while nothing is drawn, because the controller holds this same object as its
        // destination marker. Its pivot is its centre, so no half size is taken off, unlike the
        // team's marker in Follow.
        if (rect.AnchoredPosition() != at) rect.SetAnchoredPosition(at);
        const bool announced = _view != nullptr && _view->gameObject().ActiveSelf() && _view->Visible();
        // Without a visible situation view both values are 0, which clears the shape and draws
        // nothing. The exact comparison below only saves a redraw of the same picture.
        const float alpha = announced ? _view->MarkerAlpha() * _view->WholeAlpha() : 0.0f;
        const float scale = announced ? _view->MarkerScale() : 0.0f;
        if (alpha == shownMarkerAlpha && scale == shownMarkerScale) return;
        shownMarkerAlpha = alpha;
        shownMarkerScale = scale;
        if (Dialogs::UIShape* shape = destinationShape.Get()) {
            shape->Clear();
            if (alpha > 0.0f) {
                const Engine::Vector2 centre{DESTINATION_SIZE / 2, DESTINATION_SIZE / 2};
                shape->AddDisc(centre, 9.0f * scale, Palette::WithAlpha(Palette::WARNING, 0.45f * alpha), 20);
                shape->AddDisc(centre, 5.0f * scale, Palette::WithAlpha(Palette::WARNING, alpha), 16);
            }
        }
    }

    // The route's layer where the ground has slid it, and the marker where the ground moved it.
    void Follow(const ExpeditionGround& _ground) {
        const auto place = [](const Engine::ObjectHandle<Engine::GameObject>& _object, Engine::Vector2 _at) {
            Engine::GameObject* object = _object.Get();
            if (object == nullptr) return;
            Engine::RectTransform& rect = W::RectOf(*object);
            const Engine::Vector2 now = rect.AnchoredPosition();
            if (now.x != _at.x || now.y != _at.y) rect.SetAnchoredPosition(_at);
        };
        place(movableGround, _ground.MovableGroundPosition());
        // The point to follow is in route coordinates and is converted with the placement handed
        // over in DrawRoute. The marker is a child of the sliding layer, so it is carried along
        // when that layer moves.
        const Engine::Vector2 at = _ground.RouteToFrame(_ground.ItemToFollow());
        // The marker's pivot is its corner, so half its size is taken off to centre it: a point at
        // {300, 100} puts the marker at {288, 88}.
        place(marker, {at.x - MARKER_SIZE.x / 2.0f, at.y - MARKER_SIZE.y / 2.0f});
    }

    // Converts route coordinates to positions on the sliding layer. It is valid for the route last
    // given to DrawRoute, which sets both the offset and the scale.
    Engine::Vector2 ToMap(const Expedition::ExpeditionPathViz::Vec2& _point) const {
        return {routeOffset.x + _point.x * routeScale.x, routeOffset.y + _point.y * routeScale.y};
    }

    // Fits the route's bounding box to ROUTE_SPAN, each axis on its own, so proportions are not
    // kept. Example: x from 100 to 600 and y from 50 to 150 give scales of 2.0104 and 0.9996 and
    // offsets of -201.04 and -2.38; the point {100, 50} then lands at {0, 47.6} and {600, 150} at
    // {1005.2, 147.56}.
    void DrawRoute(const Expedition::ExpeditionPathViz& _path, ExpeditionGround* _ground) {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const auto& point : _path.Route()) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
        // The extents are held at 1 or more, so a route with no width or height does not divide by
        // zero. A level route then lies flat at ROUTE_BOTTOM.
        routeScale = {ROUTE_SPAN.x / std::max(1.0f, maxX - minX), ROUTE_SPAN.y / std::max(1.0f, maxY - minY)};
        routeOffset = {-minX * routeScale.x, ROUTE_BOTTOM - minY * routeScale.y};
        // The ground gets the same offset and scale that ToMap uses. If the two differed, the
        // marker would leave the drawn line.
        if (_ground != nullptr) _ground->SetRoutePlacement(routeOffset, routeScale);
        if (Dialogs::UIShape* shape = routeShape.Get()) {
            shape->Clear();
            // The route still to walk, faint over the ground; the walked part as dashes.
            std::vector<Engine::Vector2> line;
            line.reserve(_path.Route().size());
            for (const auto& point : _path.Route()) line.push_back(ToMap(point));
            // A dark bed under the line keeps it clear of the relief.
            shape->AddPolyline(line, 4.0f, Palette::WithAlpha(Palette::SPACE, 0.55f));
            shape->AddPolyline(line, 1.5f, Palette::WithAlpha(Palette::TEXT, 0.55f));
        }
        // Only cleared here. RefreshMap has already set the count to zero and calls AddDashes
        // next.
        if (Dialogs::UIShape* shape = dashShape.Get()) shape->Clear();
        if (Dialogs::UIShape* shape = stopShape.Get()) {
            shape->Clear();
            for (float stop : _path.StopsPercents()) {
                const Engine::Vector2 at = ToMap(_path.PointAt(stop));
                shape->AddDisc(at, 4.0f, Palette::WARNING, 12);
            }
        }
    }

    // Adds to the shape without clearing it, so the cost is that of the new dashes alone. The
    // count moves on even when the shape is gone, which ends the loop and leaves count and path
    // equal.
    void AddDashes(const Expedition::ExpeditionPathViz& _path) {
        Dialogs::UIShape* shape = dashShape.Get();
        for (; shownDashes < _path.Dashes().size(); ++shownDashes) {
            if (shape == nullptr) continue;
            const Engine::Vector2 centre = ToMap(_path.Dashes()[shownDashes].position);
            shape->AddRect({centre.x - 1.5f, centre.y - 1.5f}, {3, 3}, Palette::ACCENT);
        }
    }

    Stage shownStage = Stage::Hidden;
    const PlayerStatus::OfficerState* shownOfficer = nullptr;
    // Zero means that no current route is drawn. As a route has at least one point, the next one
    // then differs in size and is drawn.
    std::size_t shownRouteSize = 0;
    std::size_t shownDashes = 0;
    Expedition::ExpeditionPathViz::Vec2 shownRouteStart{0, 0};
    Engine::Vector2 routeOffset{0, 0}, routeScale{1, 1};
    // Neither value matches the 0 of a mark that is not announced, so the first pass gets through
    // the comparison.
    float shownMarkerAlpha = -1.0f, shownMarkerScale = -1.0f;
};

}  // namespace

// Can be called again for the same controller: a screen that already exists is left as it is. The
// panels are built hidden, and the view's Update shows them according to the game's state.
void BuildExpeditionScreen(Expedition::ExpeditionSceneController& _controller) {
    Engine::GameObject& host = _controller.gameObject();
    if (host.FindChild("ExpeditionScreen") != nullptr) return;
    Engine::GameObject& root = host.CreateChild("ExpeditionScreen");
    root.UseTransform<Engine::RectTransform>();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = 30;
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    root.AddComponent<Engine::GraphicRaycaster>();
    auto& view = root.AddComponent<ExpeditionScreenView>();
    view.controller = Engine::ObjectHandle<Expedition::ExpeditionSceneController>(_controller);
    // The click handlers below capture this handle and not a reference, so a click that comes
    // after the view is gone finds null and does nothing.
    Engine::ObjectHandle<ExpeditionScreenView> self(view);
    // At the bottom right, under the officer choice and beside the map.
    Widgets::ButtonHints& hints =
        Widgets::ButtonHints::Create(root, "ButtonHints", {1, 0}, {1, 0}, {520, 24}, {-20, 2});
    // Hidden to match the view's starting value of None, for which no hints are set.
    hints.gameObject().SetActive(false);
    view.hintRow = Engine::ObjectHandle<Widgets::ButtonHints>(hints);

    // The officer choice: a panel at the right, clear of the officers' figures.
    Engine::GameObject& choice = W::Placed(root, "OfficerChoice", {1, 0.5f}, {1, 0.5f}, {400, 456}, {-32, 0});
    Engine::GameObject& inside = W::PanelOn(choice);
    Engine::GameObject& planet = W::Placed(inside, "PlanetHologram", {0, 1}, {0, 1}, {96, 96}, {16, -16});
    auto& planetShape = planet.AddComponent<Dialogs::UIShape>();
    planetShape.AddDisc({48, 48}, 46, Palette::WithAlpha(Palette::ACCENT, 0.18f), 48);
    planetShape.AddDisc({48, 48}, 38, Palette::WithAlpha(Palette::ACCENT, 0.45f), 48);
    planetShape.AddDisc({58, 58}, 12, Palette::WithAlpha(Palette::TEXT, 0.25f), 24);
    planetShape.raycastTarget = false;
    view.planetName = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(inside, "PlanetName", {128, 24}, {256, 36}, W::BODY_SIZE + 4, Palette::TEXT));
    view.requirement = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(inside, "Requirement", {128, 64}, {256, 20}, W::SMALL_SIZE, Palette::SECONDARY));
    view.embark = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(inside, "Embark", {16, 128}, {368, 24}, W::BODY_SIZE, Palette::TEXT));
    view.warning = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(inside, "CommandoWarning", {16, 156}, {368, 40}, W::SMALL_SIZE, Palette::WARNING));
    view.status = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(inside, "Status", {16, 208}, {368, 64}, W::BODY_SIZE, Palette::TEXT));
    Engine::UIText* caption = nullptr;
    // Scan and start take the same rectangle, and RefreshChoice shows one of them by stage. The
    // caption pointer is reused from button to button, so each caption has to be attached before
    // the next button overwrites it.
    Engine::Button& scan = ScreenButton(inside, "Scan", {16, 300}, {176, 36}, "", &caption);
    Widgets::ActionCaption::Attach(*caption, i18n::t("velx.expedition.ui.button.scan"), "Action1");
    view.scanButton = Engine::ObjectHandle<Engine::GameObject>(scan.gameObject());
    view.clicks.push_back(scan.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get()) owner->ScanFromScreen();
    }));
    Engine::Button& start = ScreenButton(inside, "Start", {16, 300}, {176, 36}, "", &caption);
    Widgets::ActionCaption::Attach(*caption, i18n::t("velx.expedition.ui.button.start"), "Action1");
    view.startButton = Engine::ObjectHandle<Engine::GameObject>(start.gameObject());
    view.clicks.push_back(start.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get()) owner->StartFromScreen();
    }));
    Engine::Button& quit = ScreenButton(inside, "Quit", {208, 300}, {176, 36}, "", &caption);
    Widgets::ActionCaption::Attach(*caption, i18n::t("velx.expedition.ui.button.quit"), "Back");
    view.quitButton = Engine::ObjectHandle<Engine::GameObject>(quit.gameObject());
    view.clicks.push_back(quit.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get()) owner->QuitFromScreen();
    }));
    // The briefing and the extras are built on the officer screen itself. Without one the panel
    // keeps its labels and buttons, which RefreshChoice then leaves alone.
    if (Expedition::ExpeditionOfficerChoiceScreen* screen = _controller.officerChoicePanel.Get()) {
        BuildExpeditionBriefing(choice, planet, *screen);
        BuildExpeditionChoiceExtras(inside, *screen);
    }
    choice.SetActive(false);
    view.choicePanel = Engine::ObjectHandle<Engine::GameObject>(choice);

    // The expedition map: the ground seen from above, the route and the marker, and the speed.
    Engine::GameObject& map = W::Placed(root, "ExpeditionMap", {0.5f, 0}, {0.5f, 0}, MAP_SIZE, {0, 24});
    Engine::GameObject& ground = W::PanelOn(map);
    // The route is 1005.2 wide on a ground of 718, so what lies beyond the frame has to be
    // clipped.
    ground.AddComponent<Engine::RectMask2D>();
    // The planet's face under the route, then the route's sliding layer with the marker on it.
    Engine::GameObject& face = W::Fill(ground, "ExpeditionGround");
    auto& surface = face.AddComponent<Expedition::ExpeditionGroundSurface>();
    if (ExpeditionGround* planetGround = _controller.expeditionGround.Get()) {
        // The ground gets its frame and anchors before the first refresh, as it supplies the
        // positions that Follow applies to the layer and the marker.
        planetGround->frameSize = GROUND_SIZE;
        planetGround->anchorPositionInit = ANCHOR_INIT;
        planetGround->anchorPositionFinal = ANCHOR_FINAL;
        surface.ground = Engine::ObjectHandle<ExpeditionGround>(*planetGround);
    }
    if (Expedition::ExpeditionOfficerChoiceScreen* screen = _controller.officerChoicePanel.Get()) {
        // Comes before the hologram is read, so that the screen's widgets have been asked for by
        // then.
        screen->EnsureWidgets();
        surface.hologram = screen->expeditionCentralPOI;
    }
    Engine::GameObject& movable = W::Fill(ground, "MovableGround");
    view.movableGround = Engine::ObjectHandle<Engine::GameObject>(movable);
    Engine::GameObject& route = W::Fill(movable, "Route");
    auto& routeShape = route.AddComponent<Dialogs::UIShape>();
    routeShape.raycastTarget = false;
    view.routeShape = Engine::ObjectHandle<Dialogs::UIShape>(routeShape);
    // Dashes and stops have shapes of their own, apart from the route's line, so that a new dash
    // can be added without redrawing the rest. Both lie on the sliding layer and use ToMap's
    // coordinates.
    for (auto [name, shape] : {std::pair{"Dashes", &view.dashShape}, {"Stops", &view.stopShape}}) {
        auto& layer = W::Fill(movable, name).AddComponent<Dialogs::UIShape>();
        layer.raycastTarget = false;
        *shape = Engine::ObjectHandle<Dialogs::UIShape>(layer);
    }
    Engine::GameObject& marker = W::Placed(movable, "Marker", {0, 0}, {0, 0}, MARKER_SIZE);
    auto& markerShape = marker.AddComponent<Dialogs::UIShape>();
    markerShape.raycastTarget = false;
    markerShape.AddDisc({12, 12}, 9.0f, Palette::WithAlpha(Palette::ACCENT, 0.35f), 20);
    markerShape.AddDisc({12, 12}, 5.0f, Palette::TEXT, 14);
    view.marker = Engine::ObjectHandle<Engine::GameObject>(marker);
    // The pivot in the middle lets RefreshDestination place the mark by its centre, and the discs
    // are drawn around the centre of the same 24-unit square.
    Engine::GameObject& destination = W::Placed(movable, "DestinationMarker", {0, 0}, {0.5f, 0.5f},
                                                {DESTINATION_SIZE, DESTINATION_SIZE}, {0, 0});
    auto& destinationShape = destination.AddComponent<Dialogs::UIShape>();
    destinationShape.raycastTarget = false;
    // The mark swells and settles while it shows.
    destination.AddComponent<InfoPanels::SwingScale>();
    view.destinationShape = Engine::ObjectHandle<Dialogs::UIShape>(destinationShape);
    view.destinationMarker = Engine::ObjectHandle<Engine::GameObject>(destination);
    // The controller gets the same handle as the view, so both work with one object.
    _controller.destinationMarker = view.destinationMarker;
    Engine::UIText* speedCaption = nullptr;
    // Starts at 720 - 136 = 584 and ends at 704, 16 short of the map's width. Its caption is left
    // empty because the wording changes with the speed; RefreshMap writes it while the toggle is
    // shown.
    Engine::Button& speedToggle =
        ScreenButton(ground, "SpeedToggle", {MAP_SIZE.x - 136, 8}, {120, 28}, "", &speedCaption);
    view.speed = Engine::ObjectHandle<Engine::UIText>(*speedCaption);
    view.speedButton = Engine::ObjectHandle<Engine::GameObject>(speedToggle.gameObject());
    view.clicks.push_back(speedToggle.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get(); owner != nullptr && owner->controller.Get() != nullptr)
            owner->controller.Get()->OnToggleSpeedFromInput();
    }));
    view.situation = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(ground, "Situation", {16, 8}, {300, 22}, W::SMALL_SIZE, Palette::SECONDARY));
    // Is given the map panel and not the clipped ground inside it.
    BuildExpeditionRailroad(map, _controller);
    map.SetActive(false);
    view.mapPanel = Engine::ObjectHandle<Engine::GameObject>(map);

    // The transmission module: the team's message, continue and retreat, then the retreat choices;
    // it ends above the map's panel.
    Engine::GameObject& module = W::Placed(root, "TransmissionModule", {1, 0.5f}, {1, 0.5f},
                                           {440, 308 + STRIP_HEIGHT}, {-32, 66 + STRIP_HEIGHT / 2.0f});
    Engine::GameObject& window = W::PanelOn(module);
    // The signal strip across the top: quality, wave and lamp, each lit in turn as the module opens.
    const auto signalPicture = [&window](const char* _name, std::string_view _icon, Engine::Color _color) {
        Engine::GameObject& picture = W::Placed(window, _name, {0, 1}, {0, 1}, {24, 24}, {16, -12});
        Widgets::IconImage::On(picture, _icon, _color).raycastTarget = false;
        picture.SetActive(false);
        return Engine::ObjectHandle<Engine::GameObject>(picture);
    };
    view.okSignal = signalPicture("OkSignal", "icons/signal-ok", Palette::ALLIED);
    view.interferenceSignal =
        signalPicture("InterferenceSignal", "icons/signal-interference", Palette::WARNING);
    view.searchingSignal = signalPicture("SearchingSignal", "icons/signal-searching", Palette::SECONDARY);
    // The strip is laid out in a width of 440: picture from 16 to 40, wave from 52 to 380, lamp
    // from 400 to 424. A wider wave would run into the lamp.
    Engine::GameObject& waveObject = W::Placed(window, "AudioWave", {0, 1}, {0, 1}, WAVE_SIZE, {52, -12});
    auto& waveShape = waveObject.AddComponent<Dialogs::UIShape>();
    waveShape.raycastTarget = false;
    view.audioWave = Engine::ObjectHandle<Dialogs::UIShape>(waveShape);
    Engine::GameObject& lampObject =
        W::Placed(window, "SignalIndicator", {0, 1}, {0, 1}, {24, 24}, {400, -12});
    auto& lampShape = lampObject.AddComponent<Dialogs::UIShape>();
    lampShape.raycastTarget = false;
    view.signalIndicator = Engine::ObjectHandle<Dialogs::UIShape>(lampShape);
    Engine::GameObject& rule = W::Placed(window, "SignalRule", {0, 1}, {0, 1}, {408, 1}, {16, -44});
    W::Image(rule, Palette::BORDER);
    // The message and the other parts below the strip add STRIP_HEIGHT to their distance from the
    // top, so a change of the strip's height moves them together.
    view.moduleText = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(window, "Message", {16, 16 + STRIP_HEIGHT}, {408, 72}, W::BODY_SIZE, Palette::TEXT));
    view.retreatNumber = Engine::ObjectHandle<Engine::UIText>(ScreenLabel(
        window, "RetreatNumber", {360, 92 + STRIP_HEIGHT}, {64, 20}, W::SMALL_SIZE, Palette::SECONDARY));
    Engine::Button& keepOn =
        ScreenButton(window, "Continue", {16, 124 + STRIP_HEIGHT}, {196, 36}, "", &caption);
    Widgets::ActionCaption::Attach(*caption, i18n::t("velx.expedition.transmissionModule.continue"),
                                   "Validate");
    view.continueButton = Engine::ObjectHandle<Engine::GameObject>(keepOn.gameObject());
    view.clicks.push_back(keepOn.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get(); owner != nullptr && owner->Module() != nullptr)
            owner->Module()->ContinueButtonClick();
    }));
    Engine::Button& retreat =
        ScreenButton(window, "Retreat", {228, 124 + STRIP_HEIGHT}, {196, 36}, "", &caption);
    Widgets::ActionCaption::Attach(*caption, i18n::t("velx.expedition.transmissionModule.retreat"),
                                   "Action1");
    view.retreatButton = Engine::ObjectHandle<Engine::GameObject>(retreat.gameObject());
    view.clicks.push_back(retreat.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get(); owner != nullptr && owner->Module() != nullptr)
            owner->Module()->RetreatButtonClick();
    }));
    // Begins 136 below the window's top, over the place of continue and retreat at 156, which
    // RefreshModule hides meanwhile. Its own box reaches past the window, but its last button ends
    // at 136 + 164 + 32 = 332, inside the height of 340.
    Engine::GameObject& choiceHolder =
        W::Placed(window, "RetreatChoices", {0, 1}, {0, 1}, {440, 240}, {0, -104 - STRIP_HEIGHT});
    Engine::UIText* injuredCaption = nullptr;
    Engine::Button& injured =
        ScreenButton(choiceHolder, "WithoutInjured", {16, 8}, {408, 32}, "", &injuredCaption);
    // This caption and the one for the loot are kept as handles because their wording comes from
    // the module. Continue, retreat and cancel have fixed texts and get them attached once.
    view.withoutInjured = Engine::ObjectHandle<Engine::UIText>(*injuredCaption);
    view.clicks.push_back(injured.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get(); owner != nullptr && owner->Module() != nullptr)
            owner->Module()->OnRetreatWithoutInjuredClicked();
    }));
    // The colour given here is a starting value; RefreshModule sets it by the costs as soon as the
    // choices show. The same holds for the loot's details, while the saved line keeps its colour.
    view.withoutInjuredDead = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(choiceHolder, "Dead", {16, 44}, {408, 20}, W::SMALL_SIZE, NEGATIVE));
    Engine::UIText& savedText =
        ScreenLabel(choiceHolder, "Saved", {16, 66}, {408, 20}, W::SMALL_SIZE, POSITIVE);
    // One label under two handles: this one for its text, the next for showing or hiding the line.
    view.withoutInjuredSaved = Engine::ObjectHandle<Engine::UIText>(savedText);
    view.savedLine = Engine::ObjectHandle<Engine::GameObject>(savedText.gameObject());
    Engine::UIText* scrapCaption = nullptr;
    Engine::Button& loot = ScreenButton(choiceHolder, "WithoutScrap", {16, 96}, {408, 32}, "", &scrapCaption);
    view.withoutScrap = Engine::ObjectHandle<Engine::UIText>(*scrapCaption);
    view.clicks.push_back(loot.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get(); owner != nullptr && owner->Module() != nullptr)
            owner->Module()->OnRetreatWithoutScrapClicked();
    }));
    view.withoutScrapDetails = Engine::ObjectHandle<Engine::UIText>(
        ScreenLabel(choiceHolder, "LootDetails", {16, 132}, {408, 20}, W::SMALL_SIZE, POSITIVE));
    Engine::Button& cancel = ScreenButton(choiceHolder, "Cancel", {16, 164}, {196, 32}, "", &caption);
    Widgets::ActionCaption::Attach(*caption, i18n::t("velx.expedition.transmissionModule.cancel"), "Back");
    view.clicks.push_back(cancel.onClick.Subscribe([self] {
        if (ExpeditionScreenView* owner = self.Get(); owner != nullptr && owner->Module() != nullptr)
            owner->Module()->OnRetreatCanceled();
    }));
    choiceHolder.SetActive(false);
    view.choices = Engine::ObjectHandle<Engine::GameObject>(choiceHolder);
    module.SetActive(false);
    view.modulePanel = Engine::ObjectHandle<Engine::GameObject>(module);

    // Built on the root and not inside the map panel, so hiding that panel does not by itself hide
    // what is created here.
    BuildExpeditionSituationScreen(_controller, root);
}

}  // namespace Velmora::CommandCenter
