/*
 * Shows one lesson of the recap as a picture with its text below. The controller calls SetUp,
 * which builds the two parts, asks the controller's table for the picture and starts the load,
 * leaving the image transparent until the sprite arrives. The text is set at once and again
 * whenever the input device changes. The loaded flag, set when the sprite is in place, is what the
 * controller waits for before it shows the pages.
 */
#include "7_shell/commandcenter/tutorial/HelpRecapItemUI.h"

#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "7_shell/commandcenter/tutorial/HelpRecapController.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

namespace Velmora::Tutorial {

using Widgets::Palette;

namespace {
using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
constexpr std::string_view kRecapItemLogContext = "HelpRecap";
}  // namespace

std::string HelpRecapItemUI::TutoTranslationKey() const {
    return "velx.tutorial." + std::string(TutorialKeys::Name(tutorialKey)) + ".0";
}

// For a lesson named "x" this gives "velx.tutorial.x.0.recap", next to the tutorial's own
// "velx.tutorial.x.0".
std::string HelpRecapItemUI::RecapTranslationKey() const {
    return TutoTranslationKey() + ".recap";
}

// A lesson without a recap text of its own falls back on the first text of its tutorial.
std::string HelpRecapItemUI::TranslationKey() const {
    const std::string recap = RecapTranslationKey();
    return i18n::HasT(recap) ? recap : TutoTranslationKey();
}

void HelpRecapItemUI::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    std::string keyName;
    // A missing or unknown name leaves the key at its former value; only the unknown one is
    // reported.
    if (_fields.Read("tutorialKey", keyName)) {
        if (const std::optional<TutorialKey> key = TutorialKeys::FromName(keyName))
            tutorialKey = *key;
        else
            _fields.Report("tutorialKey: \"" + keyName + "\" names no tutorial");
    }
}

void HelpRecapItemUI::Build() {
    // An image handle that is already set means the parts exist, so no second picture and label
    // are added.
    if (itemImage) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& picture = W::Fill(root, "Picture");
    auto& pictureRect = W::RectOf(picture);
    pictureRect.SetAnchorMin({0.0f, 0.0f});
    pictureRect.SetAnchorMax({1.0f, 1.0f});
    // With the pivot on the top edge, the height taken off by the size delta is lost at the
    // bottom, which leaves a strip of TEXT_HEIGHT free for the label.
    pictureRect.SetPivot({0.5f, 1.0f});
    pictureRect.SetSizeDelta({0.0f, -TEXT_HEIGHT});
    pictureRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = picture.AddComponent<Engine::UIImage>();
    image.raycastTarget = false;
    Engine::GameObject& label =
        W::Placed(root, "Label", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, TEXT_HEIGHT - 8.0f});
    auto& labelRect = W::RectOf(label);
    // The label was placed on a single anchor point; these anchors stretch it over the item's full
    // width, so its width delta is 0.
    labelRect.SetAnchorMin({0.0f, 0.0f});
    labelRect.SetAnchorMax({1.0f, 0.0f});
    labelRect.SetSizeDelta({0.0f, TEXT_HEIGHT - 8.0f});
    itemImage = Engine::ObjectHandle<Engine::UIImage>(image);
    itemText = Engine::ObjectHandle<Engine::UIText>(
        W::TextOn(label, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::TopLeft));
}

// The flag keeps a second call from subscribing again. The parts and the reference must be ready
// before RefreshContent, which uses both.
void HelpRecapItemUI::SetUp(const HelpRecapController& _controller) {
    if (isSetUp) return;
    isSetUp = true;
    Build();
    // Hidden until its picture is there.
    if (Engine::UIImage* image = itemImage.Get()) image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    const std::optional<Engine::AssetReference> reference = _controller.GetSpriteForTutorialKey(tutorialKey);
    // A lesson missing from the table and one with an unusable reference are reported alike; the
    // item then shows its text only.
    if (!reference || !reference->IsValid()) {
        Engine::PlatformLog::Assert("Asset reference sprite must be not null for tutorial key '" +
                                        std::string(TutorialKeys::Name(tutorialKey)) + "'",
                                    kRecapItemLogContext);
    } else {
        assetReferenceSprite = *reference;
    }
    // The callback holds a plain `this`, so the subscription must not outlive the item.
    deviceChanged =
        UI::ActiveInputDevice::OnChanged().Subscribe([this](UI::InputDeviceKind) { RefreshText(); });
    RefreshContent();
}

void HelpRecapItemUI::RefreshText() {
    if (Engine::UIText* text = itemText.Get())
        text->SetText(i18n::t(UI::ActiveInputDevice::TextKey(TranslationKey())));
}

void HelpRecapItemUI::RefreshContent() {
    RefreshText();
    // A load under way or finished keeps its handle valid, so another refresh renews the text
    // without loading again.
    if (!assetReferenceSprite.IsValid() || loading.IsValid()) return;
    // The load can finish after the item is destroyed; the handle lets the callback notice this
    // and stop.
    Engine::ObjectHandle<HelpRecapItemUI> self(*this);
    const std::string path = assetReferenceSprite.ResourcePath();
    loading = Engine::Assets::LoadAsync<Engine::Sprite>(
        assetReferenceSprite, [self, path](std::shared_ptr<const Engine::Sprite> _sprite) {
            HelpRecapItemUI* item = self.Get();
            if (item == nullptr) return;
            if (_sprite == nullptr) {
                Engine::PlatformLog::Assert("HelpRecapItemUI - Unable to load sprite: " + path,
                                            kRecapItemLogContext);
                return;
            }
            if (Engine::UIImage* image = item->itemImage.Get()) {
                // Undoes the transparency from SetUp, in the same step that puts the sprite in.
                image->color = {1.0f, 1.0f, 1.0f, 1.0f};
                image->SetSprite(std::move(_sprite));
            }
            item->isLoaded = true;
        });
}

void HelpRecapItemUI::ReleasePicture() {
    // The image lets go of the sprite before the load handle is released, so it never shows a
    // picture whose load has been given up.
    if (Engine::UIImage* image = itemImage.Get()) image->SetSprite(nullptr);
    loading.Release();
    isLoaded = false;
}

}  // namespace Velmora::Tutorial
