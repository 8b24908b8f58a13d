/*
 * Keeps a shape as a list of cell offsets and moves it to and from JSON as a plain array, one
 * record per cell in list order.
 */
#include "fight/model/HexGabarit.h"

#include "engine/JsonRecord.h"

namespace Velmora::Fight {

void HexGabarit::Reset(bool _withInitialCell) {
    positions.clear();
    // The value-initialised item is offset (0, 0), so the shape starts with just its own centre
    // cell.
    if (_withInitialCell) positions.push_back(HexGabaritItem{});
}

Engine::Json HexGabarit::ToJsonValue() const {
    Engine::Json array = Engine::Json::array();
    for (const HexGabaritItem& item : positions) array.push_back(Engine::JsonRecord::ToJson(item));
    return array;
}

bool HexGabarit::FromJsonValue(const Engine::Json& _json, HexGabarit& _out, std::string& _error) {
    if (!_json.is_array()) {
        _error = "expected a list of {x, y} offsets";
        return false;
    }
    // Cells gather in a local list that replaces the shape's own after the last one parses, so a
    // failure leaves `_out` untouched.
    std::vector<HexGabaritItem> items;
    items.reserve(_json.size());
    for (std::size_t i = 0; i < _json.size(); ++i) {
        HexGabaritItem item;
        std::vector<std::string> errors;
        if (!Engine::JsonRecord::FromJson(_json[i], item, &errors)) {
            _error = "[" + std::to_string(i) + "]: " + errors.front();
            return false;
        }
        items.push_back(item);
    }
    _out.positions = std::move(items);
    return true;
}

}  // namespace Velmora::Fight
