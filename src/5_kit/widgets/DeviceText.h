#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::Widgets {

// Keeps the UIText of its object worded for the device in use: the translation of its key's
// ".keys", ".mouse" or ".pad" text where it has one (UI::ActiveInputDevice::TextKey), told again
// whenever the player switches device.
class DeviceText : public Engine::ComponentOf<DeviceText> {
public:
    DeviceText() = default;
    DeviceText(const DeviceText& _other) : ComponentOf(_other), key(_other.key) {}

    // Adds the component to the text's object, with the key, and words the text now.
    static DeviceText& Attach(Engine::UIText& _text, std::string _key);

    void SetKey(std::string _key);
    const std::string& Key() const { return key; }
    // The key of the text shown now (the variant for the device in use, else the key).
    const std::string& ShownKey() const { return shownKey; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();

    std::string key;
    std::string shownKey;
    Engine::Subscription deviceChanged;
};

}  // namespace Velmora::Widgets
