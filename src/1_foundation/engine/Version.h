#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// A dotted version number, major.minor[.build[.revision]], as the save documents and the
// application version use it ("3.0.1"). Versions compare component by component, and a missing
// component is lower than any present one: "1.0" < "1.0.0" < "1.0.1" < "1.1".
class Version {
public:
    // 0.0
    Version() = default;

    // Two to four components of decimal digits separated by dots, each at most 2147483647.
    // Anything else (signs, blanks, empty or extra components, other characters) gives nothing.
    static std::optional<Version> Parse(std::string_view text);

    int Major() const { return major_; }
    int Minor() const { return minor_; }
    // -1 when absent.
    int Build() const { return build_; }
    // -1 when absent.
    int Revision() const { return revision_; }

    // The components present, joined by dots ("01.2" reads back as "1.2").
    std::string ToString() const;

    friend bool operator==(const Version&, const Version&) = default;
    // Member order is the comparison order; an absent component (-1) sorts before every present one.
    friend auto operator<=>(const Version&, const Version&) = default;

private:
    int major_ = 0;
    int minor_ = 0;
    int build_ = -1;
    int revision_ = -1;
};

}  // namespace Velmora::Engine
