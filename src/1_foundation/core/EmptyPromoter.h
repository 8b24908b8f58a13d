#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

#include <string>

namespace Velmora::Core {

// A format change that touched nothing in the document: only the version moves on.
class EmptyPromoter : public AbstractSerializableStatePromoter {
public:
    EmptyPromoter(std::string _versionMin, std::string _versionMax);

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "EmptyPromoter"; }

private:
    std::string versionMin;
    std::string versionMax;
};

}  // namespace Velmora::Core
