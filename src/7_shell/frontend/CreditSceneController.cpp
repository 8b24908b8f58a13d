/*
 * Lays out the credits as one tall column, slides it upwards behind a mask and leaves when it has
 * run through. Read supplies the timings and blocks, Awake builds the canvas from them, Start sets
 * the moment scrolling begins, and Update then either scrolls or counts down to the exit. The
 * position is a fraction from 1 to 0 that ApplyPosition turns into an offset. A key press leaves
 * through QuitCutscene, while the skip button and the countdown leave through QuitCredits; both
 * routes share the leaving flag, so the first one wins.
 */
#include "7_shell/frontend/CreditSceneController.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/InputManager.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/FocusFrame.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>
#include <cmath>

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;
constexpr float kTitleHeight = 40.0f;
constexpr float kLineHeight = 26.0f;
constexpr float kBlockGap = 48.0f;
}  // namespace

// Copies the settings and blocks only. Handles, subscriptions and scroll progress start fresh, so
// Build in the copy finds creditsContent empty and makes its own canvas, and no handler bound to
// the source object is carried over.
CreditSceneController::CreditSceneController(const CreditSceneController& _other)
    : ComponentOf(_other),
      secondsBeforeScroll(_other.secondsBeforeScroll),
      secondsBeforeQuitting(_other.secondsBeforeQuitting),
      defaultScrollSpeed(_other.defaultScrollSpeed),
      fastScrollRatio(_other.fastScrollRatio),
      blocks(_other.blocks) {}

void CreditSceneController::Read(Engine::FieldReader& _fields) {
    _fields.Read("secondsBeforeScroll", secondsBeforeScroll);
    _fields.Read("secondsBeforeQuitting", secondsBeforeQuitting);
    _fields.Read("defaultScrollSpeed", defaultScrollSpeed);
    // An out-of-range ratio is reported and still used after clamping: 12 becomes 10, and 0.5
    // becomes 1, so holding fast-forward can't slow the list down.
    if (_fields.Read("fastScrollRatio", fastScrollRatio) &&
        (fastScrollRatio < 1.0f || fastScrollRatio > 10.0f)) {
        _fields.Report("fastScrollRatio must lie between 1 and 10");
        fastScrollRatio = std::clamp(fastScrollRatio, 1.0f, 10.0f);
    }
    const Engine::Json* list = _fields.Raw("blocks");
    if (list == nullptr) return;
    if (!list->is_array()) {
        _fields.Report("blocks: a list of {title, lines} is expected");
        return;
    }
    for (const Engine::Json& entry : *list) {
        // A block without a title text is reported and dropped while the rest are still read.
        // Lines are optional, and entries in them that aren't strings are passed over without a
        // report.
        if (!entry.is_object() || !entry.contains("title") || !entry["title"].is_string()) {
            _fields.Report("blocks: each block needs a \"title\" text");
            continue;
        }
        CreditBlock block;
        block.title = entry["title"].get<std::string>();
        if (entry.contains("lines") && entry["lines"].is_array()) {
            for (const Engine::Json& line : entry["lines"]) {
                if (line.is_string()) block.lines.push_back(line.get<std::string>());
            }
        }
        blocks.push_back(std::move(block));
    }
}

void CreditSceneController::Build() {
    // The content handle doubles as the "already built" mark, so a second call adds no second
    // canvas.
    if (creditsContent.Get() != nullptr) return;
    Engine::GameObject& canvas = B::SpaceCanvas(gameObject(), 80);
    Engine::GameObject& view = B::Fill(canvas, "View");
    view.AddComponent<Engine::RectMask2D>();
    // The content hangs from the view's top edge.
    Engine::GameObject& content = view.CreateChild("Content");
    auto& rect = content.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    creditsContent = &content;
    // Starting half a view below the content's top puts the first block's upper edge at mid-screen
    // when the position is 1. With a view height of 720 and a first block of three lines, y starts
    // at -360, the height is 40 + 3 * 26 = 118, the block's centre lies at -419, and the next
    // block starts at -360 - 118 - 48 = -526.
    float y = -viewHeight / 2.0f;
    for (const CreditBlock& block : blocks) {
        const float height = kTitleHeight + static_cast<float>(block.lines.size()) * kLineHeight;
        Engine::GameObject& object = content.CreateChild("Block");
        auto& blockRect = object.UseTransform<Engine::RectTransform>();
        blockRect.SetAnchorMin({0.5f, 1.0f});
        blockRect.SetAnchorMax({0.5f, 1.0f});
        blockRect.SetPivot({0.5f, 0.5f});
        blockRect.SetSizeDelta({900.0f, height});
        blockRect.SetAnchoredPosition({0.0f, y - height / 2.0f});
        B::CentredText(object, "Title", {900, kTitleHeight}, {0, height / 2.0f - kTitleHeight / 2.0f},
                       B::TITLE_SIZE * 0.75f, Palette::TEXT)
            .SetText(i18n::t(block.title));
        // Lines are placed from the block's centre, because its pivot is in the middle. For a
        // height of 118 the title's centre is at 39 and the three lines are at 6, -20 and -46, the
        // last ending exactly on the lower edge at -59.
        float lineY = height / 2.0f - kTitleHeight - kLineHeight / 2.0f;
        for (const std::string& line : block.lines) {
            B::CentredText(object, "Line", {900, kLineHeight}, {0, lineY}, B::BODY_SIZE, Palette::SECONDARY)
                .SetText(line);
            lineY -= kLineHeight;
        }
        y -= height + kBlockGap;
    }
    // Half a view is added below the last block as well, so at full travel the end of the list,
    // including its trailing gap, reaches mid-screen. For the single 118-high block this gives 526
    // + 360 = 886; with no blocks it gives 720, which leaves nothing to travel.
    contentHeight = -y + viewHeight / 2.0f;
    rect.SetSizeDelta({900.0f, contentHeight});
    UI::GenericButton& fast = B::TextButton(canvas, "FastForward", {180, 36}, {520, -320},
                                            i18n::t("velx.credits.fastForward"), B::SMALL_SIZE);
    fastForwardbutton = &fast;
    UI::GenericButton& skip =
        B::TextButton(canvas, "Skip", {180, 36}, {-520, -320}, i18n::t("velx.credits.skip"), B::SMALL_SIZE);
    subscriptions.push_back(skip.onClick.Subscribe([this] { OnSkipCreditsClicked(); }));
    // The validation skips whatever holds the focus: with the keys or the pad the skip button is
    // framed as focused, and the rows above it, left of the rolling names, say what acts here.
    Engine::GameObject& focus = Widgets::FocusFrame::Create(skip.gameObject(), "FocusFrame", {180, 36});
    // Hidden at first; Update shows it when the active input device navigates.
    focus.SetActive(false);
    skipFocus = &focus;
    Widgets::ButtonHints::Create(canvas, "ButtonHints", {0.5f, 0.5f}, {0, 1}, {170, 48}, {-610, -240})
        .SetHints({{"Validate", "velx.hints.skip"}, {"RightShoulder2", "velx.credits.fastForward"}});
}

void CreditSceneController::Awake() {
    // Build must come first: it sets the fast-forward handle that is subscribed to below.
    Build();
    GameState::SetCurrentScene(SceneName::Credits, true);
    if (UI::GenericButton* fast = fastForwardbutton.Get())
        subscriptions.push_back(
            fast->onPointerDown.Subscribe([this](bool _held) { OnFastForwardStatusChangedCb(_held); }));
    // When the credits are reached at the end of the game, the run is closed before the save is
    // scheduled.
    if (GameState::IsEndGame()) {
        GameState::EndRun(RunState::GameOverType::victory);
        GameState::ScheduleSave();
    }
}

void CreditSceneController::Start() {
    timeForScroll = Engine::Time::TimeSinceStart() + secondsBeforeScroll;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::CreditSceneStarted);
    verticalPosition = 1.0f;
    ApplyPosition();
}

// Position 1 gives offset 0 and position 0 gives the full travel, which moves the content up
// because it hangs from the view's top edge. A content height of 886 in a view of 720 travels 166,
// so position 0.5 puts it at 83.
void CreditSceneController::ApplyPosition() {
    Engine::GameObject* content = creditsContent.Get();
    auto* rect = content != nullptr ? dynamic_cast<Engine::RectTransform*>(&content->transform()) : nullptr;
    if (rect == nullptr) return;
    const float travel = std::max(0.0f, contentHeight - viewHeight);
    rect->SetAnchoredPosition({0.0f, (1.0f - verticalPosition) * travel});
}

void CreditSceneController::Update() {
    const double now = Engine::Time::TimeSinceStart();
    // Once the end is reached scrolling stops for good. QuitCredits is then called on each frame
    // past the deadline, and its leaving check keeps the restart event from being raised twice.
    if (readyForExit) {
        if (now > timeForExit) QuitCredits();
    } else if (now > timeForScroll) {
        ScrollCredits(Engine::Input::GetMouseButton(2) || fastForwardButtonClicked ||
                      UI::InputManager::Held("RightShoulder2"));
    }
    if (Engine::GameObject* focus = skipFocus.Get()) {
        const bool shown = UI::ActiveInputDevice::Navigating();
        // The state is compared first, so SetActive is called only when it changes.
        if (focus->ActiveSelf() != shown) focus->SetActive(shown);
    }
    // The menu and validate actions leave, and so does the cancel one (Escape, the pad's B); a
    // second press while the way out plays changes nothing.
    if (!leaving && (UI::InputManager::Pressed(UI::InputManager::ACTION_DISPLAY_MENU) ||
                     UI::InputManager::Pressed(UI::InputManager::ACTION_VALIDATE) ||
                     UI::InputManager::Pressed(UI::InputManager::ACTION_CANCEL))) {
        // Setting the flag here also blocks QuitCredits, so neither the countdown nor the skip
        // button can start a second exit.
        leaving = true;
        Root::RootScene::QuitCutscene(false);
    }
}

// Each step is a fraction of the whole travel, so the duration doesn't depend on the list's
// length. At speed 40 the position falls by 40 * 0.001 = 0.04 per second, 25 seconds in all; a
// fast ratio of 5 makes that 0.2 per second, or 5 seconds. Blocks are lit before the move, from
// the position of the previous step.
void CreditSceneController::ScrollCredits(bool _fast) {
    EmphaseVisibleElements();
    const float step =
        Engine::Time::DeltaTime() * (_fast ? fastScrollRatio : 1.0f) * defaultScrollSpeed * CORRECTION_RATIO;
    const float next = std::clamp(verticalPosition - step, 0.0f, 1.0f);
    if (next > 0.0f) {
        verticalPosition = next;
        ApplyPosition();
        return;
    }
    // The step that would reach 0 isn't applied: the content stays where the previous step left it
    // and the exit countdown starts.
    readyForExit = true;
    timeForExit = Engine::Time::TimeSinceStart() + secondsBeforeQuitting;
}

void CreditSceneController::EmphaseVisibleElements() {
    // The elements are gathered on the first call and then reused. Ones already attached under
    // this object take precedence; only if there are none does each child of the content get one.
    if (activableElements.empty()) {
        std::vector<CreditActivableElement*> found;
        gameObject().GetComponentsInChildren(found, true);
        for (CreditActivableElement* element : found) activableElements.emplace_back(element);
        // Every block of the list lights up as it passes.
        if (activableElements.empty() && creditsContent.Get() != nullptr) {
            Engine::GameObject* content = creditsContent.Get();
            for (std::size_t i = 0; i < content->ChildCount(); ++i)
                activableElements.emplace_back(&content->GetChild(i)->AddComponent<CreditActivableElement>());
        }
    }
    const int half = static_cast<int>(std::floor(static_cast<float>(Engine::Device::ScreenHeight()) / 2.0f));
    Engine::GameObject* content = creditsContent.Get();
    auto* contentRect =
        content != nullptr ? dynamic_cast<Engine::RectTransform*>(&content->transform()) : nullptr;
    const float contentY = contentRect != nullptr ? contentRect->AnchoredPosition().y : 0.0f;
    for (const auto& handle : activableElements) {
        CreditActivableElement* element = handle.Get();
        auto* rect = element != nullptr
                         ? dynamic_cast<Engine::RectTransform*>(&element->gameObject().transform())
                         : nullptr;
        if (rect == nullptr) continue;
        // The pivot is in the block's middle, so subtracting half the height gives its lower edge,
        // here measured from the middle of the view. On a screen 720 high, with the content at 0
        // and a 118-high block at -419, this is 360 - 419 - 59 = -118. That is within 180, half of
        // the half height, so the block is lit.
        const float offset =
            contentY + static_cast<float>(half) + rect->AnchoredPosition().y - rect->SizeDelta().y / 2.0f;
        if (std::abs(offset) < static_cast<float>(half) / 2.0f) {
            element->TryActivate();
        } else {
            element->TryDeActivate();
        }
    }
}

void CreditSceneController::QuitCredits() {
    // In confined mode this returns before touching leaving, so the flag stays free for a key
    // press.
    if (Root::RootScene::GameInConfinedMode() || leaving) return;
    leaving = true;
    // The strategy is set before the event, so it is already in place when the restart is
    // triggered.
    GameState::SetReloadingStrategy(ReloadingStrategy::ReturnToMenu);
    Root::RootScene::TriggerEvent("restart");
}

void CreditSceneController::OnDestroy() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::CreditSceneEnded);
    // The handlers capture this object, so they are dropped along with it.
    subscriptions.clear();
}

void CreditSceneController::Register() {
    Engine::ComponentRegistry::Register<CreditSceneController>("CreditSceneController");
}

}  // namespace Velmora::FrontEnd
