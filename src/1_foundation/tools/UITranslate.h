#pragma once

#include "1_foundation/engine/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::Internationalization {

// Shows the translation of one key on the text of its object (the UI text, else a world text
// renderer). The text changes only when the component starts (with `translateAtStart`), and on
// UpdateKey, UpdateWithValues, Clear and Refresh; the game refreshes every one after a language
// change. `keyValuePairs` are the variables (name, value, name, value…) filled into the text;
// with `handlePlural` the key is looked up by the amount "COUNT" = `count`. A key that cannot be
// translated empties the text and is reported with the object's path.
class UITranslate : public Engine::ComponentOf<UITranslate> {
public:
    bool translateAtStart = true;
    std::string translationKey;
    bool handlePlural = false;
    int count = 0;
    std::vector<std::string> keyValuePairs;

    const std::string& FullTranslationKey() const { return translationKey; }
    void UpdateKey(std::string_view key);
    void UpdateWithValues(const std::vector<std::string>& pairs);
    void Clear();
    // With `handlePlural`, a given count is kept first; then the text is shown again.
    virtual void Refresh(std::optional<int> newCount = std::nullopt);

    // Every active UITranslate's Refresh, after a language change.
    static void RefreshAll();

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The working pairs passed to the lookup.
    std::vector<std::string> keyValuePairsBuffer;

private:
    void Show();
    void WriteText(const std::string& text);

    std::vector<std::string_view> pairViews_;
};

}  // namespace Velmora::Tools::Internationalization
