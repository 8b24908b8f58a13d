/*
 * Runs a paged picture recap from its layout settings to the unloading of its scene. Awake builds
 * the controls, sets the first page, then has each item fetch its picture from the table that Read
 * filled. The page container stays inactive until Update sees every item loaded. Buttons, swipes
 * and keys all end in SetPage, which slides the container and refreshes arrows and dots from the
 * current page. Closing runs once, whichever input asks for it, and leaves the freeing of the
 * pictures to the main thread queue.
 */
#include "7_shell/commandcenter/tutorial/HelpRecapController.h"

#include "1_foundation/tools/OverridablePropertyLayout.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/InputModuleHandlers.h"
#include "1_foundation/ui/SwipeListener.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "7_shell/commandcenter/tutorial/HelpRecapItemUI.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/MainThreadQueue.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <utility>

namespace Velmora::Tutorial {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

constexpr std::string_view kRecapLogContext = "HelpRecap";
constexpr float kRecapDotSize = 12.0f;

// The outer image shows only as a rim around the smaller inside panel, and the label lies over
// both. The click's subscription goes into the caller's list, so the caller decides how long the
// button stays connected.
Engine::GameObject& RecapButton(Engine::GameObject& _parent, const char* _name, Engine::Vector2 _anchor,
                                Engine::Vector2 _size, Engine::Vector2 _position, const std::string& _label,
                                std::function<void()> _clicked,
                                std::vector<Engine::Subscription>& _subscriptions) {
    Engine::GameObject& object = W::Placed(_parent, _name, _anchor, _anchor, _size, _position);
    auto& frame = object.AddComponent<Engine::UIImage>();
    frame.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(object, "Inside");
    W::RectOf(inside).SetSizeDelta({-4, -4});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    // Only the outer image, on the button's own object, takes the pointer; the panel on top must
    // not catch it.
    fill.raycastTarget = false;
    auto& button = object.AddComponent<UI::GenericButton>();
    // The state colours act on the inside panel, so the rim keeps its accent colour in every
    // state.
    button.targetGraphic = &fill;
    Engine::ColorBlock colors;
    colors.highlightedColor = {1.6f, 1.6f, 1.6f, 1.0f};
    colors.selectedColor = {1.6f, 2.2f, 3.2f, 1.0f};
    colors.pressedColor = {2.0f, 3.0f, 4.5f, 1.0f};
    button.colors = colors;
    Engine::UIText& label =
        W::TextOn(W::Fill(object, "Label"), W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center);
    label.SetText(_label);
    _subscriptions.push_back(button.onClick.Subscribe(std::move(_clicked)));
    return object;
}

}  // namespace

// Handles, subscriptions and the tween are left out because they belong to the original's objects;
// the copy makes its own in Awake.
HelpRecapController::HelpRecapController(const HelpRecapController& _other)
    : ComponentOf(_other), helpRecapConfig(_other.helpRecapConfig), titleKey(_other.titleKey) {}

// Faults in the page list are reported with their position and never stop the reading of the
// remaining entries. Without a "helpRecapConfig" field the table stays as it is.
void HelpRecapController::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("titleKey", titleKey);
    const Engine::Json* pages = _fields.Raw("helpRecapConfig");
    if (pages == nullptr) return;
    if (!pages->is_array()) {
        _fields.Report("helpRecapConfig: expected a list of pages");
        return;
    }
    for (std::size_t p = 0; p < pages->size(); ++p) {
        const Engine::Json& pageJson = (*pages)[p];
        // The page is added even when its entry is malformed or all its items are dropped, so a
        // page's position in the table follows the list in the layout.
        HelpRecapPage page;
        if (pageJson.is_object() && pageJson.contains("items") && pageJson["items"].is_array()) {
            for (std::size_t i = 0; i < pageJson["items"].size(); ++i) {
                const Engine::Json& itemJson = pageJson["items"][i];
                // The second page's first item, for example, is reported as
                // "helpRecapConfig[1].items[0]".
                const std::string where =
                    "helpRecapConfig[" + std::to_string(p) + "].items[" + std::to_string(i) + "]";
                if (!itemJson.is_object()) {
                    _fields.Report(where + ": expected an object");
                    continue;
                }
                // The item gets a reader of its own, whose problems stay with it until they are
                // passed on below with the item's position in front.
                Engine::FieldReader itemFields(itemJson);
                std::string keyName;
                itemFields.Read("key", keyName);
                const std::optional<TutorialKey> key = TutorialKeys::FromName(keyName);
                // An item without a known key could never be looked up, so it is reported and left
                // out.
                if (!key) {
                    _fields.Report(where + ": \"" + keyName + "\" names no tutorial");
                    continue;
                }
                HelpRecapItem item;
                item.key = *key;
                Tools::ReadOverridableProperty(itemFields, "recapImageRef", item.recapImageRef);
                itemFields.Finish();
                for (const std::string& problem : itemFields.Problems())
                    _fields.Report(where + ": " + problem);
                page.items.push_back(std::move(item));
            }
        } else {
            _fields.Report("helpRecapConfig[" + std::to_string(p) + "]: expected {\"items\": [...]}");
        }
        helpRecapConfig.push_back(std::move(page));
    }
}

// The count comes from the container's children and not from `helpRecapConfig`, which serves only
// as the picture table. Without a container it is 0.
int HelpRecapController::PageCount() const {
    const Engine::GameObject* container = pagesContainerToMove.Get();
    return container != nullptr ? static_cast<int>(container->ChildCount()) : 0;
}

// An absent key gives nullopt, while an item with an unusable path still gives a reference; the
// caller has to check both.
std::optional<Engine::AssetReference> HelpRecapController::GetSpriteForTutorialKey(TutorialKey _key) const {
    for (const HelpRecapPage& page : helpRecapConfig) {
        for (const HelpRecapItem& item : page.items) {
            if (item.key == _key) return Engine::AssetReference(item.recapImageRef.Value());
        }
    }
    return std::nullopt;
}

// Pages, arrows and dots are made or looked up only where their handle is still empty, so parts
// set beforehand are kept. The close button and the swipe listener are added without such a check,
// so this must run only once per object.
void HelpRecapController::Build() {
    Engine::GameObject& root = gameObject();
    if (!pagesContainerToMove) {
        if (Engine::GameObject* pages = Engine::FindByChildPath(root, "Viewport/Pages")) {
            // SetPage moves the pages through a rect transform, so an object without one is not
            // taken as the container.
            if (dynamic_cast<Engine::RectTransform*>(&pages->transform()) != nullptr)
                pagesContainerToMove = Engine::ObjectHandle<Engine::GameObject>(*pages);
        }
    }
    if (!titleKey.empty()) {
        Engine::GameObject& title = W::Placed(root, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {960, 48}, {0, -24});
        W::TextOn(title, W::TITLE_SIZE, Palette::TEXT, Engine::TextAlignment::Center)
            .SetText(i18n::t(titleKey));
    }
    // The callbacks hold a handle instead of `this`: a click or swipe that arrives after the
    // controller is destroyed finds nothing and does nothing.
    Engine::ObjectHandle<HelpRecapController> self(*this);
    const auto call = [self](void (HelpRecapController::*_action)()) {
        return [self, _action] {
            if (HelpRecapController* controller = self.Get()) (controller->*_action)();
        };
    };
    if (!prevButton) {
        Engine::GameObject& prev =
            RecapButton(root, "Previous", {0.0f, 0.5f}, {56, 56}, {64, 0}, "\xE2\x97\x80",
                        call(&HelpRecapController::OnPrevFromButton), subscriptions);
        prevButton = Engine::ObjectHandle<UI::UIGroupManager>(prev.AddComponent<UI::UIGroupManager>());
    }
    if (!nextButton) {
        Engine::GameObject& next = RecapButton(root, "Next", {1.0f, 0.5f}, {56, 56}, {-64, 0}, "\xE2\x96\xB6",
                                               call(&HelpRecapController::OnNextFromButton), subscriptions);
        nextButton = Engine::ObjectHandle<UI::UIGroupManager>(next.AddComponent<UI::UIGroupManager>());
    }
    RecapButton(root, "Close", {0.5f, 0.0f}, {200, 44}, {0, 28}, i18n::t("velx.ui.back"),
                call(&HelpRecapController::CloseFromInput), subscriptions);
    if (!paginationHolder) {
        // The pages must be known by now, as there is one dot for each. Dots stand two dot sizes
        // apart: three pages give a row 72 wide with dot centres at 6, 30 and 54.
        const int pages = PageCount();
        const float width = static_cast<float>(pages) * kRecapDotSize * 2.0f;
        Engine::GameObject& dots =
            W::Placed(root, "Dots", {0.5f, 0.0f}, {0.5f, 0.0f}, {width, kRecapDotSize}, {0, 88});
        for (int i = 0; i < pages; ++i) {
            Engine::GameObject& dot = W::Placed(
                dots, "Dot" + std::to_string(i), {0.0f, 0.5f}, {0.0f, 0.5f}, {kRecapDotSize, kRecapDotSize},
                {kRecapDotSize * 0.5f + static_cast<float>(i) * kRecapDotSize * 2.0f, 0});
            dot.AddComponent<Engine::UIImage>().color = Palette::ACCENT;
        }
        paginationHolder = Engine::ObjectHandle<Engine::GameObject>(dots);
    }
    auto& swipes = root.AddComponent<UI::SwipeListener>();
    subscriptions.push_back(swipes.OnSwipeEvent().Subscribe([self](UI::SwipeDirection _direction) {
        if (HelpRecapController* controller = self.Get())
            controller->OnSwipeCallback(static_cast<int>(_direction));
    }));
}

// The order matters: SetPage needs the container, arrows and dots from Build, and the items are
// set up before their container is switched off.
void HelpRecapController::Awake() {
    Build();
    // Without pages this reports index 0 as invalid and the current page stays -1, which hides
    // both arrows.
    SetPage(0, true);
    if (Tools::PlatformOverride::IsAndroid()) {
        Root::RootScene::RegisterAndroidBackButtonListener(*this);
        // Remembered so that closing and destruction together unregister the listener once, and
        // only where it was registered.
        registeredBackButton = true;
    }
    // The pages wait for their pictures.
    std::vector<HelpRecapItemUI*> found;
    // Inactive children are searched too, so a page that is switched off in the layout still has
    // its items set up.
    gameObject().GetComponentsInChildren(found, true);
    for (HelpRecapItemUI* item : found) {
        items.emplace_back(*item);
        item->SetUp(*this);
    }
    // Hidden after SetUp has started the loads; Update switches the container on again.
    if (Engine::GameObject* container = pagesContainerToMove.Get()) container->SetActive(false);
    waitingForPictures = true;
}

// All three conditions count: the wait is over, the container still exists, and it is itself
// switched on.
bool HelpRecapController::PagesShown() const {
    const Engine::GameObject* container = pagesContainerToMove.Get();
    return !waitingForPictures && container != nullptr && container->ActiveSelf();
}

// The wait for pictures comes before the input and does not block it, so the recap can be closed
// or paged while its pages are still hidden.
void HelpRecapController::Update() {
    if (waitingForPictures) {
        // With no items at all this stays true, and the pages show on the first update.
        bool all = true;
        for (const Engine::ObjectHandle<HelpRecapItemUI>& item : items)
            all = all && item && item.Get()->IsLoaded();
        if (all) {
            waitingForPictures = false;
            if (Engine::GameObject* container = pagesContainerToMove.Get()) container->SetActive(true);
        }
    }
    // The scene may live on for some frames after closing has begun; input in that time must not
    // turn pages.
    if (closing) return;
    // Cancel goes first and returns, so a frame that closes the recap never starts a slide as
    // well.
    if (UI::InputManager::HasCancelKeyDown()) {
        CloseFromInput();
        return;
    }
    // Left first: with both arrows down in one frame only the previous page shows.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow) || UI::InputManager::Pressed("DPadLeft")) {
        PreviousPage();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow) ||
               UI::InputManager::Pressed("DPadRight")) {
        NextPage();
    }
}

// The slide is stopped and the back button released here as well, for a scene that goes away
// without CloseFromInput. After a normal close the flag is already false and the listener is not
// unregistered twice.
void HelpRecapController::OnDestroy() {
    if (pageChangeSequence.IsActive()) pageChangeSequence.Kill();
    if (registeredBackButton) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    registeredBackButton = false;
    subscriptions.clear();
}

// The container moves left by one page width per page: with pages 960 wide, page 2 puts it at x =
// -1920. The arrows and dots at the end are refreshed from `currentPage`, so after a rejected
// index they still match the page that shows.
void HelpRecapController::SetPage(int _pageIndex, bool _instant) {
    const int count = PageCount();
    if (_pageIndex < 0 || _pageIndex >= count) {
        Engine::PlatformLog::Assert(
            "Help Recap - Tried to set an invalid page index: " + std::to_string(_pageIndex),
            kRecapLogContext);
    } else {
        currentPage = _pageIndex;
        // A slide still running would go on writing x against the new one or against the instant
        // jump.
        if (pageChangeSequence.IsActive()) pageChangeSequence.Kill();
        Engine::GameObject* containerObject = pagesContainerToMove.Get();
        if (auto* container = containerObject != nullptr
                                  ? dynamic_cast<Engine::RectTransform*>(&containerObject->transform())
                                  : nullptr) {
            // The first page's width stands for all of them, so the pages must be equally wide and
            // lie edge to edge.
            float pageWidth = 0.0f;
            if (containerObject->ChildCount() > 0) {
                if (auto* first =
                        dynamic_cast<Engine::RectTransform*>(&containerObject->GetChild(0)->transform()))
                    pageWidth = first->GetRect().width;
            }
            const float target = -pageWidth * static_cast<float>(currentPage);
            if (_instant) {
                // Only x belongs to the paging; y keeps the value from the layout, here and in the
                // slide.
                container->SetAnchoredPosition({target, container->AnchoredPosition().y});
            } else {
                // The tween can run on after the container is destroyed, so it looks the object up
                // through a handle at each step: the getter then gives 0 and the setter does
                // nothing.
                Engine::ObjectHandle<Engine::GameObject> moved(*containerObject);
                const auto rectOf = [](const Engine::ObjectHandle<Engine::GameObject>& _handle) {
                    Engine::GameObject* object = _handle.Get();
                    return object != nullptr ? dynamic_cast<Engine::RectTransform*>(&object->transform())
                                             : nullptr;
                };
                // The slide reads its start from the container's present x, so a page turned in
                // mid-slide carries on from there without a jump.
                pageChangeSequence = Engine::Tweens::To(
                                         [moved, rectOf] {
                                             const Engine::RectTransform* rect = rectOf(moved);
                                             return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
                                         },
                                         [moved, rectOf](float _x) {
                                             if (Engine::RectTransform* rect = rectOf(moved))
                                                 rect->SetAnchoredPosition({_x, rect->AnchoredPosition().y});
                                         },
                                         target, PAGE_SLIDE_DURATION)
                                         .SetUpdate(true);
            }
        }
    }
    // With three pages the next arrow shows on pages 0 and 1, the previous arrow on pages 1 and 2.
    if (UI::UIGroupManager* next = nextButton.Get()) next->SetVisibility(currentPage < PageCount() - 1);
    if (UI::UIGroupManager* prev = prevButton.Get()) prev->SetVisibility(currentPage > 0);
    if (Engine::GameObject* dots = paginationHolder.Get()) {
        for (std::size_t i = 0; i < dots->ChildCount(); ++i) {
            // Only the alpha changes, so a dot keeps its own colour; children without an image are
            // passed over.
            if (auto* dot = dots->GetChild(i)->GetComponent<Engine::UIImage>())
                dot->color.a = static_cast<int>(i) == currentPage ? 1.0f : 0.5f;
        }
    }
}

// The check here and in PreviousPage makes the paging stop at both ends without wrapping, and
// keeps an ordinary key press there from being reported as an invalid index.
void HelpRecapController::NextPage() {
    if (currentPage < PageCount() - 1) SetPage(currentPage + 1, false);
}

void HelpRecapController::PreviousPage() {
    if (currentPage > 0) SetPage(currentPage - 1, false);
}

void HelpRecapController::OnNextFromButton() {
    NextPage();
}

void HelpRecapController::OnPrevFromButton() {
    PreviousPage();
}

// The direction comes as the integer value of `UI::SwipeDirection`, which Build's subscription
// casts from the event.
void HelpRecapController::OnSwipeCallback(int _direction) {
    const auto direction = static_cast<UI::SwipeDirection>(_direction);
    if (direction == UI::SwipeDirection::Left)
        NextPage();
    else if (direction == UI::SwipeDirection::Right)
        PreviousPage();
}

// Button, cancel key and back key may all arrive before the scene is gone; `closing` lets the
// first one through and turns the others away.
void HelpRecapController::CloseFromInput() {
    if (closing) return;
    closing = true;
    if (registeredBackButton) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    registeredBackButton = false;
    Root::RootScene::ActivateGameMenu(true);
    // Once the scene is gone, its pictures are let go and what nothing uses any more is freed.
    std::vector<Engine::ObjectHandle<HelpRecapItemUI>> shown = items;
    Engine::MainThreadQueue::Post([shown] {
        for (const Engine::ObjectHandle<HelpRecapItemUI>& item : shown) {
            // Items destroyed along with the scene give null here and are skipped.
            if (HelpRecapItemUI* alive = item.Get()) alive->ReleasePicture();
        }
        // Runs after the loop, since a sprite that an item still held would count as used.
        Engine::Assets::ReleaseUnused();
    });
    if (Engine::Scene* scene = gameObject().GetScene()) Engine::SceneManager::UnloadScene(*scene);
}

}  // namespace Velmora::Tutorial
