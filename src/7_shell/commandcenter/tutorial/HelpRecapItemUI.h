#pragma once

#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/AssetHandle.h"
#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <string>

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Tutorial {

class HelpRecapController;

// One lesson on a recap page: its picture over its text. The text is the lesson's recap text
// ("velx.tutorial.<key>.0.recap") when the pack has one, else its first step. The picture, named by
// the controller's table, loads when the item is set up; until then the item counts as not loaded.
class HelpRecapItemUI : public Engine::ComponentOf<HelpRecapItemUI> {
public:
    static constexpr float TEXT_HEIGHT = 84.0f;  // below a 640 x 360 picture

    TutorialKey tutorialKey = TutorialKey::critical;
    Engine::ObjectHandle<Engine::UIImage> itemImage;
    Engine::ObjectHandle<Engine::UIText> itemText;

    HelpRecapItemUI() = default;
    HelpRecapItemUI(const HelpRecapItemUI& _other) : ComponentOf(_other), tutorialKey(_other.tutorialKey) {}

    std::string TutoTranslationKey() const;
    std::string RecapTranslationKey() const;
    std::string TranslationKey() const;
    bool IsLoaded() const { return isLoaded; }

    // Takes its picture from the controller's table and starts loading it; once only.
    void SetUp(const HelpRecapController& _controller);
    // The label's text anew (worded for the device in use, and told again when it changes).
    void RefreshContent();
    // Lets the loaded picture go.
    void ReleasePicture();

    void Read(Engine::FieldReader& _fields) override;

private:
    void Build();
    void RefreshText();

    bool isSetUp = false;
    bool isLoaded = false;
    Engine::AssetReference assetReferenceSprite;
    Engine::AssetHandle loading;
    Engine::Subscription deviceChanged;
};

}  // namespace Velmora::Tutorial
