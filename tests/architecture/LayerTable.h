#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Architecture {

// The layer table of src/ (src/Layers.txt): each folder, its kind and the folders it builds on. A
// folder may use the folders it builds on and everything those build on in turn. A subfolder
// without a line of its own belongs to the nearest parent that has one.
class LayerTable {
public:
    struct Layer {
        std::string folder;
        std::string kind;
        std::vector<std::string> uses;
    };

    // Reads the table's text; each fault of the text or of the order it describes (an unknown
    // folder named, a kind that is none of the five, a cycle, a non-view using a view, a use of
    // the program; once folders stand on numbered floors ("2_rules/events"), a folder on none, a
    // floor listed after a higher one, a use of a higher floor) is added to `_problems`.
    static LayerTable Parse(const std::string& _text, std::vector<std::string>& _problems);

    const std::vector<Layer>& Layers() const { return layers; }
    // The table's folder a folder of src/ belongs to ("playerstatus" for "playerstatus/auxsys").
    std::optional<std::string> UnitOf(const std::string& _folder) const;
    // Whether `_from` may use `_to` (a folder may always use itself).
    bool MayUse(const std::string& _from, const std::string& _to) const;
    // The Markdown table docs/ARCHITECTURE.md shows: | folder | kind | builds on |.
    std::string ToMarkdown() const;

private:
    std::vector<Layer> layers;
    std::map<std::string, std::set<std::string>> reachable;
};

}  // namespace Velmora::Architecture
