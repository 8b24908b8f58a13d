/*
 * Words a text again when its key is set, when the component is enabled and when the input device
 * changes; each goes through Refresh, which picks the key's variant and translates it.
 */
#include "5_kit/widgets/DeviceText.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"

#include <utility>

namespace Velmora::Widgets {

DeviceText& DeviceText::Attach(Engine::UIText& _text, std::string _key) {
    DeviceText& worded = _text.gameObject().AddComponent<DeviceText>();
    worded.SetKey(std::move(_key));
    return worded;
}

void DeviceText::SetKey(std::string _key) {
    key = std::move(_key);
    Refresh();
}

void DeviceText::Awake() {
    deviceChanged = UI::ActiveInputDevice::OnChanged().Subscribe([this](UI::InputDeviceKind) { Refresh(); });
}

void DeviceText::OnEnable() {
    Refresh();
}

void DeviceText::Refresh() {
    // An empty key leaves the text alone, since Attach adds the component before SetKey gives it
    // one.
    if (key.empty()) return;
    Engine::UIText* text = gameObject().GetComponent<Engine::UIText>();
    if (text == nullptr) return;
    shownKey = UI::ActiveInputDevice::TextKey(key);
    text->SetText(Tools::Internationalization::i18n::t(shownKey));
}

}  // namespace Velmora::Widgets
