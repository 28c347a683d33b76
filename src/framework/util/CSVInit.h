#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace ZellLib {

/// A table read from comma-separated lines, of which the first names the columns.
class CSVInit {
public:
    /// A name, and a value for each line.
    using Column = std::pair<std::string, std::vector<std::string>>;

    CSVInit() = default;
    explicit CSVInit(const std::vector<std::string>& lines);
    /// From a text resource, named with its extension. Empty when there is none.
    explicit CSVInit(std::string_view path);

    /// The lines of a text, which end in "\r\n", without the empty ones.
    static std::vector<std::string> SplitLines(std::string_view text);

    const std::vector<Column>& dict() const { return _dict; }
    void Dispose() { _dict.clear(); }

private:
    std::vector<Column> _dict;
};

}  // namespace ZellLib
