#include "architecture/DocCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace Velmora::Architecture {

namespace fs = std::filesystem;

namespace {

bool IsNameStart(char _c) {
    return (_c >= 'A' && _c <= 'Z') || (_c >= 'a' && _c <= 'z') || _c == '_';
}

bool IsNameChar(char _c) {
    return IsNameStart(_c) || (_c >= '0' && _c <= '9');
}

std::string ReadText(const fs::path& _path) {
    std::ifstream in(_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the identifiers of one C++ text: code and string literals count, comments do not.
void AddNames(const std::string& _text, std::set<std::string>& _names) {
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
            i = _text.find("*/", i + 2);
            if (i == std::string::npos) return;
            i += 2;
            continue;
        }
        if (c == 'R' && i + 1 < size && _text[i + 1] == '"' && (i == 0 || !IsNameChar(_text[i - 1]))) {
            // A raw string: its words count, and nothing in it opens a comment or ends it early.
            const std::size_t open = _text.find('(', i + 2);
            if (open == std::string::npos) return;
            const std::string end = ")" + _text.substr(i + 2, open - i - 2) + "\"";
            std::size_t close = _text.find(end, open + 1);
            if (close == std::string::npos) close = size;
            AddNames(_text.substr(open + 1, close - open - 1), _names);
            i = close == size ? size : close + end.size();
            continue;
        }
        if (c == '"') {
            // A string literal: scanned for words below, up to its unescaped end.
            std::size_t j = i + 1;
            while (j < size && _text[j] != '"' && _text[j] != '\n') j += _text[j] == '\\' ? 2 : 1;
            std::size_t k = i + 1;
            while (k < j && k < size) {
                if (IsNameStart(_text[k]) && !IsNameChar(_text[k - 1])) {
                    std::size_t e = k;
                    while (e < j && IsNameChar(_text[e])) ++e;
                    _names.insert(_text.substr(k, e - k));
                    k = e;
                } else {
                    ++k;
                }
            }
            i = j + 1;
            continue;
        }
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
    const fs::path full = _projectRoot / _written;
    std::error_code ignored;
    if (fs::exists(full, ignored)) return true;
    const fs::path parent = full.parent_path();
    if (!fs::is_directory(parent, ignored)) return false;
    const std::string stem = full.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, ignored)) {
        if (entry.path().stem().string() == stem) return true;
    }
    return false;
}

// A backticked span that reads as a code name: a qualified identifier, perhaps with template
// arguments and a call, holding an upper-case letter, an underscore, `::` or a call (so plain
// words such as `velmora` are not taken for code). The parts to look up go to `_parts`.
bool NameParts(const std::string& _span, std::vector<std::string>& _parts) {
    static const std::regex name(
        R"re(^(~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*)(<[^()]*>)?(\([^()]*\))?$)re");
    std::smatch match;
    if (!std::regex_match(_span, match, name)) return false;
    const std::string qualified = match[1].str();
    const bool codeLike = match[4].matched || qualified.find("::") != std::string::npos ||
                          std::any_of(qualified.begin(), qualified.end(),
                                      [](char _c) { return (_c >= 'A' && _c <= 'Z') || _c == '_'; });
    if (!codeLike) return false;
    std::size_t start = 0;
    while (start <= qualified.size()) {
        std::size_t end = qualified.find("::", start);
        if (end == std::string::npos) end = qualified.size();
        std::string part = qualified.substr(start, end - start);
        if (!part.empty() && part[0] == '~') part.erase(0, 1);
        _parts.push_back(part);
        start = end + 2;
    }
    return true;
}

}  // namespace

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

std::vector<std::string> DocCheck::CheckPage(const std::string& _text, const std::string& _shown,
                                             const fs::path& _projectRoot,
                                             const std::set<std::string>& _codeNames,
                                             const std::set<std::string>& _sourceFileNames) {
    static const std::regex bareFile(R"re((^|[^A-Za-z0-9_./-])([A-Za-z0-9_]+\.(cpp|h))(?![A-Za-z0-9_]))re");
    static const std::regex path(
        R"re((^|[^A-Za-z0-9_./-])((src|tests|bench|scripts|cmake|docs|content)/[A-Za-z0-9_./-]*))re");
    std::vector<std::string> problems;
    std::istringstream in(_text);
    int lineNumber = 0;
    bool fenced = false;
    for (std::string line; std::getline(in, line);) {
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
                    if (_codeNames.contains(part)) continue;
                    problems.push_back(where + "`" + span + "` is named nowhere in src/" +
                                       (parts.size() > 1 ? " (" + part + ")" : ""));
                    break;
                }
            }
            open = line.find('`', close + 1);
        }
    }
    if (fenced) problems.push_back(_shown + ": a code block is not closed");
    return problems;
}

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
        std::vector<std::string> found =
            CheckPage(ReadText(full), page.generic_string(), _projectRoot, names, files);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace Velmora::Architecture
