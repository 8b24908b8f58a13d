#pragma once

#include "1_foundation/tools/IWatchedSetItem.h"

#include "1_foundation/engine/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Tools::Internationalization {

// One entry of a language pack: a key (possibly with "~group" suffixes) and its text, stamped with
// the moment of its last change so the translation tools can tell what moved. An entry with no
// text is a key waiting for its translation; lookups treat it as absent.
//
// Every stamp raises OnUpdated, which the pack that holds the entry listens to in order to keep
// its index in step. Copies take the fields, never the listeners.
class Translation : public IWatchedSetItem<Translation> {
public:
    Translation();
    // Stores id and text as given (the text is not trimmed); with `stamp` the entry is stamped now,
    // else it keeps the zero instant.
    Translation(std::string id, std::optional<std::string> text, bool stamp = false);
    Translation(const Translation& other);
    Translation(Translation&& other) noexcept = default;
    ~Translation() override = default;
    // Takes the other entry's fields; this entry keeps its own listeners and is not stamped.
    Translation& operator=(const Translation& other);
    Translation& operator=(Translation&& other) noexcept = default;

    const std::string& Id() const { return translationId; }
    // A different id is stored and stamped.
    void SetId(std::string id);
    const std::optional<std::string>& Text() const { return translationText; }
    // A text different from the current one is stored trimmed of surrounding white space, and the
    // entry is stamped.
    void SetText(std::optional<std::string> text);
    // UTC ticks (100 ns since 0001-01-01) of the last change; 0 when never stamped.
    std::int64_t LastModificationTicks() const { return lastModificationTicks; }
    // The same moment as "yyyy-MM-ddTHH:mm:ss".
    const std::string& HumanlyReadableDate() const { return humanlyReadableDate; }

    // Stamps the entry with the current UTC time and raises OnUpdated.
    void UpdateTimestamp();
    Engine::Event<Translation&>& OnUpdated() override { return onUpdated; }

    // Two entries are equal when id, text, ticks and readable date all are.
    friend bool operator==(const Translation& a, const Translation& b);

    template <class V>
    void Visit(V& v) {
        v("translationId", translationId);
        v("translationText", translationText);
        v("lastModificationTicks", lastModificationTicks);
        v("humanlyReadableDate", humanlyReadableDate);
    }

private:
    std::string translationId;
    std::optional<std::string> translationText;
    std::int64_t lastModificationTicks = 0;
    std::string humanlyReadableDate;
    Engine::Event<Translation&> onUpdated;
};

}  // namespace Velmora::Tools::Internationalization
