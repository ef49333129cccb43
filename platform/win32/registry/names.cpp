/*
 * Converts registry key and value names to folder and file names and back. Key paths are split and
 * checked. Names are percent-escaped so they hold no separator and never start with a dot. A value
 * file carries its type as a ".REG_..." suffix that ParseValueFileName reads back. Names compare
 * with ASCII case folded only.
 */
#include "win32/registry/names.h"

#include <array>
#include <cstdio>

namespace win32::registry {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void append_escaped(std::string& out, unsigned char c)
{
    // Each escaped byte becomes three characters, '%' and two uppercase hex digits; '/' (0x2F)
    // gives "%2F".
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

std::string encode(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // A leading dot is escaped, so no encoded name is "." or "..", or starts like the ".tmp."
        // and ".deleted." leftovers. Escaping '%' itself keeps every escape unambiguous.
        bool unsafe = c < 0x20 || c == 0x7f || c == '%' || c == '/' || (i == 0 && c == '.');
        if (unsafe)
            append_escaped(out, c);
        else
            out += char(c);
    }
    return out;
}

char fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool starts_with_no_case(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && SameName(s.substr(0, prefix.size()), prefix);
}

struct NamedType {
    DWORD type;
    const char* name;
};
constexpr std::array<NamedType, 9> kTypeNames{{
    {0, "REG_NONE"},
    {1, "REG_SZ"},
    {2, "REG_EXPAND_SZ"},
    {3, "REG_BINARY"},
    {4, "REG_DWORD"},
    {5, "REG_DWORD_BIG_ENDIAN"},
    {6, "REG_LINK"},
    {7, "REG_MULTI_SZ"},
    {11, "REG_QWORD"},
}};

bool is_dot_name(std::string_view piece) { return piece == "." || piece == ".."; }

} // namespace

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path)
{
    std::vector<std::string> names;
    if (path.empty()) return names;
    if (path.front() == '\\' || path.front() == '/') return std::nullopt;
    // One trailing '\' is allowed and dropped. A second one leaves an empty last name, which is
    // refused.
    if (path.back() == '\\') path.remove_suffix(1);
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('\\', start);
        std::string_view name = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (name.empty() || name.find('\0') != name.npos) return std::nullopt;
        // '/' is an ordinary character of a key name, but "a/../b" must not even look like a way out.
        std::size_t piece_start = 0;
        while (true) {
            std::size_t slash = name.find('/', piece_start);
            if (is_dot_name(name.substr(piece_start, slash == name.npos ? name.npos : slash - piece_start)))
                return std::nullopt;
            if (slash == name.npos) break;
            piece_start = slash + 1;
        }
        names.emplace_back(name);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names;
}

std::string EncodeKeyName(std::string_view name)
{
    std::string out = encode(name);
    // A folder must never be taken for a value file: escape the dot of a trailing ".REG_...".
    std::size_t dot = out.rfind('.');
    // Key "x.reg_sz" encodes as "x%2Ereg_sz", since the check ignores case as SameName does. A dot
    // at position 0 cannot remain, because encode has already escaped it.
    if (dot != std::string::npos && dot > 0 && starts_with_no_case(std::string_view(out).substr(dot + 1), "REG_"))
        out.replace(dot, 1, "%2E");
    return out;
}

std::string EncodeValueName(std::string_view name)
{
    if (name.empty()) return "@";
    // A value literally named "@" is escaped, so it cannot be taken for the default value's file.
    if (name == "@") return "%40";
    return encode(name);
}

std::string TypeSuffix(DWORD type)
{
    for (const auto& t : kTypeNames)
        if (t.type == type) return std::string(".") + t.name;
    return ".REG_" + std::to_string(type);
}

std::optional<ValueFileName> ParseValueFileName(std::string_view file_name)
{
    std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    std::string_view suffix = file_name.substr(dot + 1);
    ValueFileName out{std::string(file_name.substr(0, dot)), 0};
    for (const auto& t : kTypeNames)
        if (suffix == t.name) {
            out.type = t.type;
            return out;
        }
    // Other types must be spelled "REG_" plus decimal digits that fit in a DWORD; "REG_42" gives
    // 42.
    if (suffix.size() <= 4 || suffix.substr(0, 4) != "REG_") return std::nullopt;
    unsigned long long n = 0;
    for (char c : suffix.substr(4)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + unsigned(c - '0');
        if (n > 0xffffffffull) return std::nullopt;
    }
    if (suffix.size() > 5 && suffix[4] == '0') return std::nullopt; // one spelling per type
    // A number that has a name, such as "REG_4", is refused, because TypeSuffix writes
    // ".REG_DWORD" for that type.
    for (const auto& t : kTypeNames)
        if (t.type == n) return std::nullopt;
    out.type = DWORD(n);
    return out;
}

} // namespace win32::registry
