#pragma once

#include <optional>
#include <string>

namespace Velmora::Tools {

// A text that reads "N/A" when it was given none, for labels that must always show something.
struct nString {
    std::string Value;

    nString(const char* text) : Value(text != nullptr ? text : "N/A") {}
    nString(std::string text) : Value(std::move(text)) {}
    nString(std::optional<std::string> text) : Value(text ? std::move(*text) : "N/A") {}

    operator const std::string&() const { return Value; }

    bool operator==(const nString&) const = default;
};

}  // namespace Velmora::Tools
