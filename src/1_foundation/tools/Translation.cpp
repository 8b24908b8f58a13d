#include "1_foundation/tools/Translation.h"

#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Utf8.h"

#include <utf8proc.h>

#include <utility>

namespace Velmora::Tools::Internationalization {

namespace {

// White space as the text tools see it: the Unicode separators (categories Zs, Zl, Zp) and the
// control characters tab to carriage return and next line.
bool IsWhiteSpace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85) return true;
    if (c < 0x80) return false;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

// `text` without its leading and trailing white space. Invalid UTF-8 stops the trimming where it
// starts, so no byte of a broken sequence is lost.
std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        const auto c = Engine::Utf8::Next(text, next);
        if (!c || !IsWhiteSpace(*c)) break;
        begin = next;
    }
    std::size_t end = begin;
    std::size_t offset = begin;
    while (offset < text.size()) {
        const auto c = Engine::Utf8::Next(text, offset);
        if (!c) {
            end = text.size();  // keep everything from the first broken byte on
            break;
        }
        if (!IsWhiteSpace(*c)) end = offset;
    }
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

Translation::Translation() : humanlyReadableDate(Engine::DateTime().ToSortableString()) {}

Translation::Translation(std::string id, std::optional<std::string> text, bool stamp)
    : translationId(std::move(id)),
      translationText(std::move(text)),
      humanlyReadableDate(Engine::DateTime().ToSortableString()) {
    if (stamp) UpdateTimestamp();
}

Translation::Translation(const Translation& other)
    : IWatchedSetItem<Translation>(),
      translationId(other.translationId),
      translationText(other.translationText),
      lastModificationTicks(other.lastModificationTicks),
      humanlyReadableDate(other.humanlyReadableDate) {}

Translation& Translation::operator=(const Translation& other) {
    if (this == &other) return *this;
    translationId = other.translationId;
    translationText = other.translationText;
    lastModificationTicks = other.lastModificationTicks;
    humanlyReadableDate = other.humanlyReadableDate;
    return *this;
}

void Translation::SetId(std::string id) {
    if (id == translationId) return;
    translationId = std::move(id);
    UpdateTimestamp();
}

void Translation::SetText(std::optional<std::string> text) {
    if (text == translationText) return;
    translationText = text ? std::optional<std::string>(Trim(*text)) : std::nullopt;
    UpdateTimestamp();
}

void Translation::UpdateTimestamp() {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    lastModificationTicks = now.UtcTicks();
    humanlyReadableDate = now.ToSortableString();
    onUpdated.Raise(*this);
}

bool operator==(const Translation& a, const Translation& b) {
    return a.translationId == b.translationId && a.translationText == b.translationText &&
           a.lastModificationTicks == b.lastModificationTicks &&
           a.humanlyReadableDate == b.humanlyReadableDate;
}

}  // namespace Velmora::Tools::Internationalization
