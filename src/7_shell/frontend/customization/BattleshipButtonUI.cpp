/*
 * Draws one battleship card and turns pointer, focus and submit input into a choice of battleship.
 * Create builds the widgets; Init must follow, as it sets the texts, starts loading the model and
 * enters the first look. After that the input handlers and the screen change `isClicked` and go
 * through EnterState, which rebuilds `stateSequence` for the wanted look. The ship stands on a
 * stage of its own in the scene, whose camera draws it into `modelTexture` for the card and its
 * preview. The stage is no child of the card, so the card has to switch and destroy it itself.
 */
#include "7_shell/frontend/customization/BattleshipButtonUI.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/events/view/UIShape.h"
#include "7_shell/frontend/BattleshipPicture.h"
#include "7_shell/frontend/chapters/ChapterBadgeUI.h"
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"

#include <array>
#include <cmath>

namespace Velmora::Customization {

namespace {

using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

constexpr float BUTTON_WIDTH = BattleshipButtonUI::WIDTH;
constexpr float CARD_HEIGHT = BattleshipButtonUI::CARD_HEIGHT;
// The chapter badges' row under the card: six badges of 36 x 40, 4 apart, centred.
constexpr float BADGE_WIDTH = 36.0f;
constexpr float BADGE_HEIGHT = 40.0f;
// Measured from one badge's left edge to the next: the badge's 36 plus the gap of 4.
constexpr float BADGE_SPACING = 40.0f;
constexpr float BADGES_Y = CARD_HEIGHT;
// The unlock hint's box starts under the lock (48 to 76) and ends 4 above the card's foot.
constexpr float UNLOCK_HINT_Y = 82.0f;
// Hull bars only. The shield bar takes a sixth place after them, at 5 * (38 + 2) = 200 from the
// container's left.
constexpr int HULL_BAR_SLOTS = 5;
constexpr float HULL_BAR_WIDTH = 38.0f;
// The models and their cameras stand far from every scene camera, one slot apart.
constexpr float MODEL_ORIGIN_X = 20000.0f;
// Slot 0 stands at x 20000 and slot 3 at 23000. Two cards given the same slot would stand in each
// other's picture, as their cameras draw the same layer.
constexpr float MODEL_SLOT_SPACING = 1000.0f;
// What the model camera sees around a rig (340 x 104 for the shipped ones), in canvas units, and
// the picture it draws into: both of the model image's proportions (200 x 84).
constexpr float MODEL_VIEW_WIDTH = 380.0f;
constexpr float MODEL_VIEW_HEIGHT = 160.0f;
constexpr int MODEL_TEXTURE_WIDTH = 400;
constexpr int MODEL_TEXTURE_HEIGHT = 168;
// The model's turn towards the pointer: hovered, and selected without the pointer on it (degrees).
constexpr float MODEL_HOVER_ANGLE = -4.0f;
constexpr float MODEL_SELECTED_ANGLE = -2.0f;
constexpr float MODEL_TURN_DURATION = 0.25f;
// How much a locked battleship's picture is darkened, resting and under the pointer.
constexpr float LOCKED_DIM = 0.72f;
constexpr float LOCKED_HOVER_DIM = 0.6f;

Engine::Color Alpha(Engine::Color _color, float _alpha) {
    _color.a = _alpha;
    return _color;
}

// `_d` is the share taken away: 0.72 leaves 0.28 of each colour channel. The alpha is replaced,
// not kept.
Engine::Color Darkened(Engine::Color _color, float _d, float _alpha) {
    return {_color.r * (1.0f - _d), _color.g * (1.0f - _d), _color.b * (1.0f - _d), _alpha};
}

template <class G>
Engine::TweenHandle ColorTo(const Engine::ObjectHandle<G>& _graphic, Engine::Color _color, float _duration) {
    // The lambdas hold a copy of the handle instead of the graphic, so a tween that outlives its
    // graphic reads a default and writes nothing. The helpers below do the same.
    Engine::ObjectHandle<G> graphic = _graphic;
    return Engine::Tweens::To(
               [graphic] { return graphic.Get() != nullptr ? graphic.Get()->color : Engine::Color{}; },
               [graphic](Engine::Color _c) {
                   if (G* target = graphic.Get()) target->color = _c;
               },
               _color, _duration)
        .SetUpdate(true);
}

// Moves the alpha alone, leaving red, green and blue as the last colour change left them. Use
// ColorTo when a look must also undo a tint.
template <class G>
Engine::TweenHandle AlphaTo(const Engine::ObjectHandle<G>& _graphic, float _alpha, float _duration) {
    Engine::ObjectHandle<G> graphic = _graphic;
    return Engine::Tweens::To([graphic] { return graphic.Get() != nullptr ? graphic.Get()->color.a : 0.0f; },
                              [graphic](float _a) {
                                  if (G* target = graphic.Get()) target->color.a = _a;
                              },
                              _alpha, _duration)
        .SetUpdate(true);
}

Engine::TweenHandle FillTo(const Engine::ObjectHandle<Engine::UIImage>& _image, float _fill,
                           float _duration) {
    Engine::ObjectHandle<Engine::UIImage> image = _image;
    return Engine::Tweens::To([image] { return image.Get() != nullptr ? image.Get()->fillAmount : 0.0f; },
                              [image](float _f) {
                                  if (Engine::UIImage* target = image.Get()) target->fillAmount = _f;
                              },
                              _fill, _duration)
        .SetUpdate(true);
}

Engine::TweenHandle GroupTo(const Engine::ObjectHandle<Engine::CanvasGroup>& _group, float _alpha,
                            float _duration) {
    Engine::ObjectHandle<Engine::CanvasGroup> group = _group;
    return Engine::Tweens::To([group] { return group.Get() != nullptr ? group.Get()->alpha : 0.0f; },
                              [group](float _a) {
                                  if (Engine::CanvasGroup* target = group.Get()) target->alpha = _a;
                              },
                              _alpha, _duration)
        .SetUpdate(true);
}

// The line is created empty, with a fill of 0, so the frame stays unseen until the Selected look
// fills it to 1.
Engine::UIImage& FrameLine(Engine::GameObject& _parent, const char* _name, Engine::Vector2 _position,
                           Engine::Vector2 _size, Engine::UIImage::FillMethod _method) {
    Engine::UIImage& line = WidgetKit::Image(WidgetKit::TopLeft(_parent, _name, _position, _size),
                                             Palette::Colors().PrimaryColor());
    line.type = Engine::UIImage::Type::Filled;
    line.fillMethod = _method;
    line.fillAmount = 0.0f;
    return line;
}

}  // namespace

// Members not named here start at their defaults: the copy takes the id and the two options, but
// no child handle, model, texture or running sequence of the other button.
BattleshipButtonUI::BattleshipButtonUI(const BattleshipButtonUI& _other)
    : ComponentOf(_other),
      startingBattleshipId(_other.startingBattleshipId),
      playSound(_other.playSound),
      showBattleshipBadges(_other.showBattleshipBadges) {}

BattleshipButtonUI::~BattleshipButtonUI() {
    stateSequence.Kill();
}

// Builds the card's children in code and keeps handles to them. The lock, triangle, contour, hint,
// hull bars and badge row start with an alpha of 0, since EnterState decides what shows.
BattleshipButtonUI& BattleshipButtonUI::Create(Engine::GameObject& _parent, const std::string& _battleshipId,
                                               Engine::Vector2 _position, int _modelSlot, bool _withBadges) {
    const float height = _withBadges ? HEIGHT_WITH_BADGES : CARD_HEIGHT;
    Engine::GameObject& root =
        WidgetKit::TopLeft(_parent, "Battleship-" + _battleshipId, _position, {BUTTON_WIDTH, height});
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<UI::UIGroupManager>();
    BattleshipButtonUI& button = root.AddComponent<BattleshipButtonUI>();
    button.startingBattleshipId = _battleshipId;
    button.modelSlot = _modelSlot;
    button.fadeGroup = root.GetComponent<Engine::CanvasGroup>();
    Engine::UIImage& back = WidgetKit::Image(WidgetKit::Fill(root, "Background"),
                                             Alpha(Palette::Colors().PrimaryColor(), 0.125f), true);
    button.background = &back;
    button.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&back);
    // EnterState draws every look, so the Selectable must not add a tint of its own to the
    // background, which is its target graphic.
    button.transition = Engine::Selectable::Transition::None;
    using Fill = Engine::UIImage::FillMethod;
    // The frame uses the full height, so on a card with badges it also goes round their row. The
    // right and bottom lines are set back by their thickness of 2 to stay inside the card.
    button.topLine = &FrameLine(root, "TopLine", {0, 0}, {BUTTON_WIDTH, 2}, Fill::Horizontal);
    button.bottomLine = &FrameLine(root, "BottomLine", {0, height - 2}, {BUTTON_WIDTH, 2}, Fill::Horizontal);
    button.leftLine = &FrameLine(root, "LeftLine", {0, 0}, {2, height}, Fill::Vertical);
    button.rightLine = &FrameLine(root, "RightLine", {BUTTON_WIDTH - 2, 0}, {2, height}, Fill::Vertical);
    // The ship's faction by its insignia, the lock and the selection's arrow by their icons.
    button.logo = &WidgetKit::Image(WidgetKit::TopLeft(root, "Logo", {BUTTON_WIDTH - 44, 8}, {36, 36}),
                                    Alpha(Palette::Colors().DefaultBlack(), 0.25f));
    // An unknown id, a missing configuration or an empty insignia path just leaves the logo
    // without a sprite.
    if (const auto* ship = GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships,
                                                                                  _battleshipId)) {
        const Configuration* configuration = GameConfig::Configuration();
        const std::string insignia =
            configuration != nullptr ? configuration->IconsConfiguration().GetIconForFaction(ship->Faction())
                                     : std::string();
        if (!insignia.empty()) button.logo.Get()->LoadSprite(insignia);
    }
    Engine::GameObject& modelArea = WidgetKit::TopLeft(root, "Model", {24, 26}, {200, 84});
    button.battleshipModelImage = &modelArea.AddComponent<Engine::RawImage>();
    button.battleshipModelImage.Get()->raycastTarget = false;
    // Drawn once the model's camera gives it a picture.
    button.battleshipModelImage.Get()->SetEnabled(false);
    button.battleshipModelImageContour =
        &WidgetKit::Image(WidgetKit::TopLeft(root, "Contour", {22, 110}, {204, 2}),
                          Alpha(Palette::Colors().PrimaryColor(), 0.0f));
    button.battleshipNameText =
        &WidgetKit::Label(root, "Name", {10, 6}, {BUTTON_WIDTH - 60, 24}, 18.0f, Palette::TEXT);
    // Centred on CARD_HEIGHT rather than on the full height, so the badge row below does not pull
    // the arrow down; 6 is half of its own height.
    button.triangle = &WidgetKit::Image(
        WidgetKit::TopLeft(root, "Triangle", {BUTTON_WIDTH - 14, CARD_HEIGHT * 0.5f - 6}, {10, 12}),
        Alpha(Palette::Colors().PrimaryColor(), 0.0f));
    button.triangle.Get()->LoadSprite(IconPaths::Play);
    button.lockImage =
        &WidgetKit::Image(WidgetKit::TopLeft(root, "Lock", {BUTTON_WIDTH * 0.5f - 14, 48}, {28, 28}),
                          Alpha(Palette::TEXT, 0.0f));
    button.lockImage.Get()->LoadSprite(IconPaths::Lock);
    // The unlock hint: up to three lines at the card's foot, under the lock, wrapped in its box.
    Engine::UIText& hint =
        WidgetKit::BoxText(WidgetKit::TopLeft(root, "UnlockHint", {10, UNLOCK_HINT_Y},
                                              {BUTTON_WIDTH - 20, CARD_HEIGHT - UNLOCK_HINT_Y - 4}),
                           14.0f, Palette::TEXT, Engine::TextAlignment::BottomLeft);
    hint.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    hint.color.a = 0.0f;
    button.infoToUnlock = &hint;
    Engine::GameObject& label = WidgetKit::Badge(
        root, "New", {10, 30}, {72, 20}, i18n::t("velx.ui.custo.new"), Palette::Colors().DefaultWarning());
    label.SetActive(false);
    button.newLabel = &label;
    Engine::GameObject& bars = WidgetKit::TopLeft(root, "HullBars", {10, 114}, {BUTTON_WIDTH - 20, 20});
    button.hullBarsContainer = &bars.AddComponent<Engine::CanvasGroup>();
    button.hullBarsContainer.Get()->alpha = 0.0f;
    // All the bars are made now and switched off; RefreshHullBars later turns on as many as the
    // upgrade level asks for.
    for (int i = 0; i < HULL_BAR_SLOTS; ++i) {
        Engine::GameObject& bar =
            WidgetKit::TopLeft(bars, "HullBar", {i * (HULL_BAR_WIDTH + 2), 0}, {HULL_BAR_WIDTH, 20});
        WidgetKit::Image(bar, Palette::Colors().PlayerHullBarColor());
        WidgetKit::Image(WidgetKit::Fill(bar, "Inner", 1.0f), Palette::PANEL);
        // Text and bar are added in the same pass because RefreshHullBars reads both lists by one
        // index.
        button.hullBarTexts.emplace_back(
            &WidgetKit::Text(WidgetKit::Fill(bar, "Text"), "", 14.0f, Palette::TEXT));
        button.hullBars.emplace_back(&bar);
        bar.SetActive(false);
    }
    Engine::GameObject& shield = WidgetKit::TopLeft(
        bars, "ShieldBar", {HULL_BAR_SLOTS * (HULL_BAR_WIDTH + 2), 0}, {HULL_BAR_WIDTH, 20});
    WidgetKit::Image(shield, Palette::PANEL);
    button.shieldBarText = &WidgetKit::Text(WidgetKit::Fill(shield, "Text"), "", 14.0f, Palette::TEXT);
    shield.SetActive(false);
    button.shieldBar = &shield;
    if (_withBadges) {
        const float chapters = static_cast<float>(FrontEnd::ChapterSelectionUI::CHAPTER_NUMBER);
        // The last badge has no gap after it: six chapters give 40 * 5 + 36 = 236, and half of
        // what is left of the card's width goes on each side.
        const float row = BADGE_SPACING * (chapters - 1.0f) + BADGE_WIDTH;
        Engine::GameObject& badges = WidgetKit::TopLeft(
            root, "ChapterBadges", {(BUTTON_WIDTH - row) * 0.5f, BADGES_Y}, {row, BADGE_HEIGHT});
        button.badgesContainer = &badges.AddComponent<Engine::CanvasGroup>();
        button.badgesContainer.Get()->alpha = 0.0f;
    }
    // A placeholder that gives the model's turn something to act on until ShowModel puts the
    // stage's own anchor in its place.
    Engine::GameObject& anchor = root.CreateChild("ModelAnchor");
    button.battleshipModelAnchor = &anchor;
    return button;
}

void BattleshipButtonUI::Init(bool _select, bool _isPreview, bool _isNew, bool _isUnlocked) {
    isPreview = _isPreview;
    // A preview loads no model: Update hands it the picture of its source button.
    if (!isPreview) LoadModel();
    // Hidden at once and shown again when the first look's sequence completes, so the card does
    // not appear while its colours are still moving.
    if (UI::UIGroupManager* group = gameObject().GetComponent<UI::UIGroupManager>())
        group->InstantHide(true, true);
    isUnlocked = _isUnlocked;
    if (Engine::UIText* name = battleshipNameText.Get())
        name->SetText(i18n::t("velx.battleship.class." + startingBattleshipId));
    // Only the locked looks ever show the hint, so an unlocked ship needs no text for it.
    if (!isUnlocked) {
        if (Engine::UIText* hint = infoToUnlock.Get())
            hint->SetText(i18n::t("velx.battleship.unlock." + startingBattleshipId));
    }
    if (Engine::GameObject* label = newLabel.Get()) label->SetActive(_isNew);
    if (Engine::CanvasGroup* badges = badgesContainer.Get()) {
        badges->alpha = 0.0f;
        badges->blocksRaycasts = false;
        badges->interactable = false;
    }
    if (showBattleshipBadges.Value()) RefreshChapterBadges();
    // `_select` counts only for an unlocked battleship; a locked one enters its locked look
    // whatever was asked.
    if (isUnlocked) {
        if (_select) {
            isClicked = true;
            EnterState(Look::Selected, false);
        } else {
            EnterState(Look::Normal);
        }
    } else {
        EnterState(Look::Locked);
    }
    Engine::ObjectHandle<BattleshipButtonUI> self(this);
    // Has to come after EnterState, which replaces `stateSequence`: set earlier, the callback
    // would sit on a killed sequence and the group would stay hidden.
    stateSequence.OnComplete([self] {
        if (BattleshipButtonUI* button = self.Get())
            if (UI::UIGroupManager* group = button->gameObject().GetComponent<UI::UIGroupManager>())
                group->Show(-1.0f);
    });
    // The preview is a card of the list's size here, so its model keeps the list's picture area
    // (a larger picture would stand out of the button); it has no badges.
    if (Engine::CanvasGroup* badges = badgesContainer.Get()) badges->gameObject().SetActive(!isPreview);
}

void BattleshipButtonUI::RefreshChapterBadges() {
    Engine::CanvasGroup* container = badgesContainer.Get();
    if (container == nullptr) return;
    Engine::GameObject& badges = container->gameObject();
    // Goes from the last child to the first because each removal shortens the list. The removal is
    // immediate, so the new badges never share the row with the old ones and ChapterBadgeCount
    // stays right.
    for (std::size_t i = badges.ChildCount(); i > 0; --i)
        Engine::EngineObject::DestroyImmediate(*badges.GetChild(i - 1));
    // Chapters count from 1 and places from 0: chapter 3 stands at 40 * 2 = 80.
    for (int chapter = 1; chapter <= FrontEnd::ChapterSelectionUI::CHAPTER_NUMBER; ++chapter) {
        Engine::GameObject& slot = WidgetKit::TopLeft(badges, "Chapter" + std::to_string(chapter),
                                                      {BADGE_SPACING * static_cast<float>(chapter - 1), 0},
                                                      {BADGE_WIDTH, BADGE_HEIGHT});
        slot.AddComponent<FrontEnd::ChapterBadgeUI>().Init(chapter, startingBattleshipId);
    }
}

int BattleshipButtonUI::ChapterBadgeCount() const {
    const Engine::CanvasGroup* container = badgesContainer.Get();
    if (container == nullptr) return 0;
    int count = 0;
    // Counts the children that carry a badge component, so anything else placed in the row is left
    // out.
    for (std::size_t i = 0; i < container->gameObject().ChildCount(); ++i)
        if (container->gameObject().GetChild(i)->GetComponent<FrontEnd::ChapterBadgeUI>() != nullptr) ++count;
    return count;
}

// Starts the load at most once: a model already loaded, on its way or on its stage makes a further
// call, such as a second Init, do nothing. `modelLoaded` means that the attempt is over, not that
// there is a picture, so a screen waiting on it is not held up by a failed ship.
void BattleshipButtonUI::LoadModel() {
    if (modelLoaded || loadingModel || battleshipModel.Get() != nullptr) return;
    const auto* definition = GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships,
                                                                                    startingBattleshipId);
    const Fight::BattleshipCosmeticsDefinition* cosmetic =
        definition != nullptr ? definition->FirstAvailableCosmetic() : nullptr;
    if (cosmetic == nullptr) {
        // Counted as loaded, so that the screen opens without this model.
        Engine::PlatformLog::Assert("The top view of battleship " + startingBattleshipId +
                                    " could not be loaded: no cosmetic");
        modelLoaded = true;
        return;
    }
    // Kept because ShowModel needs its colour and OnDestroy needs it to release the model.
    appliedCosmectics = cosmetic;
    // The flag and the token are set before the request, so an answer that came during the call
    // itself would find both ready.
    loadingModel = true;
    loadToken = std::make_shared<int>(0);
    // The callback holds the token weakly. OnDestroy drops the only strong reference, so an answer
    // arriving after that is ignored even if the button can still be reached.
    std::weak_ptr<int> token = loadToken;
    Engine::ObjectHandle<BattleshipButtonUI> self(this);
    cosmetic->LoadBattleshipTopVizAsync([self, token](Engine::GameObject* _template) {
        if (token.expired()) return;
        BattleshipButtonUI* button = self.Get();
        if (button == nullptr) return;
        // Both flags change before the template is checked, so a failed load also ends the wait.
        button->loadingModel = false;
        button->modelLoaded = true;
        if (_template == nullptr) {
            Engine::PlatformLog::Assert("The top view of battleship " + button->startingBattleshipId +
                                        " could not be loaded");
            return;
        }
        button->ShowModel(*_template);
    });
}

// Builds the stage in this order: canvas and anchor, ship, layers, camera, picture. The layers
// come after the ship because the camera sees MODEL_LAYER alone, and the card's image is switched
// on last, once it has a texture.
void BattleshipButtonUI::ShowModel(const Engine::GameObject& _template) {
    Engine::Scene* scene = gameObject().GetScene();
    if (scene == nullptr) return;
    // The model stands in a world canvas of its own, far from every scene camera, seen by a camera
    // of its own that draws layer 28 alone into the picture the button shows.
    Engine::GameObject& stage = scene->CreateGameObject("BattleshipModel-" + startingBattleshipId);
    Engine::RectTransform& stageRect = stage.UseTransform<Engine::RectTransform>();
    stageRect.SetPivot({0.5f, 0.5f});
    stageRect.SetSizeDelta({MODEL_VIEW_WIDTH, MODEL_VIEW_HEIGHT});
    stage.transform().SetPosition(
        {MODEL_ORIGIN_X + MODEL_SLOT_SPACING * static_cast<float>(modelSlot), 0.0f, 0.0f});
    Engine::Canvas& canvas = stage.AddComponent<Engine::Canvas>();
    canvas.renderMode = Engine::CanvasRenderMode::WorldSpace;
    Engine::GameObject& anchor = stage.CreateChild("ModelAnchor");
    Engine::RectTransform& anchorRect = anchor.UseTransform<Engine::RectTransform>();
    // Anchors and pivot in the middle with no size make the anchor a point at the stage's centre,
    // so a model at local zero turns about the centre of the picture.
    anchorRect.SetAnchorMin({0.5f, 0.5f});
    anchorRect.SetAnchorMax({0.5f, 0.5f});
    anchorRect.SetPivot({0.5f, 0.5f});
    anchorRect.SetSizeDelta({0.0f, 0.0f});
    anchorRect.SetAnchoredPosition({0.0f, 0.0f});
    battleshipModelAnchor = &anchor;
    // The ship's likeness stands on the stage (its silhouette while it is locked); a ship without
    // one shows the top view of its look.
    if (Dialogs::UIShape* shape = FrontEnd::BattleshipPicture::Draw(
            anchor, startingBattleshipId, {MODEL_VIEW_WIDTH - 40.0f, MODEL_VIEW_HEIGHT - 40.0f},
            silhouetted)) {
        likeness = shape;
    } else {
        // The copy becomes the anchor's first child, which is where OnDestroy looks for the model
        // to give back.
        Engine::GameObject& model = Engine::EngineObject::Instantiate(_template, &anchor);
        model.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        model.transform().SetLocalRotation(Engine::Quaternion::Identity());
        std::vector<Engine::Animator*> animators;
        model.GetComponentsInChildren(animators, true);
        // Switched off, on inactive children too, so no animation moves the parts of a ship that
        // only poses here.
        for (Engine::Animator* animator : animators) animator->SetEnabled(false);
        // The rig builds its hull, modules and doors in the cosmetic's colour; no fight drives it here.
        if (auto* rig = model.GetComponentInChildren<Fight::BattleshipTopVizRig>(true)) {
            Fight::BattleshipTopViz* viz = rig->gameObject().GetComponent<Fight::BattleshipTopViz>();
            // The rig may come without its viz. It is added here and must be built from the layout
            // before Init gives it a colour.
            if (viz == nullptr) viz = &rig->gameObject().AddComponent<Fight::BattleshipTopViz>();
            viz->Build(rig->GetLayout());
            viz->Init(nullptr, appliedCosmectics != nullptr ? appliedCosmectics->FactionColor()
                                                            : Engine::Color{1, 1, 1, 1});
        }
    }
    // Every part joins the model's layer.
    std::vector<Engine::GameObject*> stack{&stage};
    // Visits the whole tree with a stack of its own instead of recursion. It runs after the rig
    // has built its parts, since a part left on another layer would be missing from the picture.
    while (!stack.empty()) {
        Engine::GameObject* object = stack.back();
        stack.pop_back();
        object->SetLayer(MODEL_LAYER);
        for (std::size_t i = 0; i < object->ChildCount(); ++i) stack.push_back(object->GetChild(i));
    }
    // The handle keeps the whole stage, not just the ship: switching it off also stops the camera,
    // and destroying it removes both.
    battleshipModel = &stage;
    Engine::GameObject& eye = stage.CreateChild("ModelCamera");
    eye.transform().SetLocalPosition({0.0f, 0.0f, -20.0f});
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // The size is half the visible height: 80 shows 160 units. In the texture's proportions of 400
    // x 168 that goes with a width of about 381, close to MODEL_VIEW_WIDTH.
    camera.orthographicSize = MODEL_VIEW_HEIGHT * 0.5f;
    camera.cullingMask = 1u << MODEL_LAYER;
    camera.depth = -50.0f;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    // Cleared to full transparency, so the card's background shows around the ship.
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    // Shared between this button and the camera; a preview reads it through its source button.
    modelTexture = std::make_shared<Engine::RenderTexture>(MODEL_TEXTURE_WIDTH, MODEL_TEXTURE_HEIGHT);
    camera.targetTexture = modelTexture;
    modelCamera = &camera;
    if (Engine::RawImage* image = battleshipModelImage.Get()) {
        image->texture = modelTexture->Texture();
        image->SetEnabled(true);
    }
    // A look entered while the model was loading may already have changed `modelAngle`, turning
    // only the placeholder. The new anchor starts unturned, so the angle is put on it here.
    ApplyModelRotation();
}

// Stops both tweens and cuts off a pending load before the stage is touched, so none of them acts
// on a button that is going away.
void BattleshipButtonUI::OnDestroy() {
    Button::OnDestroy();
    stateSequence.Kill();
    loadToken.reset();
    modelTurn.Kill();
    // The stage goes with the model the cosmetic lent.
    if (Engine::GameObject* stage = battleshipModel.Get()) {
        Engine::GameObject* anchor = battleshipModelAnchor.Get();
        Engine::GameObject* model =
            anchor != nullptr && anchor->ChildCount() > 0 ? anchor->GetChild(0) : nullptr;
        // Only a model made from the cosmetic's template goes back to it; a drawn likeness was
        // never lent. This happens before the stage is destroyed, because the model is still its
        // child.
        if (model != nullptr && likeness.Get() == nullptr && appliedCosmectics != nullptr)
            appliedCosmectics->ReleaseBattleshipTopViz(model, false);
        // The stage can already be on its way out, for example when the whole scene closes, and is
        // then left alone.
        if (!stage->IsBeingDestroyed()) Engine::EngineObject::Destroy(*stage);
    }
}

int BattleshipButtonUI::ActiveHullBarCount() const {
    int count = 0;
    for (const auto& bar : hullBars)
        if (bar.Get() != nullptr && bar.Get()->ActiveSelf()) ++count;
    return count;
}

bool BattleshipButtonUI::ShieldBarShown() const {
    return shieldBar.Get() != nullptr && shieldBar.Get()->ActiveSelf();
}

// The numbers come from the battleship in the player state, not from this button's id, so that
// state must hold this ship before the Selected look is entered. Without a battleship the bars
// stay as they were.
void BattleshipButtonUI::RefreshHullBars() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship =
        player != nullptr ? player->Battleship() : nullptr;
    if (battleship == nullptr) return;
    const PlayerStatus::UpgradeModel* upgrades = battleship->UpgradeModel();
    int level =
        upgrades != nullptr ? upgrades->GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::HullBar) : 0;
    // Cut to a whole number once, so the hull bars and the shield's share start from the same
    // value.
    const int life = static_cast<int>(battleship->StructuresLife());
    const bool shield =
        battleship->BattleshipLife() != nullptr && battleship->BattleshipLife()->HasRegenShield();
    if (Engine::GameObject* bar = shieldBar.Get()) bar->SetActive(shield);
    if (shield) {
        const Configuration* configuration = GameConfig::Configuration();
        const float factor = configuration != nullptr
                                 ? configuration->AuxiliarySystemsConfig().ZavozadShieldLifeFactor()
                                 : 1.0f;
        // Rounded down: a factor of 0.5 and a life of 25 give 12.5, shown as 12.
        if (Engine::UIText* text = shieldBarText.Get())
            text->SetText(std::to_string(static_cast<int>(std::floor(factor * life))));
    } else {
        // Without a shield the ship has one hull bar more than its upgrade level; with one, the
        // shield bar stands for it. Level 2 shows three hull bars, or two and the shield bar.
        ++level;
    }
    for (std::size_t i = 0; i < hullBars.size(); ++i) {
        Engine::GameObject* bar = hullBars[i].Get();
        if (bar == nullptr) continue;
        // A level above the number of slots simply turns them all on.
        bar->SetActive(static_cast<int>(i) < level);
        if (Engine::UIText* text = hullBarTexts[i].Get()) text->SetText(std::to_string(life));
    }
}

// Kills the running sequence before building the next, so two looks never pull at the same value.
// Each tween is inserted at an absolute time in seconds. `_hovered` matters to the Selected look
// alone, where it picks the angle of the ship.
void BattleshipButtonUI::EnterState(Look _look, bool _hovered) {
    stateSequence.Kill();
    stateSequence = Engine::Tweens::Sequence();
    // A reference to the member, so the tweens below go into the sequence that the next look, or
    // OnDestroy, will kill.
    Engine::SequenceHandle& s = stateSequence;
    const ColorsConfiguration& palette = Palette::Colors();
    const float f = 0.15f;
    // Sets the alpha at once, outside the sequence: the lock must not linger over a ship that has
    // just changed its look.
    const auto setAlpha = [](auto* _graphic, float _alpha) {
        if (_graphic != nullptr) _graphic->color.a = _alpha;
    };
    // The badges show on an unlocked battleship's button, hidden on a locked one's.
    const auto showBadges = [&s, this](bool _shown) {
        // Raycasts and interaction switch at once while the alpha fades, so badges on their way
        // out no longer catch the pointer.
        Engine::CanvasGroup* badges = badgesContainer.Get();
        if (badges == nullptr) return;
        badges->blocksRaycasts = _shown;
        badges->interactable = _shown;
        s.Insert(0.0f, GroupTo(badgesContainer, _shown ? 1.0f : 0.0f, 0.15f));
    };
    // A locked ship shows its own silhouette, an unlocked one its whole likeness.
    silhouetted = _look == Look::Locked || _look == Look::LockedHover;
    if (Dialogs::UIShape* shape = likeness.Get())
        FrontEnd::BattleshipPicture::Redraw(*shape, startingBattleshipId, silhouetted);
    switch (_look) {
        case Look::Normal:
        case Look::Hover: {
            interactable = true;
            UpdateNav(*this, false);
            TurnModelTo(_look == Look::Hover ? MODEL_HOVER_ANGLE : 0.0f);
            // The resting look brings back the full neutral colour, undoing the dimming of a
            // locked look. Hover comes from a ship already in that colour and only needs the
            // alpha.
            if (_look == Look::Normal)
                s.Insert(0.0f, ColorTo(battleshipModelImage, palette.DefaultNeutral(), 0.45f));
            else
                s.Insert(0.0f, AlphaTo(battleshipModelImage, 1.0f, 0.45f));
            s.Insert(0.0f, AlphaTo(background, _look == Look::Normal ? 0.125f : 0.25f, 0.45f));
            // The frame empties in the reverse of the order in which Selected fills it: top and
            // left from 0 to 0.15, then right and bottom from 0.15 to 0.3.
            s.Insert(0.0f, FillTo(topLine, 0.0f, f));
            s.Insert(0.0f, FillTo(leftLine, 0.0f, f));
            s.Insert(f, FillTo(rightLine, 0.0f, f));
            s.Insert(f, FillTo(bottomLine, 0.0f, f));
            // Coming to rest, the arrow waits until 0.3, when the frame is empty, and then fades;
            // under the pointer it appears at once.
            s.Insert(_look == Look::Normal ? 0.3f : 0.0f,
                     AlphaTo(triangle, _look == Look::Normal ? 0.0f : 1.0f, f));
            setAlpha(lockImage.Get(), 0.0f);
            s.Insert(0.0f, AlphaTo(battleshipModelImageContour, 0.0f, f));
            if (Engine::UIText* hint = infoToUnlock.Get()) hint->color.a = 0.0f;
            s.Insert(0.0f, GroupTo(hullBarsContainer, 0.0f, f));
            s.Insert(0.0f,
                     ColorTo(logo,
                             Alpha(_look == Look::Normal ? palette.DefaultBlack() : palette.DefaultNeutral(),
                                   0.25f),
                             f));
            showBadges(true);
            break;
        }
        case Look::Selected: {
            TurnModelTo(_hovered ? MODEL_HOVER_ANGLE : MODEL_SELECTED_ANGLE);
            s.Insert(0.0f, AlphaTo(battleshipModelImage, 1.0f, 0.45f));
            s.Insert(0.0f, AlphaTo(background, 0.5f, 0.45f));
            // Right and bottom fill from 0.15 to 0.3, then top and left from 0.3 to 0.45, so the
            // frame seems to be drawn in one movement.
            s.Insert(f, FillTo(rightLine, 1.0f, f));
            s.Insert(f, FillTo(bottomLine, 1.0f, f));
            s.Insert(0.3f, FillTo(topLine, 1.0f, f));
            s.Insert(0.3f, FillTo(leftLine, 1.0f, f));
            s.Insert(0.0f, AlphaTo(triangle, 1.0f, f));
            setAlpha(lockImage.Get(), 0.0f);
            s.Insert(0.0f, AlphaTo(battleshipModelImageContour, 1.0f, f));
            if (Engine::UIText* hint = infoToUnlock.Get()) hint->color.a = 0.0f;
            // Refreshed at each entry and before the fade, so the bars come up with the
            // battleship's present life and level.
            RefreshHullBars();
            s.Insert(0.0f, GroupTo(hullBarsContainer, 1.0f, f));
            s.Insert(0.0f, ColorTo(logo, Alpha(palette.PrimaryColor(), 0.25f), f));
            showBadges(true);
            break;
        }
        case Look::Locked:
        case Look::LockedHover: {
            // A locked card stays interactable so that it can be focused and show its hint;
            // SelectBattleship is what refuses the choice.
            interactable = true;
            UpdateNav(*this, false);
            TurnModelTo(0.0f);
            const bool hover = _look == Look::LockedHover;
            // The battleship's own silhouette, dimmed: its outline reads under the lock, as a ship
            // still to win rather than a black block.
            s.Insert(
                0.0f,
                ColorTo(battleshipModelImage,
                        Darkened(palette.DefaultNeutral(), hover ? LOCKED_HOVER_DIM : LOCKED_DIM, 1.0f), f));
            s.Insert(0.0f,
                     ColorTo(background, Darkened(palette.PrimaryColor(), hover ? 0.25f : 0.5f, 0.125f), f));
            setAlpha(lockImage.Get(), 1.0f);
            s.Insert(0.0f, AlphaTo(battleshipModelImageContour, 0.0f, f));
            const bool mobile = Tools::PlatformOverride::IsMobile();
            // Exactly one of the two locked looks shows the hint. On mobile, where pointer events
            // do not change the look, it is the resting one; elsewhere it is the hovered one.
            const bool showHint = hover ? !mobile : mobile;
            if (Engine::UIText* hint = infoToUnlock.Get()) hint->color.a = showHint ? 1.0f : 0.0f;
            s.Insert(0.0f, GroupTo(hullBarsContainer, 0.0f, f));
            s.Insert(0.0f, ColorTo(logo, Alpha(palette.DefaultBlack(), 0.0f), f));
            showBadges(false);
            break;
        }
    }
    s.SetUpdate(true);
}

void BattleshipButtonUI::TurnModelTo(float _angle) {
    // Killed before the angles are compared: a turn to -4 that has only just begun may still stand
    // at 0, and a request for 0 must stop it even though there is nothing left to turn.
    modelTurn.Kill();
    if (modelAngle == _angle) return;
    Engine::ObjectHandle<BattleshipButtonUI> self(this);
    // The turn eases from where the model stands now: a spherical blend about the view axis.
    modelTurn = Engine::Tweens::To([self] { return self.Get() != nullptr ? self.Get()->modelAngle : 0.0f; },
                                   [self](float _a) {
                                       if (BattleshipButtonUI* button = self.Get()) {
                                           button->modelAngle = _a;
                                           button->ApplyModelRotation();
                                       }
                                   },
                                   _angle, MODEL_TURN_DURATION)
                    .SetUpdate(true);
}

void BattleshipButtonUI::ApplyModelRotation() {
    // Turns whichever anchor is current: the placeholder before the model is there, the stage's
    // anchor afterwards.
    if (Engine::GameObject* anchor = battleshipModelAnchor.Get())
        anchor->transform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, modelAngle));
}

void BattleshipButtonUI::Start() {
    Button::Start();
    FindViewportMask();
}

void BattleshipButtonUI::FindViewportMask() {
    // The scrolling viewport the button lies under, if any.
    for (Engine::GameObject* parent = gameObject().Parent(); parent != nullptr; parent = parent->Parent()) {
        if (auto* mask = parent->GetComponent<Engine::RectMask2D>()) {
            viewportMask = mask;
            return;
        }
    }
}

void BattleshipButtonUI::Update() {
    Button::Update();
    if (isPreview) {
        // The preview shows the picture of the list's button, once its model has loaded.
        const BattleshipButtonUI* source = previewSource.Get();
        Engine::RawImage* image = battleshipModelImage.Get();
        // The source has no texture until its model is shown, so this waits for it. Comparing the
        // textures means the image is only written when the picture changes, as when ShowModelOf
        // names another button.
        if (source != nullptr && source->modelTexture && image != nullptr &&
            image->texture != source->modelTexture->Texture()) {
            image->texture = source->modelTexture->Texture();
            image->SetEnabled(true);
        }
        return;
    }
    Engine::GameObject* stage = battleshipModel.Get();
    if (stage == nullptr) return;
    // A list given its viewport after the button started is found too.
    if (viewportMask.Get() == nullptr) FindViewportMask();
    // Decided anew each frame, since scrolling moves the card without telling it. A card out of
    // sight switches its stage off, and the camera with it.
    stage->SetActive(ModelInsideViewport());
}

bool BattleshipButtonUI::ModelInsideViewport() const {
    const Engine::RectMask2D* mask = viewportMask.Get();
    // Without a viewport, or without rectangles to compare, the model counts as visible: an extra
    // picture is better than a missing one.
    if (mask == nullptr) return true;
    const auto* maskRect = dynamic_cast<const Engine::RectTransform*>(&mask->transform());
    const auto* ownRect = dynamic_cast<const Engine::RectTransform*>(&transform());
    if (maskRect == nullptr || ownRect == nullptr) return true;
    std::array<Engine::Vector3, 4> maskCorners{};
    std::array<Engine::Vector3, 4> corners{};
    maskRect->GetWorldCorners(maskCorners);
    ownRect->GetWorldCorners(corners);
    // Corners: bottom-left, top-left, top-right, bottom-right; the model shows while the button's
    // left edge has a corner inside the viewport.
    const auto inside = [&maskCorners](const Engine::Vector3& _point) {
        // Corner 0 holds the viewport's lowest x and y and corner 2 its highest, edges included.
        // With a viewport from y 0 to 500, a card from 450 to 590 still shows because its lower
        // corner is inside; from 510 to 650 it does not.
        return _point.x >= maskCorners[0].x && _point.x <= maskCorners[2].x && _point.y >= maskCorners[0].y &&
               _point.y <= maskCorners[2].y;
    };
    return inside(corners[0]) || inside(corners[1]);
}

bool BattleshipButtonUI::HasIdentifiableElement() const {
    const auto* definition = GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships,
                                                                                    startingBattleshipId);
    // An unknown battleship has nothing to identify. OnEnable registers the button whatever this
    // answers.
    return definition != nullptr && definition->Faction() == FactionName::phalanx;
}

void BattleshipButtonUI::OnEnable() {
    Button::OnEnable();
    UI::IdentifierOverlay::RegisterElement(this);
    // The stage does not follow the card's active state by itself. It wakes only if the card lies
    // in the viewport, so showing a long list does not start every camera.
    if (Engine::GameObject* stage = battleshipModel.Get()) stage->SetActive(ModelInsideViewport());
}

void BattleshipButtonUI::OnDisable() {
    Button::OnDisable();
    // Undoes the registration of OnEnable, so the overlay does not keep a button that is switched
    // off.
    UI::IdentifierOverlay::UnregisterElement(this);
    // The selected button leaves its stage on, so its camera goes on drawing the picture that a
    // preview may be showing.
    if (Engine::GameObject* stage = battleshipModel.Get();
        stage != nullptr && !isClicked && !stage->IsBeingDestroyed())
        stage->SetActive(false);
}

void BattleshipButtonUI::ShowModelOf(const BattleshipButtonUI& _source) {
    // The handle needs a pointer that is not const; Update only reads from the source through it.
    previewSource = Engine::ObjectHandle<BattleshipButtonUI>(const_cast<BattleshipButtonUI*>(&_source));
}

// The selected look wins over hover, and hover over locked. A locked card returns early, so it
// plays no hover sound and does not show the clickable cursor.
void BattleshipButtonUI::PointerEnterLook() {
    if (isClicked)
        EnterState(Look::Selected, true);
    else if (isUnlocked)
        EnterState(Look::Hover);
    else {
        EnterState(Look::LockedHover);
        return;
    }
    if (playSound)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Gen);
    UI::CursorFeedback::SetCursor(UI::CursorKind::Clickable);
}

// Goes back to the resting form of whatever state the flags describe, which is why callers change
// `isClicked` first.
void BattleshipButtonUI::PointerExitLook() {
    if (isClicked)
        EnterState(Look::Selected, false);
    else if (isUnlocked)
        EnterState(Look::Normal);
    else
        EnterState(Look::Locked);
    UI::CursorFeedback::ResetAll();
}

void BattleshipButtonUI::OnPointerEnter(Engine::PointerEventData& _eventData) {
    Button::OnPointerEnter(_eventData);
    // A touch would leave the hovered look behind, so pointer events change the look on other
    // platforms only. Focus, through OnSelect, still does on all of them.
    if (!Tools::PlatformOverride::IsMobile()) PointerEnterLook();
}

void BattleshipButtonUI::OnPointerExit(Engine::PointerEventData& _eventData) {
    Button::OnPointerExit(_eventData);
    if (!Tools::PlatformOverride::IsMobile()) PointerExitLook();
}

void BattleshipButtonUI::OnPointerClick(Engine::PointerEventData& _eventData) {
    // Other mouse buttons are ignored. Button's own click handling is not called, so a click does
    // nothing beyond SelectBattleship.
    if (_eventData.button != Engine::PointerEventData::InputButton::Left) return;
    SelectBattleship(false);
}

void BattleshipButtonUI::OnSubmit(Engine::BaseEventData& _eventData) {
    (void)_eventData;
    SelectBattleship(false);
}

// Moves the parent list, not the card, so all the cards travel together. It needs a mask above the
// card and rectangles for mask, card and list; otherwise nothing moves.
void BattleshipButtonUI::ScrollIntoViewport() {
    if (viewportMask.Get() == nullptr) FindViewportMask();
    const Engine::RectMask2D* mask = viewportMask.Get();
    Engine::GameObject* list = gameObject().Parent();
    const auto* maskRect =
        mask != nullptr ? dynamic_cast<const Engine::RectTransform*>(&mask->transform()) : nullptr;
    const auto* ownRect = dynamic_cast<const Engine::RectTransform*>(&transform());
    auto* listRect = list != nullptr ? dynamic_cast<Engine::RectTransform*>(&list->transform()) : nullptr;
    if (maskRect == nullptr || ownRect == nullptr || listRect == nullptr) return;
    std::array<Engine::Vector3, 4> maskCorners{};
    std::array<Engine::Vector3, 4> corners{};
    maskRect->GetWorldCorners(maskCorners);
    ownRect->GetWorldCorners(corners);
    const float worldHeight = corners[1].y - corners[0].y;
    // A flat card would make the division below fail.
    if (worldHeight <= 0.0f) return;
    // The list moves by the part that sticks out, so the card lies whole at the viewport's edge.
    float difference = 0.0f;
    // The lower edge is tested first: a card below the viewport gives a positive difference and
    // moves the list up, one above it a negative one. If both edges stick out, the lower one
    // decides.
    if (corners[0].y < maskCorners[0].y)
        difference = maskCorners[0].y - corners[0].y;
    else if (corners[1].y > maskCorners[1].y)
        difference = maskCorners[1].y - corners[1].y;
    if (difference == 0.0f) return;
    Engine::Vector2 position = listRect->AnchoredPosition();
    // Turns world distance into the list's own units by the card's height in both: 50 out of a
    // world height of 280, on a card 140 high, moves the list by 50 / 280 * 140 = 25.
    position.y += difference / worldHeight * ownRect->SizeDelta().y;
    listRect->SetAnchoredPosition(position);
}

// Moving the focus onto a card already chooses it. The scroll comes first, so the card is in view
// when its look changes.
void BattleshipButtonUI::OnSelect(Engine::BaseEventData& _eventData) {
    Button::OnSelect(_eventData);
    ScrollIntoViewport();
    PointerEnterLook();
    SelectBattleship(false);
    // Raised even when the choice above was refused, for a locked or already selected ship: this
    // event tells of focus, OnBattleshipButtonClicked of a choice.
    OnBattleshipButtonSelected.Raise(startingBattleshipId);
}

void BattleshipButtonUI::OnDeselect(Engine::BaseEventData& _eventData) {
    Button::OnDeselect(_eventData);
    PointerExitLook();
}

bool BattleshipButtonUI::SelectBattleship(bool _force) {
    // `_force` passes over both refusals. Otherwise a locked ship and one already selected get the
    // refusal sound and false, and no event is raised.
    if (!_force && (!isUnlocked || isClicked)) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::UI_Action_Impossible_Gen);
        return false;
    }
    // Raised before the look is entered, so a player state changed by a listener is the one
    // RefreshHullBars reads. `isClicked` is set after it, so a listener that clears every button
    // does not undo this choice.
    OnBattleshipButtonClicked.Raise(startingBattleshipId);
    isClicked = true;
    EnterState(Look::Selected, true);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Validate_Gen);
    UI::CursorFeedback::ResetAll();
    return true;
}

// Sets the selected look alone: no event, no sound and no test of the lock, for a caller that has
// already made the choice.
void BattleshipButtonUI::Select() {
    isClicked = true;
    EnterState(Look::Selected, false);
}

void BattleshipButtonUI::Deselect() {
    // Cleared first, because PointerExitLook would otherwise enter the Selected look again.
    // SetNotClicked takes the same steps.
    isClicked = false;
    PointerExitLook();
}

void BattleshipButtonUI::SetNotClicked() {
    isClicked = false;
    PointerExitLook();
}

// Links the card to its neighbours in the parent's child order, so it must run again when that
// order changes; EnterState does this for each look except Selected. With three cards, the first
// has no link up and the third leads down to `selectOnDownAfterList`.
void BattleshipButtonUI::UpdateNav(Engine::Selectable& _selectable, bool _updateDirectSiblings) {
    Engine::GameObject* parent = _selectable.gameObject().Parent();
    // The links across (to the details, to the screen's buttons) are the screen's: kept.
    Engine::Navigation navigation = _selectable.GetNavigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    Engine::Selectable* up = nullptr;
    Engine::Selectable* down = nullptr;
    if (parent != nullptr) {
        const std::size_t index = _selectable.gameObject().SiblingIndex();
        // A neighbour without a Selectable gives null, which leaves that direction without a link
        // instead of skipping to the next child.
        if (index > 0) up = parent->GetChild(index - 1)->GetComponent<Engine::Selectable>();
        if (index + 1 < parent->ChildCount())
            down = parent->GetChild(index + 1)->GetComponent<Engine::Selectable>();
        else if (const auto* button = dynamic_cast<const BattleshipButtonUI*>(&_selectable))
            down = button->selectOnDownAfterList.Get();
    }
    navigation.selectOnUp = Engine::ObjectHandle<Engine::Selectable>(up);
    navigation.selectOnDown = Engine::ObjectHandle<Engine::Selectable>(down);
    _selectable.SetNavigation(navigation);
    if (!_updateDirectSiblings) return;
    // The neighbours are updated with false, so the calls stop after one step each way instead of
    // running back and forth.
    if (up != nullptr) UpdateNav(*up, false);
    if (down != nullptr) UpdateNav(*down, false);
}

}  // namespace Velmora::Customization
