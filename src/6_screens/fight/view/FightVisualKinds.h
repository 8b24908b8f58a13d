#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Fight {

// Which visual a template id of the content stands for, where the fight views build that visual in
// code: the kind of incoming-danger warning (a mark on its cell, or a body flying in to strike it)
// and the ship variants (driller, aurora, EMP tower). Read once from "fight/FightVisualKinds"; an
// unreadable file or an unknown kind is reported and the id is left out.
class FightVisualKinds {
public:
    enum class DangerKind { None, Marker, PassingBy };
    enum class ShipVariant { Plain, Driller, Aurora, EmpTower };

    static constexpr const char* RESOURCE_PATH = "fight/FightVisualKinds";

    static const FightVisualKinds& Get();
    static void Reset();
    static FightVisualKinds FromText(const std::string& _text, const std::string& _fileName);

    // None for an id the file does not name.
    DangerKind DangerKindOf(std::string_view _templateId) const;
    // Plain for an id the file does not name.
    ShipVariant ShipVariantOf(std::string_view _templateId) const;

private:
    std::vector<std::pair<std::string, DangerKind>> dangers;
    std::vector<std::pair<std::string, ShipVariant>> ships;
};

}  // namespace Velmora::Fight
