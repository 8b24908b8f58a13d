/*
 * Builds the hub's screens in code and offers the switches that change them: bridge visibility,
 * glass tint, resources, refuelling hints, and officers leaving or returning. Awake registers the
 * instance and runs Build once; Start then follows scene and fuel changes and tries to attach the
 * upgrade screen. The parts sit on separate root canvases whose sorting orders decide what covers
 * what. They are kept as handles that are tested before use, so a switch whose part is missing
 * skips that step. Glass tints and officer fades take time and report back through callbacks and
 * events, so their order against the state changes matters.
 */
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/BridgeLightsLink.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/ExpeditionEntryLayout.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterFadeEffect.h"
#include "7_shell/commandcenter/CommandCenterGlassWindow.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandConsoleHintStrip.h"
#include "7_shell/commandcenter/SystemNameCardView.h"
#include "7_shell/commandcenter/SystemViewBridgeLink.h"
#include "7_shell/commandcenter/ToggleStarMap.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/rendering/FadingImageEffects.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/exploration/view/AnomalyIndicator.h"
#include "6_screens/exploration/view/SystemPOIVis.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/exploration/view/SystemViz.h"
#include "6_screens/fight/hud/InhibitedFightUI.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/space/SpaceProp.h"

#include <algorithm>
#include <cmath>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// Where the resources panel stands beside the surrender offer: centred over the fight, just above
// the offer's panel (300 high in the middle of the screen) and clear of both HUDs' columns.
constexpr Engine::Vector2 RESOURCES_SURRENDER_POSITION{-484.0f, -168.0f};

// One pointer shared by Awake, Instance, OnDestroy and the destructor, returned by reference so
// that they can assign it. As a function-local static it is ready at its first use.
CommandCenterView*& Slot() {
    static CommandCenterView* instance = nullptr;
    return instance;
}

// Null without a configuration, so each user brings its own fallback colour.
const ColorsConfiguration* Colors() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? &configuration->ColorsConfiguration() : nullptr;
}

// The fallbacks keep the three glass states distinct without a configuration: fully transparent
// here, black at 0.85 alpha for the dark glass and red at 0.4 alpha for the tinted one.
Engine::Color ClearGlass() {
    const ColorsConfiguration* colors = Colors();
    return colors != nullptr ? colors->CommandCenterClearGlass() : Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

Engine::Color DarkGlass() {
    const ColorsConfiguration* colors = Colors();
    return colors != nullptr ? colors->CommandCenterDarkerGlass() : Engine::Color{0.0f, 0.0f, 0.0f, 0.85f};
}

Engine::Color TintedGlass() {
    const ColorsConfiguration* colors = Colors();
    return colors != nullptr ? colors->CommandCenterTintedGlass() : Engine::Color{0.4f, 0.0f, 0.0f, 0.4f};
}

// The crew's reflections with the bridge lights off: the primary colour at a quarter, its alpha kept.
Engine::Color DarkReflectionTint() {
    // A primary colour of (0.4, 0.8, 1.0, 1.0) gives (0.1, 0.2, 0.25, 1.0).
    const ColorsConfiguration* colors = Colors();
    const Engine::Color primary = colors != nullptr ? colors->PrimaryColor() : Palette::ACCENT;
    return {primary.r * 0.25f, primary.g * 0.25f, primary.b * 0.25f, primary.a};
}

// Sizes and positions on such a canvas are in 1280 x 720 units, whatever the screen's size. A
// higher order draws over a lower one. The raycaster lets the canvas's graphics take the pointer,
// which is why decorative images and shapes turn raycastTarget off.
Engine::Canvas& RootCanvas(Engine::GameObject& _object, int _order) {
    _object.UseTransform<Engine::RectTransform>();
    auto& canvas = _object.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = _order;
    auto& scaler = _object.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    _object.AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

}  // namespace

// Nothing but the base part is copied, so a copy does not share handles, subscriptions or running
// tweens with its source.
CommandCenterView::CommandCenterView(const CommandCenterView& _other) : ComponentOf(_other) {}

// Clears the slot only while it points here, so that destroying an old view does not unregister a
// newer one.
CommandCenterView::~CommandCenterView() {
    if (Slot() == this) Slot() = nullptr;
}

// Searches the scene when the slot is empty, for instance when it is called before this view's
// Awake, and remembers what it finds. The result can still be null, so callers test it.
CommandCenterView* CommandCenterView::Instance() {
    if (Slot() == nullptr) Slot() = Engine::SceneManager::FindFirstActive<CommandCenterView>();
    return Slot();
}

// Registers before building, so that code reached from Build can already find the view through
// Instance. A later view's Awake takes the slot over.
void CommandCenterView::Awake() {
    Slot() = this;
    Build();
}

// Attaching the upgrade screen here is a first try: without a player battleship it changes
// nothing, and ToggleUpgradeView attaches again before it opens the screen.
void CommandCenterView::Start() {
    FollowRefuelling();
    AttachUpgradeViewToPlayer();
}

// The subscriptions go first because their callbacks capture this. The blink has to be killed as
// well, since it loops without end and writes to a text of this view.
void CommandCenterView::OnDestroy() {
    mainSceneChanged = {};
    fuelChanged = {};
    refuelMessageBlink.Kill();
    // A running tint stops without its callbacks.
    if (screenOpacityChangeSequence.IsActive()) screenOpacityChangeSequence.Kill();
    pendingCallbacks.clear();
    dialogFadeEffect.reset();
    // The reflection tint is shared state, not this view's own, so only the view still registered
    // resets it; one that has been replaced leaves the newer view's tint alone.
    if (Slot() == this) {
        Slot() = nullptr;
        CommandCenterCharacterReflectionDyer::ResetTintColor();
    }
}

// The flag makes later calls return at once. Order counts here: siblings made later draw over
// earlier ones, and some steps need parts made before them. The player HUD needs the resources
// panel, the info panels need the popup, the shop and upgrade screens need ResourcesUI, and the
// forge screen needs the shop's preview card.
void CommandCenterView::Build() {
    if (built) return;
    built = true;
    Engine::GameObject& root = gameObject();

    // The bridge: space beyond the glass, the glass, the consoles' frame.
    Engine::GameObject& bridgeObject = root.CreateChild("Bridge");
    // The lowest order of the root canvases: the player HUD is at 5, this HUD at 20, the fade at
    // 90 and the input blocker at 100.
    RootCanvas(bridgeObject, -20);
    bridge = Engine::ObjectHandle<Engine::GameObject>(bridgeObject);
    W::FillWith(bridgeObject, "Space", Palette::SPACE).GetComponent<Engine::UIImage>()->raycastTarget = false;
    W::StarField(W::Fill(bridgeObject, "Stars"), {1280, 720}, 120, Widgets::StarSpread::GoldenBands);
    Engine::GameObject& planet = W::Placed(bridgeObject, "Planet", {0, 1}, {0, 1}, {420, 420}, {-120, 140});
    auto& planetShape = planet.AddComponent<Dialogs::UIShape>();
    // Both discs share the centre (210, 210). The opaque one of radius 200 covers the middle of
    // the faint one of radius 210, which leaves a glow 10 units wide around the rim.
    planetShape.AddDisc({210, 210}, 210, Palette::WithAlpha(Palette::ACCENT, 0.08f), 64);
    planetShape.AddDisc({210, 210}, 200, Palette::WithAlpha(Palette::PANEL, 1.0f), 64);
    // The star system behind the glass, over the stand-in sky while one is loaded.
    Space::SpaceBackdrop::Build(bridgeObject);
    // Starts with the clear colour. TintGlass and BrokeCommandCenter later change only this
    // image's colour, so the handle is kept as a plain Graphic.
    Engine::GameObject& glassObject = W::FillWith(bridgeObject, "Glass", ClearGlass());
    glassObject.GetComponent<Engine::UIImage>()->raycastTarget = false;
    glass = Engine::ObjectHandle<Engine::Graphic>(*glassObject.GetComponent<Engine::UIImage>());
    // On the glass: what it reflects, the sun's glint and the crew's reflections (BridgeCrew).
    CommandCenterGlassWindow::Build(glassObject);
    Engine::GameObject& reflections = W::Fill(glassObject, "CrewReflections");
    crewReflections = Engine::ObjectHandle<Engine::GameObject>(reflections);
    Engine::GameObject& frame = W::Fill(bridgeObject, "Frame");
    auto& frameShape = frame.AddComponent<Dialogs::UIShape>();
    // The frame is two bands across the full width: 0 to 86 with its border line up to 88, and 666
    // to 720 with its border line from 664. The space from 88 to 664 stays open for the view.
    frameShape.AddRect({0, 0}, {1280, 86}, Palette::WithAlpha(Palette::PANEL, 1.0f));
    frameShape.AddRect({0, 86}, {1280, 2}, Palette::BORDER);
    frameShape.AddRect({0, 666}, {1280, 54}, Palette::WithAlpha(Palette::PANEL, 1.0f));
    frameShape.AddRect({0, 664}, {1280, 2}, Palette::BORDER);
    frameShape.raycastTarget = false;
    // The hologram pod on the consoles (the layout's "HoloPod", drawn from vector shapes) stands on
    // the bridge, in front of the glass and behind the crew, and leaves with the bridge.
    if (Engine::GameObject* pod = root.FindChild("HoloPod")) {
        pod->SetParent(&bridgeObject, false);
        if (Engine::GameObject* hologram = pod->FindChild("Hologram")) {
            holoPodDisplay = Engine::ObjectHandle<Engine::GameObject>(*hologram);
            // SetHolopodCameraState keeps its flag even when there is no hologram to switch, so a
            // state set earlier is applied here.
            hologram->SetActive(holopodCameraOn);
        }
    }
    // Made after the glass and the frame, so it tints them as well. It stays inactive until
    // BrokeCommandCenter shows it.
    Engine::GameObject& broken =
        W::FillWith(bridgeObject, "BrokenCC", Palette::WithAlpha(Palette::ENEMY, 0.25f));
    broken.SetActive(false);
    brokenCC = Engine::ObjectHandle<Engine::GameObject>(broken);

    // The HUD over every screen of the hub.
    Engine::GameObject& hud = root.CreateChild("Hud");
    RootCanvas(hud, 20);

    Engine::GameObject& resources = W::Placed(hud, "Resources", {1, 1}, {1, 1}, {312, 32}, {-130, -58});
    resourcesGroup = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(resources, 0.25f));
    // Remembered because the surrender offer moves this panel; HideResourceFromSurrender puts it
    // back here.
    resourcesBridgePosition = W::RectOf(resources).AnchoredPosition();
    // Moves the battleship HUD's resource counters into the panel just made. ResourcesUI returns
    // null until this has run, so the screens that take it are built further down.
    BuildPlayerBattleshipStateUI(root, resources);

    Engine::GameObject& toggleObject =
        W::Placed(hud, "ToggleStarMap", {1, 1}, {1, 1}, {230, 40}, {-130, -10});
    starMapButtonGroup = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(toggleObject, 0.25f));
    Engine::GameObject& glow = W::Fill(toggleObject, "Glow");
    W::RectOf(glow).SetSizeDelta({12, 12});
    glow.AddComponent<Engine::UIImage>().color = Palette::WithAlpha(Palette::WARNING, 0.0f);
    glow.SetActive(false);
    Engine::GameObject& border = W::Fill(toggleObject, "Border");
    auto& borderImage = border.AddComponent<Engine::UIImage>();
    borderImage.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(border, "Inside");
    // Inside is 4 units smaller than the border in each direction and opaque, so only the edge of
    // the accent image shows, as an outline. The glow goes the other way: 12 units larger than the
    // button, it shows around it.
    W::RectOf(inside).SetSizeDelta({-4, -4});
    inside.AddComponent<Engine::UIImage>().color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    Engine::GameObject& starIcon =
        W::Placed(toggleObject, "StarMapIcon", {0, 0.5f}, {0, 0.5f}, {24, 24}, {12, 0});
    auto& starShape = starIcon.AddComponent<Dialogs::UIShape>();
    starShape.AddDisc({6, 12}, 4, Palette::TEXT, 12);
    starShape.AddDisc({18, 18}, 3, Palette::TEXT, 12);
    starShape.AddDisc({18, 6}, 3, Palette::TEXT, 12);
    starShape.raycastTarget = false;
    Engine::GameObject& closeIcon =
        W::Placed(toggleObject, "CloseIcon", {0, 0.5f}, {0, 0.5f}, {24, 24}, {12, 0});
    auto& closeShape = closeIcon.AddComponent<Dialogs::UIShape>();
    closeShape.AddPolygon({{2, 5}, {5, 2}, {22, 19}, {19, 22}}, Palette::TEXT);
    closeShape.AddPolygon({{19, 2}, {22, 5}, {5, 22}, {2, 19}}, Palette::TEXT);
    closeShape.raycastTarget = false;
    // Both icons stand at the same spot, so the cross starts hidden under the star map icon's
    // turn.
    closeIcon.SetActive(false);
    Engine::GameObject& caption = W::Placed(toggleObject, "Caption", {0, 0}, {0, 0}, {180, 40}, {44, 0});
    // Stretches the box with the button, 52 units narrower than it. At a width of 230 the caption
    // runs from 44 to 222, clear of the icon, which ends at 36, and with 8 units free on the
    // right.
    W::RectOf(caption).SetAnchorMax({1, 1});
    W::RectOf(caption).SetSizeDelta({-52, 0});
    Engine::UIText& captionText = W::BoxText(caption, W::BODY_SIZE, Palette::TEXT);
    auto& toggleComponent = toggleObject.AddComponent<ToggleStarMap>();
    toggleComponent.border = Engine::ObjectHandle<Engine::Graphic>(borderImage);
    toggleComponent.StarMapIcon = Engine::ObjectHandle<Engine::GameObject>(starIcon);
    toggleComponent.CloseIcon = Engine::ObjectHandle<Engine::GameObject>(closeIcon);
    toggleComponent.buttonText = Engine::ObjectHandle<Engine::UIText>(captionText);
    toggleComponent.colorBlink = Engine::ObjectHandle<Engine::GameObject>(glow);
    toggleComponent.button = Engine::ObjectHandle<Engine::Button>(border.AddComponent<Engine::Button>());
    toggle = Engine::ObjectHandle<ToggleStarMap>(toggleComponent);

    // The popup that explains what the player points at on the HUD.
    unitInfoPopup = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(
        InfoPanels::UnitInfoPopupUI::Create(hud, "UnitInfoPopupUI", false, {0.0f, 0.0f}));

    // The anomaly indicator, at the top of the bridge.
    Engine::GameObject& anomalyObject =
        W::Placed(hud, "AnomalyIndicator", {0.5f, 1}, {0.5f, 1}, {420, 130}, {0, -96});
    anomalyGroup = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(anomalyObject, 0.25f));
    Engine::GameObject& content = W::Fill(anomalyObject, "Everything");
    auto& everything = content.AddComponent<Engine::CanvasGroup>();
    auto& indicator = anomalyObject.AddComponent<Exploration::AnomalyIndicator>();
    indicator.everything = Engine::ObjectHandle<Engine::CanvasGroup>(everything);
    Engine::GameObject& signal = W::Placed(content, "Signal", {0.5f, 1}, {0.5f, 1}, {64, 64});
    auto& back = signal.AddComponent<Engine::UIImage>();
    back.raycastTarget = false;
    indicator.background = Engine::ObjectHandle<Engine::Graphic>(back);
    indicator.signalAnomalyContainer = Engine::ObjectHandle<Engine::GameObject>(signal);
    // Two rings of dots share one centre. The first has radius 22 and the second radius 16, and
    // each is handed to its own field of the indicator.
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& ring =
            W::Placed(signal, i == 0 ? "Ring1" : "Ring2", {0, 0.5f}, {0.5f, 0.5f}, {44, 44}, {32, 0});
        auto& shape = ring.AddComponent<Dialogs::UIShape>();
        const float r = i == 0 ? 22.0f : 16.0f;
        for (int k = 0; k < 6; ++k) {
            // Six steps of 1.0472 radians make a full turn, so the dots stand 60 degrees apart. On
            // the first ring k = 0 gives a dot at (44, 22), the middle of the box's side.
            const float a = static_cast<float>(k) * 1.0472f;
            shape.AddDisc({22 + r * std::cos(a), 22 + r * std::sin(a)}, 2.5f, Palette::TEXT, 8);
        }
        shape.raycastTarget = false;
        (i == 0 ? indicator.anomalyIndicator1 : indicator.anomalyIndicator2) =
            Engine::ObjectHandle<Engine::Graphic>(shape);
    }
    Engine::GameObject& glyph = W::Placed(signal, "Glyph", {0, 0.5f}, {0.5f, 0.5f}, {20, 20}, {32, 0});
    auto& glyphShape = glyph.AddComponent<Dialogs::UIShape>();
    glyphShape.AddPolygon({{10, 20}, {20, 0}, {0, 0}}, Palette::TEXT);
    glyphShape.raycastTarget = false;
    indicator.anomalyMainImage1 = Engine::ObjectHandle<Engine::Graphic>(glyphShape);
    // The caption is laid out at the width it has in the open panel, past the glyph, and clipped to
    // the panel, so that while the panel opens it is uncovered instead of wrapped into the narrow box.
    Engine::GameObject& captionClip = W::Fill(signal, "CaptionClip");
    captionClip.AddComponent<Engine::RectMask2D>();
    // Starting at 70 with a width of panelSize - 76, the caption ends 6 units short of the open
    // panel's edge.
    Engine::GameObject& signalCaption = W::Placed(captionClip, "Caption", {0, 0.5f}, {0, 0.5f},
                                                  {indicator.panelSize - 76.0f, 64.0f}, {70.0f, 0.0f});
    // The signal panel keeps its starting scale while it is shown: its caption is sized so that it
    // is drawn at the small text size at least.
    indicator.signalAnomalyText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(signalCaption, std::max(W::BODY_SIZE, W::SMALL_SIZE / indicator.mainImageStartingScale),
                   Palette::WARNING));
    Engine::GameObject& result = W::Placed(content, "Result", {0.5f, 1}, {0.5f, 1}, {360, 0}, {0, -72});
    indicator.encounteredAnomalyContainer = Engine::ObjectHandle<Engine::GameObject>(result);
    indicator.encounteredAnomalyText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(result, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center));
    Engine::GameObject& invisibility =
        W::Placed(content, "Invisibility", {0.5f, 1}, {0.5f, 1}, {360, 24}, {0, -100});
    indicator.invisibilityContainer = Engine::ObjectHandle<Engine::GameObject>(invisibility);
    auto& invisibleImage = invisibility.AddComponent<Engine::UIImage>();
    invisibleImage.color = Palette::WithAlpha(Palette::ACCENT, 0.0f);
    invisibleImage.raycastTarget = false;
    indicator.invisibilityImage = Engine::ObjectHandle<Engine::Graphic>(invisibleImage);
    Engine::GameObject& invisibleCaption = W::Fill(invisibility, "Caption");
    indicator.invisibilityText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(invisibleCaption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center));
    indicator.endPosition = {0, 0};
    anomaly = Engine::ObjectHandle<Exploration::AnomalyIndicator>(indicator);
    // Called once the parts and the end position are set, so that the indicator starts from a
    // complete setup.
    indicator.Reset();

    // The system view's panels: the point's name card at the bottom left.
    Engine::GameObject& systemObject = W::Fill(hud, "SystemUI");
    systemUI = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(systemObject, 0.3f));
    nameCard = BuildSystemNameCard(systemObject);
    Engine::GameObject& refuel =
        W::Placed(systemObject, "RefuelHint", {0.5f, 0}, {0.5f, 0}, {520, 30}, {0, 76});
    refuelHint = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(refuel, 0.25f));
    // The text goes on the hint's own object, beside its group, because SetRefuelMessage looks for
    // it there with GetComponent and not among the children.
    W::BoxText(refuel, W::BODY_SIZE, Palette::WARNING, Engine::TextAlignment::Center)
        .SetText(i18n::t("velx.navigation.waitAndRefuel.label"));
    systemMap = BuildSystemMapParts(systemObject, hud);
    consoleHints = Engine::ObjectHandle<CommandConsoleHintStrip>(CommandConsoleHintStrip::Build(hud));

    // The auxiliary systems, the mutator badges and the popups over the rest of the HUD.
    if (InfoPanels::UnitInfoPopupUI* popup = unitInfoPopup.Get())
        infoPanels =
            Engine::ObjectHandle<CommandCenterInfoPanels>(CommandCenterInfoPanels::Build(hud, *popup));

    // The point's action card, the shop screen and the drop panel.
    shopScreens = ShopScreensLayout::Build(systemObject, hud, ResourcesUI(), unitInfoPopup.Get());
    BuildUpgradeView(hud, systemObject);
    // The forge's card in the action card, and the forge screen.
    forgeScreen = ForgeScreenLayout::Build(shopScreens.forgePreview.Get(), hud);

    BuildFade(root);

    // Swallows the pointer while a switch runs.
    Engine::GameObject& blocker = root.CreateChild("BlockingOverlay");
    // At 100 it lies above the fade's 90. The image is fully transparent but keeps its raycast
    // target, and that is what stops the pointer while the object is active.
    RootCanvas(blocker, 100);
    W::FillWith(blocker, "Blocker", {0, 0, 0, 0});
    blocker.SetActive(false);
    blockingOverlay = Engine::ObjectHandle<Engine::GameObject>(blocker);
}

// The blend image starts transparent and inactive and does not take the pointer, so the HUD below
// stays usable between fades. Officer departures and dialogs share this one effect:
// dialogFadeEffect wraps the same component that PlayOfficerEllipsis uses.
void CommandCenterView::BuildFade(Engine::GameObject& _root) {
    // Over the HUD and the dialogs, under the switch's input blocker.
    Engine::GameObject& fadeObject = _root.CreateChild("FadingImageEffects");
    RootCanvas(fadeObject, 90);
    auto& effect = fadeObject.AddComponent<Rendering::FadingImageEffects>();
    Engine::GameObject& blend = W::FillWith(fadeObject, "Blend", {0, 0, 0, 0});
    auto* image = blend.GetComponent<Engine::UIImage>();
    image->raycastTarget = false;
    blend.SetActive(false);
    effect.overlay = Engine::ObjectHandle<Engine::Graphic>(*image);
    fadingImageEffects = Engine::ObjectHandle<Rendering::FadingImageEffects>(effect);
    dialogFadeEffect = std::make_unique<CommandCenterFadeEffect>(effect);
}

// Hands over parts that Build made, so it has to run after Build. What is passed on are handles to
// the same objects, not copies.
void CommandCenterView::LinkSystemView(Exploration::SystemViewController& _systemView) {
    _systemView.allUIGroup = systemUI;
    _systemView.systemPOIViz = nameCard;
    // The card's star map line is the hint for opening the map, the system map's as well.
    if (Exploration::SystemPOIVis* card = nameCard.Get()) {
        if (Engine::GameObject* hint = card->gameObject().FindChild("Hint")) {
            if (auto* group = hint->GetComponent<Engine::CanvasGroup>())
                _systemView.showOpenStarmapControlInfo = Engine::ObjectHandle<Engine::CanvasGroup>(*group);
        }
    }
    LinkSystemMapParts(systemMap, _systemView);
    // Comes after the card's hint has been looked up, because the map takes the value from the
    // system view. Without a hint on the card, the map gets whatever the system view held before.
    if (Exploration::SystemViz* map = systemMap.map.Get())
        map->showOpenStarmapControlInfo = _systemView.showOpenStarmapControlInfo;
    shopScreens.Link(_systemView);
    _systemView.upgradeButton = upgradeButtonGroup;
    LinkExpeditionEntry(_systemView);
    forgeScreen.Link(_systemView);
    if (UI::UIGroupManager* group = systemUI.Get()) SystemViewBridgeLink::Install(group->gameObject());
}

Engine::Color CommandCenterView::GlassColor() const {
    const Engine::Graphic* image = glass.Get();
    return image != nullptr ? image->color : Engine::Color{};
}

// Shared by the lighten, darken and tint requests. Broken glass drops a request without running
// its callback. Asking for the state already targeted, even if its tint is still running, calls
// back at once and raises no event. Otherwise the callback and the event wait for the end of the
// tint.
void CommandCenterView::TintGlass(GlassState _target, Engine::Color _color, Callback _callback,
                                  Engine::Event<>& _event) {
    if (glassState == GlassState::broken) return;
    if (glassState == _target) {
        if (_callback) _callback();
        return;
    }
    // Set before the running tint is completed below: a callback run by Complete that asks for
    // this same target then returns early instead of starting a second tint.
    glassState = _target;
    // A tint still running completes first: its callbacks run now.
    if (screenOpacityChangeSequence.IsActive()) screenOpacityChangeSequence.Complete();
    screenOpacityChangeSequence = {};
    std::vector<Callback> callbacks;
    if (_callback) callbacks.push_back(std::move(_callback));
    Engine::Graphic* image = glass.Get();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    if (image != nullptr) {
        sequence.Insert(0.0f, Engine::Tweens::To([image] { return image->color; },
                                                 [image](Engine::Color _c) { image->color = _c; }, _color,
                                                 GLASS_TINT_DURATION));
    } else {
        // With no image to colour, the sequence still lasts as long, so the callback and the event
        // come at their usual time.
        sequence.AppendInterval(GLASS_TINT_DURATION);
    }
    // The crew's reflections follow the lights' darkening: the ambiance's colour with the lights
    // full, the primary colour darkened to a quarter with the lights off.
    const Engine::Color clearReflection = ambianceColor;
    const Engine::Color darkReflection = DarkReflectionTint();
    // Only clear glass asks for a darkening of 0; dark and tinted glass both ask for 1. At a ratio
    // of 0 the reflections have the ambiance's colour, at 1 the darkened primary, and at 0.5 the
    // halfway mix.
    BridgeLightsLink::AddDarkening(sequence, _target == GlassState::clearingOrCleared ? 0.0f : 1.0f,
                                   GLASS_TINT_DURATION, [clearReflection, darkReflection](float _ratio) {
                                       CommandCenterCharacterReflectionDyer::SetTintColor(
                                           Engine::Color::Lerp(clearReflection, darkReflection, _ratio));
                                   });
    Engine::Event<>* event = &_event;
    // The requester's callback runs before the event is raised, so the event's listeners find its
    // work done.
    sequence.OnComplete([callbacks = std::move(callbacks), event] {
        for (const Callback& callback : callbacks) callback();
        event->Raise();
    });
    screenOpacityChangeSequence = sequence;
}

void CommandCenterView::LightenCommandCenter(Callback _callback) {
    TintGlass(GlassState::clearingOrCleared, ClearGlass(), std::move(_callback), OnGlassLigtened);
}

void CommandCenterView::DarkenCommandCenter(Callback _callback) {
    TintGlass(GlassState::darkeningOrDarkened, DarkGlass(), std::move(_callback), OnGlassDarkened);
}

void CommandCenterView::TintCommandCenter(Callback _callback) {
    TintGlass(GlassState::tintingOrTinted, TintedGlass(), std::move(_callback), OnGlassTinted);
}

// From here on TintGlass ignores requests, so no later tint paints over the broken look. The
// colours are set directly, without a tween.
void CommandCenterView::BrokeCommandCenter() {
    // Killed, not completed as in TintGlass, so the callbacks of the interrupted tint do not run.
    if (screenOpacityChangeSequence.IsActive()) screenOpacityChangeSequence.Kill();
    screenOpacityChangeSequence = {};
    glassState = GlassState::broken;
    CommandCenterCharacterReflectionDyer::SetTintColor({1.0f, 0.0f, 0.0f, 1.0f});
    if (Engine::Graphic* image = glass.Get()) image->color = {0.1f, 0.0f, 0.0f, 1.0f};
    // The officers' figures leave the bridge with its glass; the broken bridge shows instead.
    if (BridgeCrew* crew = BridgeCrew::Instance()) {
        if (AllCharactersController* figures = crew->Characters()) figures->gameObject().SetActive(false);
    }
    if (Engine::GameObject* object = brokenCC.Get()) object->SetActive(true);
    BridgeLightsLink::BreakLights(glass.Get());
}

void CommandCenterView::SetHolopodCameraState(bool _activated) {
    holopodCameraOn = _activated;
    if (Engine::GameObject* hologram = holoPodDisplay.Get()) hologram->SetActive(_activated);
}

void CommandCenterView::TurnLightsOn() {
    ChangeLightSettings(true);
}

void CommandCenterView::TurnLightsOff() {
    ChangeLightSettings(false);
}

void CommandCenterView::ChangeLightSettings(bool _on) {
    BridgeLightsLink::SetLightsOn(_on);
}

void CommandCenterView::SetBridgeVisible(bool _visible) {
    if (Engine::GameObject* object = bridge.Get()) object->SetActive(_visible);
}

// The instant flag concerns only the star map button; the bridge appears at once either way. Hide
// also takes the anomaly indicator away, but showing it again is left to RefreshAnomalyIndicator.
void CommandCenterView::Show(bool _instant) {
    SetBridgeVisible(true);
    if (UI::UIGroupManager* group = starMapButtonGroup.Get()) {
        if (_instant) {
            group->InstantShow();
        } else {
            group->Show(-1.0f);
        }
    }
}

// The bridge is switched off at once while both groups can still fade, because they hang under the
// HUD's canvas and not under the bridge.
void CommandCenterView::Hide() {
    if (UI::UIGroupManager* group = starMapButtonGroup.Get()) group->Hide(0.0f, 0.25f);
    if (UI::UIGroupManager* group = anomalyGroup.Get()) group->Hide(0.0f, 0.25f);
    SetBridgeVisible(false);
}

// Acts only when the state has to change, so repeated calls do not restart a fade. A group on its
// way out counts as hidden, so a show request during the fade-out brings it back.
void CommandCenterView::RefreshAnomalyIndicator(bool _show) {
    UI::UIGroupManager* group = anomalyGroup.Get();
    if (group == nullptr) return;
    if (_show && group->IsHiddenOrHidding()) group->Show(-1.0f);
    if (!_show && !group->IsHiddenOrHidding()) group->Hide(0.0f);
}

void CommandCenterView::ShowResources() {
    if (UI::UIGroupManager* group = resourcesGroup.Get(); group != nullptr && group->IsHiddenOrHidding())
        group->Show(-1.0f);
}

void CommandCenterView::HideResources(float _delay) {
    if (UI::UIGroupManager* group = resourcesGroup.Get(); group != nullptr && !group->IsHiddenOrHidding())
        group->Hide(_delay);
}

// --- The core system

InfoPanels::UnitInfoPopupUI* CommandCenterView::UnitInfoPopupUI() const {
    return unitInfoPopup.Get();
}

Fight::InhibitedFightUI* CommandCenterView::InhibitedFightUI() const {
    return inhibitedFightUI.Get();
}

// BuildPlayerBattleshipStateUI passes the panel that belongs to its HUD. Null empties the handle,
// and ShowCoreSystem and HideCoreSystem then skip the panel.
void CommandCenterView::SetInhibitedFightUI(Fight::InhibitedFightUI* _panel) {
    inhibitedFightUI = _panel != nullptr ? Engine::ObjectHandle<Fight::InhibitedFightUI>(*_panel)
                                         : Engine::ObjectHandle<Fight::InhibitedFightUI>();
}

// The badges and the fight panel are tested separately, so one still shows without the other. Both
// get the same delay.
void CommandCenterView::ShowCoreSystem(float _delay) {
    if (CommandCenterInfoPanels* panels = infoPanels.Get()) panels->ShowMutator(_delay);
    if (Fight::InhibitedFightUI* panel = inhibitedFightUI.Get()) panel->ShowIfPossible(_delay);
}

void CommandCenterView::HideCoreSystem() {
    if (CommandCenterInfoPanels* panels = infoPanels.Get()) panels->HideMutator();
    if (Fight::InhibitedFightUI* panel = inhibitedFightUI.Get()) panel->Hide(false);
}

// --- The command console's pad hints

CommandConsoleHintStrip* CommandCenterView::ConsoleHints() const {
    return consoleHints.Get();
}

// Null until Build has made the strip, so callers have to test the result; the four getters below
// follow the same rule.
Engine::CanvasGroup* CommandCenterView::ShowCommandConsoleCycleAux() const {
    const CommandConsoleHintStrip* strip = consoleHints.Get();
    return strip != nullptr ? strip->Group(UI::CommandConsoleHints::Hint::CycleAux) : nullptr;
}

Engine::CanvasGroup* CommandCenterView::ShowCommandConsoleCycleAuxHud() const {
    const CommandConsoleHintStrip* strip = consoleHints.Get();
    return strip != nullptr ? strip->Group(UI::CommandConsoleHints::Hint::CycleAuxHud) : nullptr;
}

Engine::CanvasGroup* CommandCenterView::ShowCommandConsoleCycleOfficer() const {
    const CommandConsoleHintStrip* strip = consoleHints.Get();
    return strip != nullptr ? strip->Group(UI::CommandConsoleHints::Hint::CycleOfficer) : nullptr;
}

Engine::CanvasGroup* CommandCenterView::ShowCommandConsoleCycleInfo() const {
    const CommandConsoleHintStrip* strip = consoleHints.Get();
    return strip != nullptr ? strip->Group(UI::CommandConsoleHints::Hint::CycleInfo) : nullptr;
}

Engine::CanvasGroup* CommandCenterView::ShowCommandConsoleExploreStatus() const {
    const CommandConsoleHintStrip* strip = consoleHints.Get();
    return strip != nullptr ? strip->Group(UI::CommandConsoleHints::Hint::ExploreStatus) : nullptr;
}

// --- Refuelling hints

void CommandCenterView::FollowRefuelling() {
    // The event's values are ignored, because UpdateRefuellingInfo reads the present scene and
    // fuel itself. Without a player state only scene changes are followed.
    mainSceneChanged =
        GameState::OnMainSceneChanged().Subscribe([this](SceneName, SceneName) { UpdateRefuellingInfo(); });
    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        fuelChanged = player->OnFuelChanged.Subscribe([this](int, int) { UpdateRefuellingInfo(); });
}

// The flag is stored before the refreshes, since UpdateRefuellingInfo reads it to decide whether
// fuel counts as needed.
void CommandCenterView::SetRefuelBlockedByPropagation(bool _blocked) {
    refuelBlockedByPropagation = _blocked;
    if (Fight::ResourcesUI* resources = ResourcesUI()) resources->RefreshDisplay();
    UpdateRefuellingInfo();
}

bool CommandCenterView::RefuelMessageShown() const {
    const UI::UIGroupManager* hint = refuelHint.Get();
    return hint != nullptr && !hint->IsHiddenOrHidding();
}

// Made for repeated calls, as each scene or fuel change leads here: with the message already up,
// true neither shows it again nor starts a second blink.
void CommandCenterView::SetRefuelMessage(bool _shown) {
    UI::UIGroupManager* hint = refuelHint.Get();
    if (hint == nullptr) return;
    Engine::UIText* text = hint->gameObject().GetComponent<Engine::UIText>();
    if (_shown) {
        if (hint->IsHiddenOrHidding()) hint->Show(-1.0f);
        // The message blinks while it is up.
        if (text != nullptr && !refuelMessageBlink.IsActive()) {
            // The blink starts from the full colour, takes the alpha to 0.35 and back, and repeats
            // without end, so the hide path and OnDestroy have to kill it.
            text->color = Palette::WARNING;
            refuelMessageBlink = Engine::Tweens::ToAlpha(
                [text] { return text->color; }, [text](Engine::Color _c) { text->color = _c; }, 0.35f, 0.6f);
            refuelMessageBlink.SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
        }
        return;
    }
    refuelMessageBlink.Kill();
    // The kill can catch the text at a lowered alpha, so its colour is restored.
    if (text != nullptr) text->color = Palette::WARNING;
    if (!hint->IsHiddenOrHidding()) hint->Hide(0.0f);
}

// Works everything out again from the current scene, fuel and flags, so callers just change one
// input and call it. Without a map or a player, or in confined mode, it leaves the display as it
// is.
void CommandCenterView::UpdateRefuellingInfo() {
    Navigation::NavigationControllerBehaviour* map = Navigation::NavigationControllerBehaviour::Instance();
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (map == nullptr || player == nullptr || GameConfig::GameInConfinedMode()) return;
    // Fuel of 0 counts as needed and fuel of 1 does not; a block by propagation overrules both.
    const bool fuelNeeded = !refuelBlockedByPropagation && player->Fuel() < 1;
    const bool onMap = GameState::IsInScene(SceneName::Navigation);
    // With no fuel on the navigation map, the map's refuel panel shows. With no fuel in the
    // exploration scene, the button glows and the message blinks instead, provided display is
    // allowed.
    const bool glow =
        fuelNeeded && GameState::IsInScene(SceneName::Exploration) && refuellingElementCanBeDisplayed;
    if (fuelNeeded && onMap) {
        map->ShowRefuelPanel();
    } else {
        // In this branch the argument is false only on the map with no fuel needed. Off the map,
        // or with fuel needed elsewhere, it is true.
        map->HideRefuelPanel(fuelNeeded || !onMap);
    }
    if (ToggleStarMap* button = toggle.Get()) {
        if (glow) {
            button->StartGlowing();
        } else {
            button->StopGlowing();
        }
    }
    SetRefuelMessage(glow);
}

// Display is allowed without a battleship, or with one that has no overflowing prop. The result
// tells whether the hints may show, not whether they do: with fuel left it can be true while
// nothing appears.
bool CommandCenterView::TryShowRefuellingElements() {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    refuellingElementCanBeDisplayed = battleship == nullptr || !battleship->HasOverflowingProp();
    UpdateRefuellingInfo();
    return refuellingElementCanBeDisplayed;
}

// The flag stays down until TryShowRefuellingElements sets it again, so a fuel or scene change in
// between does not bring the glow back. The map's own refuel panel does not depend on it.
void CommandCenterView::HideRefuellingElements() {
    refuellingElementCanBeDisplayed = false;
    UpdateRefuellingInfo();
}

// Lowers the refuelling flag first, so the hints stay away during the move, and clears popups and
// the anomaly indicator along with them.
void CommandCenterView::OnTransitingBetweenPOI() {
    refuellingElementCanBeDisplayed = false;
    UpdateRefuellingInfo();
    HideCurrentPopups();
    RefreshAnomalyIndicator(false);
}

// --- The resources beside the surrender offer

void CommandCenterView::ShowResourceForSurrender() {
    UI::UIGroupManager* group = resourcesGroup.Get();
    if (group == nullptr) return;
    // Moved before it is shown, so it appears in place. Measured from the top right corner, the
    // 312 wide panel spans 484 to 796, centred on 640, and 168 to 200 from the top; the offer's
    // 300 high panel begins at 210.
    W::RectOf(group->gameObject()).SetAnchoredPosition(RESOURCES_SURRENDER_POSITION);
    group->Show(-1.0f);
}

void CommandCenterView::HideResourceFromSurrender() {
    UI::UIGroupManager* group = resourcesGroup.Get();
    if (group == nullptr) return;
    // The delayed call can run after this view is gone, so it captures the group's handle and a
    // copy of the position, not this. Moving the panel at once would make it jump while it fades.
    const Engine::ObjectHandle<UI::UIGroupManager> handle(*group);
    const Engine::Vector2 back = resourcesBridgePosition;
    group->Hide(0.0f, SURRENDER_RESOURCES_HIDE_DURATION);
    // Back on the bridge once out of sight.
    Engine::Tweens::DelayedCall(
        SURRENDER_RESOURCES_HIDE_DURATION,
        [handle, back] {
            if (UI::UIGroupManager* hidden = handle.Get())
                W::RectOf(hidden->gameObject()).SetAnchoredPosition(back);
        },
        true);
}

// --- Officers away

void CommandCenterView::ClearDialogViewsDuringEllipsis() {
    // The three mission methods call this at black, so the views are emptied while the screen is
    // covered. Without a controller or a dialog there is nothing to clear.
    if (CommandCenterController* controller = CommandCenterController::Instance()) {
        if (Dialogs::DialogChoiceController* dialog = controller->DialogController())
            dialog->ClearViewsDuringEllipsis();
    }
}

// The first callback runs when the screen is black, the second when the fade has ended. Without
// the effect component neither runs.
void CommandCenterView::PlayOfficerEllipsis(Callback _atBlack, Callback _onEnd) {
    Rendering::FadingImageEffects* fade = fadingImageEffects.Get();
    if (fade == nullptr) {
        Engine::PlatformLog::Assert(
            "The command centre has no fade effect: the officers cannot leave or return");
        return;
    }
    // Ellipsis takes the end callback before the one at black, the reverse of this method's own
    // order, so swapping them here would change the crew in plain view. The fade's three durations
    // are equal.
    fade->Ellipsis(OFFICER_AWAY_FADE, OFFICER_AWAY_FADE, OFFICER_AWAY_FADE, std::move(_onEnd),
                   std::move(_atBlack), Engine::Ease::OutQuad, Engine::Ease::OutQuad);
}

// Compares the objects' addresses, so two officers sharing a definition are told apart.
bool CommandCenterView::IsOfficerAway(const PlayerStatus::OfficerState* _officer) const {
    return std::any_of(officersAway.begin(), officersAway.end(),
                       [_officer](const auto& _away) { return _away.get() == _officer; });
}

// The list works as a stack: this is the officer sent last, and RetrieveOfficerFromMission takes
// from the same end. Null when nobody is away.
PlayerStatus::OfficerState* CommandCenterView::OfficerAway() const {
    return officersAway.empty() ? nullptr : officersAway.back().get();
}

// The officer joins the list at once, before the fade, so IsOfficerAway is already true while the
// screen is still darkening. The event that announces the change waits for black, and
// OnOfficerGone for the end.
void CommandCenterView::SendOfficerInMission(const std::shared_ptr<PlayerStatus::OfficerState>& _officer) {
    std::shared_ptr<PlayerStatus::OfficerState> officer = _officer;
    if (officer == nullptr) {
        // The first officer of the roster, unless already away.
        const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
        // This default choice adds nobody when there is no battleship, when the roster is empty or
        // when its first officer is already listed. The fade plays all the same.
        if (battleship != nullptr && !battleship->Officers().empty()) {
            const std::shared_ptr<PlayerStatus::OfficerState>& first = battleship->Officers().front();
            if (std::find(officersAway.begin(), officersAway.end(), first) == officersAway.end())
                officersAway.push_back(first);
        }
    } else {
        // A named officer is added as given, without the check made for the default choice.
        officersAway.push_back(std::move(officer));
    }
    PlayOfficerEllipsis(
        [this] {
            OnOfficersAwayChangedAtBlack.Raise();
            ClearDialogViewsDuringEllipsis();
        },
        [this] { OnOfficerGone.Raise(OfficerAway()); });
}

// Here the list changes only at black, unlike in SendOfficerInMission, so the officer counts as
// away until then. The flag merely silences the warning for an empty list. OnOfficerReturned
// carries whoever is still away: with A and then B sent, B returns and the event carries A, or
// null when the list is empty.
void CommandCenterView::RetrieveOfficerFromMission(bool _forceReturn) {
    if (officersAway.empty()) {
        if (!_forceReturn)
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "No officer is away... How could (s)he return ?");
        return;
    }
    PlayOfficerEllipsis(
        [this] {
            // Tested again because the list may have been emptied since the fade began, for
            // instance by RetrieveAllOfficersFromMission.
            if (!officersAway.empty()) officersAway.pop_back();
            OnOfficersAwayChangedAtBlack.Raise();
            ClearDialogViewsDuringEllipsis();
        },
        [this] { OnOfficerReturned.Raise(OfficerAway()); });
}

// The whole list is cleared under a single fade, so each event is raised once and not per officer.
// The final one carries null because nobody is left away.
void CommandCenterView::RetrieveAllOfficersFromMission(bool _forceReturn) {
    if (officersAway.empty()) {
        if (!_forceReturn)
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "No officer is away... How could (s)he return ?");
        return;
    }
    PlayOfficerEllipsis(
        [this] {
            officersAway.clear();
            OnOfficersAwayChangedAtBlack.Raise();
            ClearDialogViewsDuringEllipsis();
        },
        [this] { OnOfficerReturned.Raise(nullptr); });
}

}  // namespace Velmora::CommandCenter
