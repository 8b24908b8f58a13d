/*
 * Splits a tag's text into an id and an optional specified value, compares tags without regard to
 * case, and stores them in JSON. The text form and the two parts are separate fields:
 * OnAfterDeserialize derives the parts from the text, and OnBeforeSerialize rebuilds the text from
 * the parts. Call the latter before reading the text if a part has changed.
 */
#include "1_foundation/tools/Tag.h"

#include <utf8proc.h>

#include <cstdint>

namespace Velmora::Tools {

namespace {

// Next code point of `_text` at `_pos`; an invalid byte reads as itself so that comparison goes on.
utf8proc_int32_t NextCodePoint(std::string_view _text, std::size_t& _pos) {
    utf8proc_int32_t codePoint = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(_text.data() + _pos);
    const utf8proc_ssize_t read =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(_text.size() - _pos), &codePoint);
    if (read <= 0) {
        // The added bit puts the result above 0x10FFFF, so a stray byte 0xE9 becomes 0x1100E9 and
        // cannot equal the real character U+00E9. The caller must pass a position inside the text.
        codePoint = static_cast<unsigned char>(_text[_pos]) | 0x110000;
        _pos += 1;
    } else {
        _pos += static_cast<std::size_t>(read);
    }
    return codePoint;
}

}  // namespace

Tag::Tag(std::string_view _str) : value(_str) {
    OnAfterDeserialize();
}

bool Tag::EqualsIgnoreCase(std::string_view _a, std::string_view _b) {
    if (_a == _b) return true;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _a.size() && j < _b.size()) {
        const unsigned char ca = static_cast<unsigned char>(_a[i]);
        const unsigned char cb = static_cast<unsigned char>(_b[j]);
        // Plain ASCII pairs skip decoding; one non-ASCII byte on either side sends both through
        // it.
        if (ca < 0x80 && cb < 0x80) {
            const char la = static_cast<char>(ca >= 'A' && ca <= 'Z' ? ca + 32 : ca);
            const char lb = static_cast<char>(cb >= 'A' && cb <= 'Z' ? cb + 32 : cb);
            if (la != lb) return false;
            ++i;
            ++j;
            continue;
        }
        const utf8proc_int32_t pa = NextCodePoint(_a, i);
        const utf8proc_int32_t pb = NextCodePoint(_b, j);
        if (pa == pb) continue;
        // Equal stray bytes have already passed above, so one here is a mismatch and never reaches
        // the case mapping.
        if (pa > 0x10FFFF || pb > 0x10FFFF) return false;
        if (utf8proc_toupper(pa) != utf8proc_toupper(pb)) return false;
    }
    return i == _a.size() && j == _b.size();
}

bool Tag::Matches(const Tag& _otherTag) const {
    if (!EqualsIgnoreCase(id, _otherTag.id)) return false;
    // One-sided: without a value here, the other tag's value is ignored.
    return !HasSpecifiedValue() || EqualsIgnoreCase(specifiedValue, _otherTag.specifiedValue);
}

void Tag::OnBeforeSerialize() {
    value = specifiedValue.empty() ? id : id + "=" + specifiedValue;
}

void Tag::OnAfterDeserialize() {
    // Splits at the first sign only: "a=b=c" gives id "a" and value "b=c".
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) {
        id = value;
        specifiedValue.clear();
    } else {
        id = value.substr(0, equals);
        specifiedValue = value.substr(equals + 1);
    }
}

void to_json(Engine::Json& _json, const Tag& _tag) {
    // Works on a copy because rebuilding the text writes to the tag, which is const here.
    Tag copy = _tag;
    copy.OnBeforeSerialize();
    _json = Engine::Json::object();
    _json["value"] = copy.Value();
}

void from_json(const Engine::Json& _json, Tag& _tag) {
    const auto it = _json.find("value");
    // A missing or null "value" reads as the empty text instead of failing.
    _tag = Tag(it == _json.end() || it->is_null() ? std::string() : it->get<std::string>());
}

}  // namespace Velmora::Tools
