/*
 * Writes a key's translation onto the text component of the same object, and keeps a list of the
 * enabled components so that all can be redone at once. Each change of key, values or count ends
 * in Refresh, which passes through Show to WriteText. The variables exist twice: `keyValuePairs`
 * holds the configured ones and `keyValuePairsBuffer` those the lookup uses.
 */
#include "1_foundation/tools/UITranslate.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/HierarchyTools.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>

namespace Velmora::Tools::Internationalization {

namespace {

// A local static is built on first use, so the list exists whenever the first component registers.
std::vector<UITranslate*>& Live() {
    static std::vector<UITranslate*> live;
    return live;
}

}  // namespace

void UITranslate::OnEnable() {
    Live().push_back(this);
}

void UITranslate::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void UITranslate::RefreshAll() {
    // A refresh may enable or disable others: walk a copy.
    const std::vector<UITranslate*> all = Live();
    // An earlier refresh may have taken `t` off the list, so its pointer is looked up again before
    // it is used.
    for (UITranslate* t : all) {
        const auto& live = Live();
        if (std::find(live.begin(), live.end(), t) != live.end()) t->Refresh();
    }
}

void UITranslate::Start() {
    // Must come before Refresh, since Show reads only the buffer.
    keyValuePairsBuffer = keyValuePairs;
    if (translateAtStart) Refresh();
}

void UITranslate::UpdateKey(std::string_view key) {
    translationKey = std::string(key);
    Refresh();
}

void UITranslate::UpdateWithValues(const std::vector<std::string>& pairs) {
    keyValuePairs = pairs;
    keyValuePairsBuffer = pairs;
    Refresh();
}

void UITranslate::Clear() {
    translationKey.clear();
    Refresh();
}

// Without `handlePlural` a given count is dropped and the text is merely shown again.
void UITranslate::Refresh(std::optional<int> newCount) {
    if (handlePlural && newCount.has_value()) count = *newCount;
    Show();
}

void UITranslate::Show() {
    const std::string& key = FullTranslationKey();
    if (key.empty()) {
        WriteText({});
        return;
    }
    // The views point into the buffer's strings, so they are rebuilt at each showing, as the
    // buffer may have been reassigned since.
    pairViews_.assign(keyValuePairsBuffer.begin(), keyValuePairsBuffer.end());
    const i18n::TransVars pairs(pairViews_.data(), pairViews_.size());
    // A plural key goes straight to the lookup, without the CanTranslate check.
    if (handlePlural) {
        WriteText(i18n::t(key, "COUNT", count, pairs));
    } else if (i18n::CanTranslate(key)) {
        WriteText(i18n::t(key, pairs));
    } else {
        Engine::PlatformLog::Assert("UITranslate: Translation key not found " + key + " on " +
                                        HierarchyTools::GetAbsoluteObjectName(gameObject()) +
                                        " in LP: " + i18n::Instance().LanguageKey(),
                                    gameObject().Name());
        WriteText({});
    }
}

void UITranslate::WriteText(const std::string& text) {
    if (auto* ui = gameObject().GetComponent<Engine::UIText>()) {
        ui->SetText(text);
    } else if (auto* world = gameObject().GetComponent<Engine::TextRenderer>()) {
        world->SetText(text);
    }
}

void UITranslate::Read(Engine::FieldReader& fields) {
    fields.Read("translateAtStart", translateAtStart);
    fields.Read("translationKey", translationKey);
    fields.Read("handlePlural", handlePlural);
    fields.Read("count", count);
    std::string pairs;
    // A layout gives the pairs as one text: "name|value|name|value".
    if (fields.Read("keyValuePairs", pairs)) {
        keyValuePairs.clear();
        std::size_t start = 0;
        // The `<=` lets a closing bar yield an empty last value: "name|" gives "name" and "".
        while (start <= pairs.size()) {
            const std::size_t bar = pairs.find('|', start);
            keyValuePairs.push_back(
                pairs.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
}

}  // namespace Velmora::Tools::Internationalization
