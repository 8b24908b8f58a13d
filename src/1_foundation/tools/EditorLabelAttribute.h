#pragma once

#include <string>
#include <utility>

namespace Velmora::Tools {

// A field marker for the content editor: labels a field with the result of the named method or
// getter, optionally read-only. It changes nothing in the game.
class EditorLabelAttribute {
public:
    explicit EditorLabelAttribute(std::string _methodOrGetterName, bool _isReadOnly = false)
        : methodOrGetterName(std::move(_methodOrGetterName)), isReadOnly(_isReadOnly) {}

    const std::string& MethodOrGetterName() const { return methodOrGetterName; }
    bool IsReadOnly() const { return isReadOnly; }

private:
    std::string methodOrGetterName;
    bool isReadOnly;
};

}  // namespace Velmora::Tools
