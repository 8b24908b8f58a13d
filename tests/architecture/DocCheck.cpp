/*
 * Checks Markdown pages against the source tree and returns each mismatch as a line of text. A
 * character scanner gathers identifiers from C++ text, and line readers pull paths, file names and
 * backticked names out of a page. Run builds the sets of known names first, then holds the pages
 * against them; the architecture page is also compared with the statics and lookups found in the
 * sources. No state is kept between calls apart from the compiled regular expressions.
 */
#include "architecture/DocCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <utility>

namespace Velmora::Architecture {

namespace fs = std::filesystem;

namespace {

bool IsNameStart(char _c) {
    return (_c >= 'A' && _c <= 'Z') || (_c >= 'a' && _c <= 'z') || _c == '_';
}

bool IsNameChar(char _c) {
    return IsNameStart(_c) || (_c >= '0' && _c <= '9');
}

// A file that cannot be opened reads as an empty text, the same as an empty file, with no error
// raised.
std::string ReadText(const fs::path& _path) {
    std::ifstream in(_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the words of a string literal's text.
void AddWords(const std::string& _text, std::set<std::string>& _names) {
    std::size_t k = 0;
    while (k < _text.size()) {
        if (!IsNameChar(_text[k])) {
            ++k;
            continue;
        }
        std::size_t e = k;
        while (e < _text.size() && IsNameChar(_text[e])) ++e;
        // A run that starts with a digit is stepped over whole, so `12ab cd` adds cd alone, not
        // ab.
        if (IsNameStart(_text[k])) _names.insert(_text.substr(k, e - k));
        k = e;
    }
}

// Adds the identifiers of one C++ text: code and string literals count, comments do not.
void AddNames(const std::string& _text, std::set<std::string>& _names) {
    // One pass, in which each branch moves i past what it read. The order matters: comments are
    // tested first, so a quote in a comment opens no string, and raw strings before plain names,
    // which would otherwise take the R as an identifier.
    const std::size_t size = _text.size();
    std::size_t i = 0;
    while (i < size) {
        const char c = _text[i];
        if (c == '/' && i + 1 < size && _text[i + 1] == '/') {
            i = _text.find('\n', i);
            if (i == std::string::npos) return;
            continue;
        }
        if (c == '/' && i + 1 < size && _text[i + 1] == '*') {
            // Searching from i + 2 keeps the opening star from also serving as the closing one.
            i = _text.find("*/", i + 2);
            if (i == std::string::npos) return;
            i += 2;
            continue;
        }
        if (c == 'R' && i + 1 < size && _text[i + 1] == '"' && (i == 0 || !IsNameChar(_text[i - 1]))) {
            // A raw string: its words count, and nothing in it opens a comment or ends it early.
            const std::size_t open = _text.find('(', i + 2);
            if (open == std::string::npos) return;
            // The delimiter before the bracket belongs to the end: R"re(abc)re" ends at `)re"`, so
            // a plain `)"` inside the text does not close it.
            const std::string end = ")" + _text.substr(i + 2, open - i - 2) + "\"";
            std::size_t close = _text.find(end, open + 1);
            // Without its end the literal runs to the end of the text: its words still count, and
            // i lands on size, which stops the loop.
            if (close == std::string::npos) close = size;
            AddWords(_text.substr(open + 1, close - open - 1), _names);
            i = close == size ? size : close + end.size();
            continue;
        }
        if (c == '"') {
            // A string literal, up to its unescaped end; an escape (a backslash and the character
            // after it) ends a word.
            std::size_t j = i + 1;
            std::string words;
            while (j < size && _text[j] != '"' && _text[j] != '\n') {
                // Blanks stand in for the escape, so the source text `one\ntwo` gives one and two,
                // not ntwo. The step of two also carries j past an escaped quote; it may pass
                // size, which the loop conditions allow for.
                if (_text[j] == '\\') {
                    words += "  ";
                    j += 2;
                } else {
                    words += _text[j++];
                }
            }
            AddWords(words, _names);
            i = j + 1;
            continue;
        }
        // In 1'000 the quote follows a name character, so this branch is refused and the scan
        // steps over the quote alone.
        if (c == '\'' && (i == 0 || !IsNameChar(_text[i - 1]))) {
            // A character literal ('"', '/'); a quote after a digit is a digit separator.
            std::size_t j = i + 1;
            while (j < size && _text[j] != '\'' && _text[j] != '\n') j += _text[j] == '\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (IsNameChar(c)) {
            std::size_t e = i;
            while (e < size && IsNameChar(_text[e])) ++e;
            // The whole run is consumed even when nothing is added, so 0xFF does not leave xFF
            // behind as a name.
            if (IsNameStart(c)) _names.insert(_text.substr(i, e - i));
            i = e;
            continue;
        }
        ++i;
    }
}

// Whether a path written in a page names a file or folder of the project, or a file by its name
// without the extension (content/fsm/StarMap, tests/events/DialogContentCheck).
bool PathExists(const fs::path& _projectRoot, const std::string& _written) {
    // The error_code overloads answer a failed lookup with false instead of throwing.
    const fs::path full = _projectRoot / _written;
    std::error_code ignored;
    if (fs::exists(full, ignored)) return true;
    const fs::path parent = full.parent_path();
    if (!fs::is_directory(parent, ignored)) return false;
    const std::string stem = full.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, ignored)) {
        // stem() drops the last extension alone: StarMap.json answers to StarMap, while
        // StarMap.v2.json needs StarMap.v2. The folders below are not searched.
        if (entry.path().stem().string() == stem) return true;
    }
    return false;
}

// A backticked span that reads as a code name: a qualified identifier, perhaps with template
// arguments and a call, holding an upper-case letter, an underscore, `::` or a call (so plain
// words such as `velmora` are not taken for code). The parts to look up go to `_parts`.
bool NameParts(const std::string& _span, std::vector<std::string>& _parts) {
    // Has to match the whole span, so `a + b` is no name. Group 1 is the qualified name, group 3
    // the call with its brackets; arguments with brackets of their own do not match.
    static const std::regex name(
        R"re(^(~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*)(\([^()]*\))?$)re");
    // Template arguments (`Pool<T>`, `Listed<T>::Instance()`) are not parts of the name.
    std::string bare;
    int depth = 0;
    for (char c : _span) {
        // `Pool<T>::Get()` becomes `Pool::Get()`. A `>` with nothing open is kept, so `a->b`
        // reaches the expression with its arrow and fails there.
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            bare += c;
        }
    }
    // An unclosed `<`, as in `a < b`, has swallowed the rest of the span.
    if (depth != 0) return false;
    std::smatch match;
    if (!std::regex_match(bare, match, name)) return false;
    const std::string qualified = match[1].str();
    const bool codeLike = match[3].matched || qualified.find("::") != std::string::npos ||
                          std::any_of(qualified.begin(), qualified.end(),
                                      [](char _c) { return (_c >= 'A' && _c <= 'Z') || _c == '_'; });
    if (!codeLike) return false;
    std::size_t start = 0;
    // For `Engine::Time` (12 characters) the parts are [0, 6) and [8, 12); the last one sets start
    // to 14, past the size, which ends the loop.
    while (start <= qualified.size()) {
        std::size_t end = qualified.find("::", start);
        if (end == std::string::npos) end = qualified.size();
        std::string part = qualified.substr(start, end - start);
        // A destructor is looked up by its class name, since the scanner never stores a `~`.
        if (!part.empty() && part[0] == '~') part.erase(0, 1);
        _parts.push_back(part);
        start = end + 2;
    }
    return true;
}

// Every identifier part of the backticked code names of a page.
std::set<std::string> BacktickedNames(const std::string& _page) {
    std::set<std::string> names;
    std::istringstream in(_page);
    for (std::string line; std::getline(in, line);) {
        std::size_t open = line.find('`');
        while (open != std::string::npos) {
            const std::size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string span = line.substr(open + 1, close - open - 1);
            std::vector<std::string> parts;
            if (NameParts(span, parts)) names.insert(parts.begin(), parts.end());
            // A lower-case name (`i18n`) lists its class as well.
            if (!span.empty() && std::all_of(span.begin(), span.end(), IsNameChar)) names.insert(span);
            open = line.find('`', close + 1);
        }
    }
    return names;
}

// The class a line opens the head of ("class Name : Base {", "template <typename T> class Name"),
// or "" (a forward declaration, any other line).
std::string ClassHead(const std::string& _line) {
    std::size_t i = _line.find_first_not_of(" \t");
    if (i == std::string::npos || _line.find(';') != std::string::npos) return {};
    if (_line.compare(i, 8, "template") == 0) {
        const std::size_t close = _line.find('>', i);
        if (close == std::string::npos) return {};
        i = _line.find_first_not_of(" \t", close + 1);
        if (i == std::string::npos) return {};
    }
    // The blank in each keyword keeps `classify` from counting. `enum class` starts with neither,
    // so the brace of an enum stays nameless.
    for (const std::string_view keyword : {std::string_view("class "), std::string_view("struct ")}) {
        if (_line.compare(i, keyword.size(), keyword) != 0) continue;
        const std::size_t start = _line.find_first_not_of(" \t", i + keyword.size());
        if (start == std::string::npos || !IsNameStart(_line[start])) return {};
        std::size_t end = start;
        while (end < _line.size() && IsNameChar(_line[end])) ++end;
        return _line.substr(start, end - start);
    }
    return {};
}

// Whether a line declares a static Instance(): "static", then no call or statement before
// "Instance()" ("static Log& Instance();", not "static Raycaster* Picker() { return
// Raycaster::Instance(); }" nor "static bool HasInstance()").
bool DeclaresInstance(const std::string& _line) {
    const std::size_t found = _line.find("Instance()");
    if (found == std::string::npos || (found > 0 && IsNameChar(_line[found - 1]))) return false;
    const std::size_t keyword = _line.rfind("static ", found);
    if (keyword == std::string::npos) return false;
    return _line.substr(keyword, found - keyword).find_first_of("(;") == std::string::npos;
}

// The classes of one header that declare a static Instance() or a static Set(…) slot, each with
// what it declares. The enclosing class is followed through the braces of the header.
std::vector<std::pair<std::string, std::string>> StaticsOfHeader(const std::string& _text) {
    std::vector<std::pair<std::string, std::string>> found;
    std::vector<std::string> open;  // the class of each open brace ("" for other braces)
    // The class whose head has been read but whose brace has not come yet. It outlives the line,
    // so a brace on the next line still gets the name.
    std::string pending;
    std::istringstream in(_text);
    for (std::string line; std::getline(in, line);) {
        // Cut first, so a brace or class head in a line comment does not upset the stack.
        line = line.substr(0, line.find("//"));
        if (std::string head = ClassHead(line); !head.empty()) pending = std::move(head);
        std::string current;
        // The innermost brace with a name wins, so a static inside a nameless brace still belongs
        // to the class around it. The stack holds the state at the start of the line here.
        for (auto it = open.rbegin(); it != open.rend() && current.empty(); ++it) current = *it;
        if (!current.empty() && DeclaresInstance(line)) found.emplace_back(current, "a static Instance()");
        if (!current.empty() && line.find("static void Set(") != std::string::npos)
            found.emplace_back(current, "a static Set slot");
        for (char c : line) {
            if (c == '{') {
                // `namespace A {` pushes "", `class Log {` pushes Log, and a function body inside
                // pushes "" again, because the first brace has used up pending.
                open.push_back(pending);
                pending.clear();
            } else if (c == '}' && !open.empty()) {
                open.pop_back();
            }
        }
    }
    return found;
}

}  // namespace

// Merges the roots into one set, so a name found once anywhere is known. A root that is no folder
// adds nothing and is not reported.
std::set<std::string> DocCheck::CodeNames(const std::vector<fs::path>& _roots) {
    std::set<std::string> names;
    for (const fs::path& root : _roots) {
        std::error_code ignored;
        if (!fs::is_directory(root, ignored)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                AddNames(ReadText(entry.path()), names);
        }
    }
    return names;
}

std::set<std::string> DocCheck::SourceFileNames(const std::vector<fs::path>& _roots) {
    std::set<std::string> names;
    for (const fs::path& root : _roots) {
        std::error_code ignored;
        if (!fs::is_directory(root, ignored)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Makes three passes over each line outside a code block, for paths, bare file names and
// backticked spans, and the messages of a line come in that order. `_sourceFileNames` holds names
// without folders.
std::vector<std::string> DocCheck::CheckPage(const std::string& _text, const std::string& _shown,
                                             const fs::path& _projectRoot,
                                             const std::set<std::string>& _codeNames,
                                             const std::set<std::string>& _sourceFileNames) {
    // This expression grammar has no look-behind, so group 1 consumes the character before the
    // name and group 2 is the name. Refusing `/` there keeps the end of a longer path from
    // counting as a bare name; the look-ahead keeps Foo.hpp from reading as Foo.h.
    static const std::regex bareFile(R"re((^|[^A-Za-z0-9_./-])([A-Za-z0-9_]+\.(cpp|h))(?![A-Za-z0-9_]))re");
    static const std::regex path(
        R"re((^|[^A-Za-z0-9_./-])((src|tests|bench|scripts|cmake|docs|content)/[A-Za-z0-9_./-]*))re");
    std::vector<std::string> problems;
    std::istringstream in(_text);
    int lineNumber = 0;
    bool fenced = false;
    for (std::string line; std::getline(in, line);) {
        // Counted before the fence test, so the lines skipped still count in the numbers reported.
        ++lineNumber;
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        const std::string where = _shown + ":" + std::to_string(lineNumber) + ": ";

        for (auto it = std::sregex_iterator(line.begin(), line.end(), path); it != std::sregex_iterator();
             ++it) {
            std::string written = (*it)[2].str();
            const std::size_t after = static_cast<std::size_t>(it->position(2) + it->length(2));
            // A pattern (src/<area>/README.md, officer-figure-<id>.json, bench/*) stands for the
            // folder it starts in.
            if (after < line.size() && std::string("<{*").find(line[after]) != std::string::npos)
                written = written.substr(0, written.rfind('/') + 1);
            while (!written.empty() &&
                   (written.back() == '.' || written.back() == '/' || written.back() == '-'))
                written.pop_back();
            // A pattern can shrink to its top folder: `src/<area>/README.md` matches as `src/`,
            // loses its slash, and a bare `src` is not looked up.
            if (written.find('/') == std::string::npos) continue;
            if (!PathExists(_projectRoot, written))
                problems.push_back(where + written + " names no file or folder of the project");
        }

        for (auto it = std::sregex_iterator(line.begin(), line.end(), bareFile); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[2].str();
            if (!_sourceFileNames.contains(name))
                problems.push_back(where + name + " is no file of src/, tests/ or bench/");
        }

        std::size_t open = line.find('`');
        while (open != std::string::npos) {
            const std::size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string span = line.substr(open + 1, close - open - 1);
            std::vector<std::string> parts;
            if (NameParts(span, parts)) {
                for (const std::string& part : parts) {
                    // One missing part is enough: with Engine known and Clok not, `Engine::Clok`
                    // is reported once, followed by (Clok), and later parts are not tried.
                    if (_codeNames.contains(part)) continue;
                    problems.push_back(where + "`" + span + "` is named nowhere in src/" +
                                       (parts.size() > 1 ? " (" + part + ")" : ""));
                    break;
                }
            }
            open = line.find('`', close + 1);
        }
    }
    // An open fence has left the rest of the page unread, so it is a problem in itself.
    if (fenced) problems.push_back(_shown + ": a code block is not closed");
    return problems;
}

// Gathers (name, what) pairs file by file, from StaticsOfHeader for headers and from a text search
// for lookups in both kinds of file, and reports those whose name the page lacks. `_sourceRoot`
// has to exist, or the directory walk throws.
std::vector<std::string> DocCheck::UnlistedStatics(const fs::path& _sourceRoot, const std::string& _page,
                                                   const std::string& _shownPage) {
    const std::set<std::string> listed = BacktickedNames(_page);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_sourceRoot)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    // The directory walk has no fixed order; sorting makes the messages repeatable and settles
    // which file a repeated finding is reported under.
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    std::set<std::string> reported;
    const std::string rootName = _sourceRoot.filename().string();
    for (const fs::path& file : files) {
        const std::string shown = rootName + "/" + fs::relative(file, _sourceRoot).generic_string();
        const fs::path folder = fs::relative(file, _sourceRoot).parent_path();
        // Compares whole path components: a folder engine at any depth is left out, a folder
        // engineroom is not.
        if (std::find(folder.begin(), folder.end(), fs::path("engine")) != folder.end()) continue;
        const std::string text = ReadText(file);
        std::vector<std::pair<std::string, std::string>> statics;
        if (file.extension() == ".h") statics = StaticsOfHeader(text);
        for (std::size_t at = text.find("FindFirstActive<"); at != std::string::npos;
             at = text.find("FindFirstActive<", at + 1)) {
            const std::size_t start = at + std::string_view("FindFirstActive<").size();
            const std::size_t end = text.find('>', start);
            if (end == std::string::npos) break;
            std::string type = text.substr(start, end - start);
            // `FindFirstActive<Ui::HudPanel>` gives HudPanel, the form in which BacktickedNames
            // stores a part.
            if (const std::size_t colon = type.rfind(':'); colon != std::string::npos)
                type.erase(0, colon + 1);
            if (!type.empty() && std::all_of(type.begin(), type.end(), IsNameChar))
                statics.emplace_back(type, "a lookup with FindFirstActive");
        }
        for (const auto& [name, what] : statics) {
            // The insert fails for a pair already seen, so a type looked up in ten files gives one
            // message, from the first of them.
            if (listed.contains(name) || !reported.insert(name + what).second) continue;
            problems.push_back(shown + ": " + name + " has " + what + ", which " + _shownPage +
                               " does not list");
        }
    }
    return problems;
}

// The architecture page comes first whether or not it exists; Run reports it if it is missing. The
// README list is sorted before it is appended, which keeps that place.
std::vector<fs::path> DocCheck::Pages(const fs::path& _projectRoot) {
    std::vector<fs::path> pages{fs::path("docs") / "ARCHITECTURE.md"};
    std::vector<fs::path> readmes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_projectRoot / "src")) {
        if (entry.is_regular_file() && entry.path().filename() == "README.md")
            readmes.push_back(fs::relative(entry.path(), _projectRoot));
    }
    std::sort(readmes.begin(), readmes.end());
    pages.insert(pages.end(), readmes.begin(), readmes.end());
    return pages;
}

// The two sets cover different ground: a backticked name found just in tests/ is reported, while a
// file name from tests/ is accepted. Both are built once and serve all the pages.
std::vector<std::string> DocCheck::Run(const fs::path& _projectRoot) {
    const std::set<std::string> names = CodeNames({_projectRoot / "src"});
    const std::set<std::string> files =
        SourceFileNames({_projectRoot / "src", _projectRoot / "tests", _projectRoot / "bench"});
    std::vector<std::string> problems;
    for (const fs::path& page : Pages(_projectRoot)) {
        const fs::path full = _projectRoot / page;
        if (!fs::exists(full)) {
            problems.push_back(page.generic_string() + ": the page is missing");
            continue;
        }
        // No other page has to list the statics; these findings come before those of the ordinary
        // page check.
        if (page == fs::path("docs") / "ARCHITECTURE.md") {
            const std::vector<std::string> unlisted =
                UnlistedStatics(_projectRoot / "src", ReadText(full), page.generic_string());
            problems.insert(problems.end(), unlisted.begin(), unlisted.end());
        }
        std::vector<std::string> found =
            CheckPage(ReadText(full), page.generic_string(), _projectRoot, names, files);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace Velmora::Architecture
