#pragma once

#include <string>

namespace Velmora {

// A definition with a translated display name under a key of its own.
class IDefinitionI18n {
public:
    virtual ~IDefinitionI18n() = default;
    virtual const std::string& Id() const = 0;
    virtual std::string I18nNameKey() const = 0;
    virtual std::string I18nName() const = 0;
};

}  // namespace Velmora
