/*
 * Turns the text of a layer table into a list of layers plus, for each listed folder, the set of
 * folders it reaches. Parse works in passes: it reads the lines, walks the uses to fill those
 * sets, then checks floors and kinds on the finished table, so a line may build on a folder listed
 * further down. A fault stops none of the passes: it goes to the caller's list and a table comes
 * back all the same. UnitOf and ToMarkdown read the layers, MayUse only the sets.
 */
#include "architecture/LayerTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Velmora::Architecture {

namespace {

// Parse gives special rules to "view" and "program" alone; the other three kinds are checked
// alike.
const std::set<std::string> KINDS = {"foundation", "model", "service", "view", "program"};

// The floor of a folder whose first part is numbered ("6_screens/fight/hud" is on floor 6), or
// none.
std::optional<int> FloorOf(const std::string& _folder) {
    // The cast matters: isdigit is undefined for a negative char, which a byte above 127 can be.
    std::size_t digits = 0;
    while (digits < _folder.size() && std::isdigit(static_cast<unsigned char>(_folder[digits]))) ++digits;
    // Digits count only with an underscore right after them: "10_x/y" gives 10, while "10", "10x"
    // and "_x" give none.
    if (digits == 0 || digits >= _folder.size() || _folder[digits] != '_') return std::nullopt;
    return std::stoi(_folder.substr(0, digits));
}

std::vector<std::string> Words(const std::string& _line) {
    std::istringstream in(_line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

LayerTable LayerTable::Parse(const std::string& _text, std::vector<std::string>& _problems) {
    LayerTable table;
    std::map<std::string, const Layer*> byFolder;
    std::istringstream in(_text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (words.size() < 3) {
            _problems.push_back(where + "expected a folder, its kind and the folders it builds on (or -)");
            continue;
        }
        Layer layer{words[0], words[1], {}};
        // The layer is kept despite an unknown kind, so folders that build on it are not reported
        // as well.
        if (!KINDS.contains(layer.kind)) _problems.push_back(where + "unknown kind '" + layer.kind + "'");
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] != "-") layer.uses.push_back(words[i]);
        }
        // A repeated folder is dropped whole: the uses of its first line stand.
        if (std::any_of(table.layers.begin(), table.layers.end(),
                        [&](const Layer& _other) { return _other.folder == layer.folder; })) {
            _problems.push_back(where + layer.folder + " is listed twice");
            continue;
        }
        table.layers.push_back(std::move(layer));
    }
    // The pointers are taken only now that the vector has stopped growing; an earlier push_back
    // could have moved the layers.
    for (const Layer& layer : table.layers) byFolder[layer.folder] = &layer;

    // Everything each folder reaches; a folder reaching itself is a cycle.
    for (const Layer& layer : table.layers) {
        // The folder itself is not put in at the start, so finding it afterwards proves a way
        // back. With a on b and b on a, the set of a becomes b, then a.
        std::set<std::string>& seen = table.reachable[layer.folder];
        std::vector<std::string> pending = layer.uses;
        while (!pending.empty()) {
            const std::string next = pending.back();
            pending.pop_back();
            // A folder seen before is not expanded again, which is also what ends the walk on a
            // cycle.
            if (!seen.insert(next).second) continue;
            auto found = byFolder.find(next);
            if (found == byFolder.end()) {
                _problems.push_back(layer.folder + " builds on " + next + ", which has no line");
                continue;
            }
            pending.insert(pending.end(), found->second->uses.begin(), found->second->uses.end());
        }
        if (seen.contains(layer.folder))
            _problems.push_back(layer.folder + " builds on itself through a cycle");
    }
    // Once the folders of src/ are floors, every unit stands on one and builds on its own floor
    // and lower ones only, and the table lists the floors in order.
    const bool floored = std::any_of(table.layers.begin(), table.layers.end(),
                                     [](const Layer& _layer) { return FloorOf(_layer.folder).has_value(); });
    int lastFloor = 0;
    for (const Layer& layer : table.layers) {
        if (!floored) break;
        const std::optional<int> floor = FloorOf(layer.folder);
        if (!floor) {
            _problems.push_back(layer.folder + " is on no floor");
            continue;
        }
        if (*floor < lastFloor)
            _problems.push_back(layer.folder + " is listed after floor " + std::to_string(lastFloor));
        // Keeps the highest floor so far, so in the order 1, 2, 1, 1 both of the last two are
        // reported.
        lastFloor = std::max(lastFloor, *floor);
        for (const std::string& use : layer.uses) {
            const std::optional<int> useFloor = FloorOf(use);
            if (useFloor && *useFloor > *floor)
                _problems.push_back(layer.folder + " builds on " + use + ", a higher floor");
        }
    }
    // Goes through everything reached, not just the line's own uses: if f builds on m and m on a
    // view v, both f and m are reported unless they are views or programs.
    for (const Layer& layer : table.layers) {
        for (const std::string& used : table.reachable[layer.folder]) {
            auto found = byFolder.find(used);
            if (found == byFolder.end()) continue;
            const std::string& kind = found->second->kind;
            const bool viewer = layer.kind == "view" || layer.kind == "program";
            if ((kind == "view" && !viewer) || kind == "program")
                _problems.push_back(layer.folder + " (" + layer.kind + ") may not use " + used + " (" + kind +
                                    ")");
        }
    }
    return table;
}

std::optional<std::string> LayerTable::UnitOf(const std::string& _folder) const {
    std::optional<std::string> best;
    for (const Layer& layer : layers) {
        const std::string& f = layer.folder;
        // The slash test keeps "toolsets" out of "tools", though it starts with the same letters.
        const bool inside =
            _folder == f ||
            (_folder.size() > f.size() && _folder.compare(0, f.size(), f) == 0 && _folder[f.size()] == '/');
        // The longest match wins: with lines for "fight" and "fight/model", "fight/model/grid"
        // belongs to the second.
        if (inside && (!best || f.size() > best->size())) best = f;
    }
    return best;
}

// Compares names as given, so a subfolder without a line has to go through UnitOf first.
bool LayerTable::MayUse(const std::string& _from, const std::string& _to) const {
    if (_from == _to) return true;
    auto found = reachable.find(_from);
    return found != reachable.end() && found->second.contains(_to);
}

// Keeps the order of the lines and of their uses, so reordering the table's text changes the
// result.
std::string LayerTable::ToMarkdown() const {
    std::string out = "| folder | kind | builds on |\n| --- | --- | --- |\n";
    for (const Layer& layer : layers) {
        std::string uses;
        for (const std::string& use : layer.uses) uses += (uses.empty() ? "" : ", ") + use;
        out += "| " + layer.folder + " | " + layer.kind + " | " + (uses.empty() ? "-" : uses) + " |\n";
    }
    return out;
}

}  // namespace Velmora::Architecture
