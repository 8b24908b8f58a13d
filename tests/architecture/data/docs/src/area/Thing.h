#pragma once

// OnlyInAComment is a word of a comment, not code.
namespace Area {
/* Nor is BlockComment. */
class Thing {
public:
    static Thing* Instance();
};
inline const char* layoutName = "LayoutName // still the string";  // Ghost is in a comment
inline const char separator = '"';
inline const char* raw = R"x(RawWord " // AfterSlashes)x";
inline const char* escaped = "first\nEscapedWord";
}  // namespace Area
