#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Architecture {

// Keeps the project's prose true to its code: reads Markdown pages and reports each source path
// (`src/…`, `tests/…`, `bench/…`, `scripts/…`, `cmake/…`, `docs/…`) that names no file or folder
// of the project (a file may be named without its extension), each bare file name (`RunState.cpp`,
// `HudDraw.h`) that names no .h or .cpp file of src/, tests/ or bench/, and each backticked code name
// (`RootScene`, `Engine::Time`, `Instance()`, `FindFirstActive<T>()`) with a part that is an
// identifier of no .h or .cpp file of src/, as "docs/ARCHITECTURE.md:12: `UseFightHud` is named
// nowhere in src/". Words in comments do not count as code, words in string literals do (layout
// type names, state names). Plain lower-case words in backticks (`velmora`) and fenced code
// blocks are not read.
class DocCheck {
public:
    // Every identifier of the code under `_roots` (.h and .cpp files), comments left out.
    static std::set<std::string> CodeNames(const std::vector<std::filesystem::path>& _roots);
    // The names of the .h and .cpp files under `_roots`.
    static std::set<std::string> SourceFileNames(const std::vector<std::filesystem::path>& _roots);
    // The faults of one page; `_shown` is how the page is named in the messages, `_projectRoot`
    // where its paths are looked up.
    static std::vector<std::string> CheckPage(const std::string& _text, const std::string& _shown,
                                              const std::filesystem::path& _projectRoot,
                                              const std::set<std::string>& _codeNames,
                                              const std::set<std::string>& _sourceFileNames);
    // docs/ARCHITECTURE.md and every README.md under src/, checked against the code of src/ (file
    // names against src/, tests/ and bench/).
    static std::vector<std::string> Run(const std::filesystem::path& _projectRoot);
    // The game's statics the map must list: each class of `_sourceRoot` (the engine's folder left
    // out, its statics being the engine's facilities) with a static `Instance()` or a static `Set(…)` slot,
    // and each type looked up with `FindFirstActive<T>()`, whose name `_page` does not write in
    // backticks, as "src/ui/TooltipPanel.h: TooltipPanel has a static Instance(), which
    // docs/ARCHITECTURE.md does not list".
    static std::vector<std::string> UnlistedStatics(const std::filesystem::path& _sourceRoot,
                                                    const std::string& _page, const std::string& _shownPage);
    // The pages Run reads, relative to the project root, in order.
    static std::vector<std::filesystem::path> Pages(const std::filesystem::path& _projectRoot);
};

}  // namespace Velmora::Architecture
