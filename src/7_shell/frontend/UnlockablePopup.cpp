/*
 * Announces an unlocked officer, battleship, chapter or skin in a single window that is refilled
 * each time. An item from the model passed to ListenTo reaches OnItemUnlocked, which picks the
 * kind from its key, has Init fill and size the window, and calls Show. Show and Hide share
 * apparitionSequence, and the object stays inactive between announcements. Awake must run before
 * Init, because Build makes the parts that Init fills. There is no queue: an unlock that comes
 * while the window is up replaces its content.
 */
#include "7_shell/frontend/UnlockablePopup.h"

#include "7_shell/frontend/BattleshipPicture.h"
#include "7_shell/frontend/UITweens.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {

// The picture of what was unlocked: its size, its usual height in the window, and the least room
// left between it and the line under it.
constexpr Engine::Vector2 PICTURE_SIZE{160.0f, 120.0f};
// A battleship's picture is its top view, long and low.
constexpr Engine::Vector2 BATTLESHIP_PICTURE_SIZE{400.0f, 140.0f};
// Given for a window without the hint strip; SetWindow adds half the strip, which makes it 25.
constexpr float PICTURE_Y = 10.0f;
// The officer's figure in its picture: a little under half its size on the bridge.
constexpr float OFFICER_FIGURE_SCALE = 0.45f;
constexpr float PICTURE_GAP = 8.0f;
// The height of the line under the picture.
constexpr float LINE_HEIGHT = 64.0f;
// The strip along the window's bottom, under its OK, that holds the hint row.
constexpr float HINTS_STRIP = 30.0f;
// Above every screen's keys and the game menu's, under the question panel's.
constexpr int INPUT_PRIORITY = 900;

using B = Widgets::WidgetKit;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// Holds a handle and not a bare pointer, so a popup that is gone reads as null.
Engine::ObjectHandle<UnlockablePopup>& RegisteredInstance() {
    static Engine::ObjectHandle<UnlockablePopup> instance;
    return instance;
}

// Cuts the first occurrence of the prefix: "officer-7" without "officer-" gives "7". A key that
// lacks the prefix comes back unchanged.
std::string Without(const std::string& _key, std::string_view _prefix) {
    std::string id = _key;
    if (const std::size_t at = id.find(_prefix); at != std::string::npos) id.erase(at, _prefix.size());
    return id;
}

}  // namespace

// The sequence is advanced by the tweens and not by the popup, so it has to be stopped when the
// popup goes.
UnlockablePopup::~UnlockablePopup() {
    apparitionSequence.Kill();
}

void UnlockablePopup::Read(Engine::FieldReader& _fields) {
    _fields.Read("finalPosition", finalPosition);
}

// The handle set in Awake finds the popup even while it is inactive, which is its usual state. The
// scene search is only a fallback; its result isn't stored, and null is returned after the assert
// when it finds nothing.
UnlockablePopup* UnlockablePopup::Instance() {
    if (UnlockablePopup* popup = RegisteredInstance().Get()) return popup;
    UnlockablePopup* found = Engine::SceneManager::FindFirstActive<UnlockablePopup>();
    if (found == nullptr) Engine::PlatformLog::Assert("Where is this unlockable popup", "UnlockablePopup");
    return found;
}

// Unlike Instance it neither searches nor asserts, so it can be asked when no popup exists. It
// stays true during the closing fade.
bool UnlockablePopup::IsUp() {
    const UnlockablePopup* popup = RegisteredInstance().Get();
    return popup != nullptr && popup->IsShown();
}

// Many of the positions given here are placeholders: SetWindow places the texts, the pictures and
// the button for each announcement.
void UnlockablePopup::Build() {
    if (popupCanvas.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    popupCanvas = &root.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& window = B::Panel(root, "Window", {640, 440});
    unlockWindow = &window;
    messageUnlockWindowText =
        &B::CentredText(window, "Message", {600, 28}, {0, 0}, B::SMALL_SIZE, Palette::SECONDARY);
    unlockWindowText =
        &B::CentredText(window, "Line", {600, LINE_HEIGHT}, {0, 0}, B::BODY_SIZE, Palette::TEXT);
    // Makes one framed holder for each kind of unlock. Init later empties and hides all of them
    // and shows the one it needs.
    auto picture = [&](const char* _name, Engine::Vector2 _size = PICTURE_SIZE) {
        Engine::GameObject& holder = B::Centred(window, _name, _size, {0, PICTURE_Y});
        holder.AddComponent<Engine::UIImage>().color = Palette::BORDER;
        return Engine::ObjectHandle<Engine::GameObject>(&holder);
    };
    battleshipImageContainer = picture("Battleship", BATTLESHIP_PICTURE_SIZE);
    officerImageContainer = picture("Officer");
    chapterImageContainer = picture("Chapter");
    skinImageContainer = picture("Skin");
    // SetWindow finds this button and the hint row by their names, "Close" and "ButtonHints", so a
    // renamed one would no longer follow the window's size.
    UI::GenericButton& close =
        B::TextButton(window, "Close", {160, 36}, {0, 0}, i18n::t("global.buttons.ok.label"));
    closeClick = close.onClick.Subscribe([this] { Hide(); });
    // Under the OK: the key or the pad button that takes it.
    Widgets::ButtonHints::Create(window, "ButtonHints", {0.5f, 0.5f}, {0.5f, 0.0f}, {200, 24}, {0, -214})
        .SetHints({{"Validate", "velx.hints.continue"}});
    // The keys and the pad answer the popup alone while it is up: its context is pushed when the
    // popup shows and leaves the stack when it has hidden.
    auto& context = root.AddComponent<UI::InputContext>();
    context.priority = INPUT_PRIORITY;
    context.rememberSelection = false;
    context.firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&close.gameObject());
    // Cancel and validate both press the OK, since closing is the only answer the popup takes.
    context.cancelButton = Engine::ObjectHandle<Engine::Button>(&close);
    context.validateButton = Engine::ObjectHandle<Engine::Button>(&close);
}

void UnlockablePopup::Awake() {
    Build();
    // Registered after Build, so whoever gets the popup from here finds its parts in place.
    RegisteredInstance() = this;
    Root::RootScene::SetUnlockPopup(this);
}

// Puts the popup in its resting state: transparent, deaf to input and inactive. Show undoes each
// of these.
void UnlockablePopup::Start() {
    if (Engine::CanvasGroup* canvas = popupCanvas.Get()) {
        canvas->blocksRaycasts = false;
        canvas->interactable = false;
        canvas->alpha = 0.0f;
    }
    gameObject().SetActive(false);
}

// Compares the current main scene with the one Show stored. The object stays active until the
// closing fade ends, so without the hiding flag the fade would start anew at every update.
void UnlockablePopup::Update() {
    // An announcement never follows the player to another screen.
    if (!hiding && GameState::MainScene() != shownOver) Hide();
}

void UnlockablePopup::OnDestroy() {
    apparitionSequence.Kill();
    unlockSubscription = Engine::Subscription();
    // Cleared only if it still points here, so that a newer popup which has registered itself
    // stays registered.
    if (RegisteredInstance().Get() == this) RegisteredInstance() = Engine::ObjectHandle<UnlockablePopup>();
    Root::RootScene::SetUnlockPopup(nullptr);
}

// Tests the key in a fixed order and the first word found wins: a key holding both "officer" and
// "skin" counts as an officer. "battleship-3" passes "3" to Init as the id. The content is set
// before Show, so the window appears already filled.
void UnlockablePopup::OnItemUnlocked(const PlayerStatus::UnlockItem& _unlockItem) {
    const std::string& key = _unlockItem.unlockKey;
    if (key.find("officer") != std::string::npos) {
        Init(Without(key, "officer-"), UnlockableType::officer);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Unlock_New_Officer);
    } else if (key.find("battleship") != std::string::npos) {
        Init(Without(key, "battleship-"), UnlockableType::battleship);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Unlock_New_Battleship);
    } else if (key.find("chapter") != std::string::npos) {
        // The key stays whole here, because the chapter case in Init doesn't use the id.
        Init(key, UnlockableType::chapter);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Unlock_New_Battleship);
    } else if (key.find("skin") != std::string::npos) {
        Init(Without(key, "skin-"), UnlockableType::skin);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Unlock_New_Officer);
    } else {
        // Nothing to announce: showing now would repeat the previous unlock.
        Engine::PlatformLog::Assert("Don't know this unlockKey " + key, "UnlockablePopup");
        return;
    }
    Show();
}

void UnlockablePopup::ListenTo(PlayerStatus::UnlocksModel& _unlocks) {
    // The subscription captures a handle, so an unlock that arrives after the popup is gone is
    // ignored. Assigning unlockSubscription replaces the earlier one: the popup listens to one
    // model at a time.
    Engine::ObjectHandle<UnlockablePopup> self(this);
    unlockSubscription = _unlocks.OnUnlocked().Subscribe([self](const PlayerStatus::UnlockItem& _item) {
        if (UnlockablePopup* popup = self.Get()) popup->OnItemUnlocked(_item);
    });
}

// Places everything from the window's centre, with y growing upward. A size of 640 by 440 becomes
// 470 high: top is 235, and bottom, the upper edge of the hint strip, is -205. The message then
// stands at 207, the line at -101 and the button at -171.
void UnlockablePopup::SetWindow(Engine::Vector2 _size, float _y) {
    Engine::RectTransform* rect = UITweens::Rect(unlockWindow.Get());
    if (rect == nullptr) return;
    // The window grows by the hint row's strip at its bottom; what stands above keeps its place
    // from the strip up.
    rect->SetSizeDelta({_size.x, _size.y + HINTS_STRIP});
    rect->SetAnchoredPosition({finalPosition.x, _y});
    // The texts and the button keep to the window's size.
    const float top = (_size.y + HINTS_STRIP) / 2.0f;
    const float bottom = -top + HINTS_STRIP;
    UITweens::SetY(UITweens::Rect(messageUnlockWindowText.Get()), top - 28.0f);
    const float lineY = bottom + 104.0f;
    UITweens::SetY(UITweens::Rect(unlockWindowText.Get()), lineY);
    // The picture stands above the line: in the narrow windows its usual place would cover it.
    const float lineTop = lineY + LINE_HEIGHT / 2.0f;
    // The higher of two places is taken: the usual 25, or just clear of the line. In the 640 by
    // 440 window the line's top is -69, so the battleship picture, 140 high, needs only 9 and
    // stays at 25. In a 220 by 320 window the line's top is -9, so a picture 120 high goes up to
    // 59.
    for (auto* holder :
         {&battleshipImageContainer, &officerImageContainer, &chapterImageContainer, &skinImageContainer}) {
        Engine::RectTransform* picture = UITweens::Rect(holder->Get());
        if (picture == nullptr) continue;
        const float height = picture->SizeDelta().y;
        UITweens::SetY(picture,
                       std::max(PICTURE_Y + HINTS_STRIP / 2.0f, lineTop + PICTURE_GAP + height / 2.0f));
    }
    if (Engine::UIText* line = unlockWindowText.Get())
        UITweens::Rect(line)->SetSizeDelta({_size.x - 24.0f, LINE_HEIGHT});
    if (Engine::UIText* message = messageUnlockWindowText.Get())
        UITweens::Rect(message)->SetSizeDelta({_size.x - 24.0f, 40.0f});
    if (Engine::GameObject* window = unlockWindow.Get()) {
        if (Engine::GameObject* close = window->FindChild("Close"))
            UITweens::SetY(UITweens::Rect(close), bottom + 34.0f);
        if (Engine::GameObject* hints = window->FindChild("ButtonHints"))
            UITweens::SetY(UITweens::Rect(hints), -top + 6.0f);
    }
}

// Returns false when there is no template or no figure could be made, and the caller then shows a
// question mark. The templates are resolved first, because the check below reads the prefab they
// provide.
bool UnlockablePopup::ShowOfficerFigure(Engine::GameObject& _holder,
                                        const Fight::OfficerDefinition& _officer) {
    _officer.ResolveFigureTemplates();
    if (_officer.OfficerSkeletonCanvasPrefab().Get() == nullptr) return false;
    CommandCenter::CharacterBehaviour* figure = _officer.InstantiateInCanvas(_holder.transform());
    if (figure == nullptr) return false;
    figure->transform().SetLocalScale({OFFICER_FIGURE_SCALE, OFFICER_FIGURE_SCALE, 1.0f});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&figure->transform())) {
        // Anchors and pivot at the bottom centre make the figure stand on the picture's lower
        // edge, 4 units up, whatever its height.
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 4.0f});
    }
    // A still: its animations stand at their first pose.
    figure->Init(true);
    std::vector<Engine::SkeletalAnimation*> animations;
    figure->gameObject().GetComponentsInChildren<Engine::SkeletalAnimation>(animations, true);
    for (Engine::SkeletalAnimation* animation : animations) animation->SetTimeScale(0.0f);
    std::vector<Engine::Graphic*> graphics;
    figure->gameObject().GetComponentsInChildren(graphics, true);
    // The figure is only a picture, so none of its graphics may catch the pointer.
    for (Engine::Graphic* graphic : graphics) graphic->raycastTarget = false;
    return true;
}

// Fills the window for one unlock and leaves showing it to Show. The previous content is cleared
// first, then the case sets the size, the texts and the holder to show, and the code after the
// switch applies them.
void UnlockablePopup::Init(const std::string& _unlockedId, UnlockableType _unlockableType) {
    SetWindow({640, 440}, -100.0f);
    for (auto* holder :
         {&battleshipImageContainer, &officerImageContainer, &chapterImageContainer, &skinImageContainer}) {
        if (Engine::GameObject* h = holder->Get()) {
            // Goes from the last child to the first, so removing one doesn't shift those still to
            // be visited.
            for (std::size_t i = h->ChildCount(); i > 0; --i)
                Engine::EngineObject::Destroy(*h->GetChild(i - 1));
            h->SetActive(false);
        }
    }
    const Definitions* definitions = GameConfig::Definitions();
    std::string message;
    std::string line;
    std::string glyph;
    Engine::GameObject* shown = nullptr;
    switch (_unlockableType) {
        case UnlockableType::battleship: {
            message = "velx.unlock.battleship.available";
            SetWindow({640, 440}, -100.0f);
            line = i18n::t("velx.unlockable.battleship.unlocked") + "\n<color=#0FF>" +
                   i18n::t("velx.battleship.class." + _unlockedId) + "</color>";
            // The ship is drawn into 376 by 116, the holder's 400 by 140 less 24 each way, which
            // leaves the frame visible around it.
            shown = battleshipImageContainer.Get();
            // The picture is the ship's likeness; the content check keeps every unlockable ship
            // pictured, so the question mark only shows a broken pack.
            if (shown == nullptr ||
                !BattleshipPicture::Draw(*shown, _unlockedId,
                                         BATTLESHIP_PICTURE_SIZE - Engine::Vector2{24.0f, 24.0f}))
                glyph = "?";
            break;
        }
        case UnlockableType::officer: {
            message = "velx.unlock.officer.available";
            SetWindow({220, 320}, -100.0f);
            const Fight::OfficerDatabase* officers =
                definitions != nullptr ? definitions->Officers() : nullptr;
            // Stays null when the definitions, the database or the id are missing. The line then
            // uses the male wording with the bare id as the name, and the picture falls back to
            // the question mark.
            const Fight::OfficerDefinition* officer = officers != nullptr && officers->IdExists(_unlockedId)
                                                          ? officers->Item(_unlockedId)
                                                          : nullptr;
            const bool female = officer != nullptr && officer->Gender() == PersonGender::Female;
            const std::string name = officer != nullptr ? officer->I18nName() : _unlockedId;
            line = i18n::t(female ? "velx.unlockable.officer.unlocked.female"
                                  : "velx.unlockable.officer.unlocked.male") +
                   "\n<color=#0FF>" + name + "</color>";
            shown = officerImageContainer.Get();
            // The officer's figure, standing in the picture; the question mark only shows a
            // broken pack (an officer without a figure).
            if (shown == nullptr || officer == nullptr || !ShowOfficerFigure(*shown, *officer)) glyph = "?";
            break;
        }
        case UnlockableType::chapter:
            message = "velx.chapterselection.unlock.popup.disclaimer";
            SetWindow({272, 336}, -100.0f);
            line = i18n::t("velx.ui.chapterButton.label");
            shown = chapterImageContainer.Get();
            // The chapters' picture: the route climbing from one reached chapter to the next.
            if (shown != nullptr)
                Widgets::IconImage::On(B::Centred(*shown, "Picture", {96, 96}, {0, 0}), IconPaths::Chapters,
                                       Palette::ACCENT);
            break;
        case UnlockableType::skin:
            message = "velx.unlock.skin.available";
            SetWindow({220, 320}, -100.0f);
            line = i18n::t("velx.unlockable.skin.unlocked") + "\n<color=#0FF>" +
                   i18n::t("velx.unlockable.skin." + _unlockedId) + "</color>";
            // No picture is drawn for a skin, so its holder shows this glyph every time.
            glyph = "\xE2\x98\x85";
            shown = skinImageContainer.Get();
            break;
    }
    // The glyph is set only where no picture was drawn. It becomes a child of the holder, so the
    // next Init removes it with the rest.
    if (shown != nullptr) {
        shown->SetActive(true);
        if (!glyph.empty())
            B::CentredText(*shown, "Glyph", {150, 110}, {0, 0}, 56.0f, Palette::ACCENT).SetText(glyph);
    }
    if (Engine::UIText* t = messageUnlockWindowText.Get()) t->SetText(i18n::t(message));
    if (Engine::UIText* t = unlockWindowText.Get()) t->SetText(line);
}

void UnlockablePopup::Show() {
    // Remembered for Update, which closes the popup as soon as the main scene is another one.
    shownOver = GameState::MainScene();
    hiding = false;
    gameObject().SetActive(true);
    Engine::CanvasGroup* canvas = popupCanvas.Get();
    // Blocks the pointer from the start of the fade, while the group becomes interactable only at
    // its end: the screen below is covered at once, yet the OK can't be pressed while the window
    // is moving.
    if (canvas != nullptr) canvas->blocksRaycasts = true;
    apparitionSequence.Complete();
    // Hide leaves the window at y 100, so it is put back to -100 for the slide to finalPosition to
    // start from the same side each time.
    if (Engine::RectTransform* rect = UITweens::Rect(unlockWindow.Get()))
        rect->SetAnchoredPosition({finalPosition.x, -100.0f});
    apparitionSequence = Engine::Tweens::Sequence();
    apparitionSequence.SetUpdate(true);
    apparitionSequence.Insert(0.0f, UITweens::Fade(popupCanvas, 1.0f, 0.25f));
    apparitionSequence.Insert(0.0f, UITweens::MoveTo(unlockWindow, finalPosition, 0.25f));
    // A copy of the handle is captured and not this, so the callback does no harm if the canvas is
    // gone by then.
    Engine::ObjectHandle<Engine::CanvasGroup> group = popupCanvas;
    apparitionSequence.InsertCallback(0.25f, [group] {
        if (Engine::CanvasGroup* g = group.Get()) g->interactable = true;
    });
}

// Input is cut off at once, but the object stays active for the quarter second the fade takes, and
// is deactivated only in the closing callback.
void UnlockablePopup::Hide() {
    hiding = true;
    if (Engine::CanvasGroup* canvas = popupCanvas.Get()) {
        canvas->blocksRaycasts = false;
        canvas->interactable = false;
    }
    // Stops an appearance that is still running; otherwise its callback at 0.25 could make the
    // group interactable again during the closing fade.
    apparitionSequence.Kill();
    apparitionSequence = Engine::Tweens::Sequence();
    apparitionSequence.SetUpdate(true);
    apparitionSequence.Insert(0.0f, UITweens::Fade(popupCanvas, 0.0f, 0.25f));
    apparitionSequence.Insert(0.0f, UITweens::MoveTo(unlockWindow, {finalPosition.x, 100.0f}, 0.25f));
    Engine::ObjectHandle<UnlockablePopup> self(this);
    apparitionSequence.AppendCallback([self] {
        UnlockablePopup* popup = self.Get();
        if (popup == nullptr) return;
        popup->gameObject().SetActive(false);
        if (popup->onHide) {
            // Called through a copy, so the callback may replace or clear onHide while it runs.
            // The object is already inactive by then, so IsShown gives false inside it.
            auto step = popup->onHide;
            step();
        }
    });
}

// Follows the object's active flag and not the alpha, so it is true from the start of Show to the
// end of the closing fade.
bool UnlockablePopup::IsShown() const {
    return gameObject().ActiveSelf();
}

void UnlockablePopup::Register() {
    Engine::ComponentRegistry::Register<UnlockablePopup>("UnlockablePopup");
}

}  // namespace Velmora::FrontEnd
