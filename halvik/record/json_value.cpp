// A recursive descent over the text with a position and a depth; strings are checked as
// UTF-8 and their escapes decoded, surrogate pairs included.
#include "halvik/record/json_value.h"

#include <charconv>

namespace halvik {

namespace {

// Depth counts the containers around the one being opened: the top level is 0, and Object and
// Array fail at 32. So 32 nested brackets are read and a 33rd fails with "nested too deep", which
// also bounds the recursion.
constexpr int kMaxDepth = 32;

// A Parser reads one text once: pos_ only moves forward, and the first Fail fills error_ and makes
// every caller return false up to Document.
class Parser {
public:
    Parser(std::string_view text, JsonError& error) : text_(text), error_(error) {}

    std::optional<JsonValue> Document()
    {
        JsonValue value;
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        // Value stops after one complete value, so anything but spaces after it, such as a second
        // document, is refused here.
        if (pos_ != text_.size()) {
            Fail("text after the end of the document");
            return std::nullopt;
        }
        return value;
    }

private:
    // Always false, for `return Fail(...)`.
    bool Fail(std::string what)
    {
        error_.cutShort = pos_ >= text_.size();
        error_.line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i)
            if (text_[i] == '\n') ++error_.line;
        error_.what = error_.cutShort ? "the text ends inside the document" : std::move(what);
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace()
    {
        // Only these four JSON spaces are skipped; a form feed or a no-break space fails later as
        // an unexpected character.
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    bool Literal(std::string_view word)
    {
        for (char c : word) {
            if (AtEnd()) return Fail("");
            // Matches byte by byte, so "tru" at the end of the text is cut short while "trux" is
            // an unknown word; "trueish" passes here and fails in the caller's check for ',' or
            // the end.
            if (text_[pos_] != c) return Fail("an unknown word");
            ++pos_;
        }
        return true;
    }

    bool Value(JsonValue& out, int depth)
    {
        SkipSpace();
        if (AtEnd()) return Fail("");
        // Any character not listed is handed to Number, so a stray letter ends as "an unexpected
        // character".
        switch (text_[pos_]) {
        case '{': return Object(out, depth);
        case '[': return Array(out, depth);
        case '"': out.kind = JsonValue::Kind::String; return String(out.text);
        case 't':
            out.kind = JsonValue::Kind::Bool;
            // Only true sets boolean; false relies on the default of a fresh JsonValue, which
            // every value here is, since Document and Object make one and Array emplaces one.
            out.boolean = true;
            return Literal("true");
        case 'f': out.kind = JsonValue::Kind::Bool; return Literal("false");
        case 'n': out.kind = JsonValue::Kind::Null; return Literal("null");
        default: out.kind = JsonValue::Kind::Number; return Number(out.text);
        }
    }

    bool Object(JsonValue& out, int depth)
    {
        if (depth >= kMaxDepth) return Fail("nested too deep");
        out.kind = JsonValue::Kind::Object;
        ++pos_;
        SkipSpace();
        // Peek gives '\0' at the end, so these comparisons are harmless there and the end is
        // caught by the next AtEnd or by Value.
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            SkipSpace();
            if (AtEnd()) return Fail("");
            if (Peek() != '"') return Fail("a member's name is not a string");
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (AtEnd()) return Fail("");
            if (Peek() != ':') return Fail("':' missing after a member's name");
            ++pos_;
            JsonValue value;
            if (!Value(value, depth + 1)) return false;
            // The duplicate is found only after its value was read, so the reported line is where
            // that value ends; the first member of that name stays in the map.
            if (!out.object.emplace(std::move(key), std::move(value)).second) return Fail("a member named twice");
            SkipSpace();
            if (AtEnd()) return Fail("");
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') return Fail("',' or '}' missing");
            ++pos_;
        }
    }

    bool Array(JsonValue& out, int depth)
    {
        if (depth >= kMaxDepth) return Fail("nested too deep");
        out.kind = JsonValue::Kind::Array;
        ++pos_;
        SkipSpace();
        // A comma right before ']' is refused, because Value then gets ']' and treats it as a
        // number.
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            // The element is placed first and filled in place, so a failed one stays in the array;
            // Document then drops the whole tree.
            out.array.emplace_back();
            if (!Value(out.array.back(), depth + 1)) return false;
            SkipSpace();
            if (AtEnd()) return Fail("");
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') return Fail("',' or ']' missing");
            ++pos_;
        }
    }

    bool Digits()
    {
        std::size_t start = pos_;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        // Zero digits fail; after a leading 1 to 9 there is always at least that one, so Number
        // does not check the result there.
        if (pos_ > start) return true;
        return Fail("a malformed number");
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    bool Number(std::string& out)
    {
        std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        if (AtEnd()) return Fail("");
        // A leading 0 takes no more digits: "012" reads as 0, and the '1' then fails as text after
        // the document or as a missing ','.
        if (Peek() == '0') {
            ++pos_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            Digits();
        } else {
            // For "-x" pos_ is already past the sign, so the message is "a malformed number"; a
            // lone "x" gives "an unexpected character".
            return Fail(pos_ == start ? "an unexpected character" : "a malformed number");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!Digits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!Digits()) return false;
        }
        // The number is kept as its text, "-1.5e3" unchanged; Integer converts it when asked.
        out.assign(text_.substr(start, pos_ - start));
        return true;
    }

    bool Hex4(std::uint32_t& out)
    {
        out = 0;
        // pos_ moves with i, so on success it stands after the fourth digit; "00e9" gives 0xE9.
        for (int i = 0; i < 4; ++i, ++pos_) {
            if (AtEnd()) return Fail("");
            char c = text_[pos_];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return Fail("a malformed \\u escape");
            out = out * 16 + std::uint32_t(digit);
        }
        return true;
    }

    // One code point as 1 to 4 UTF-8 bytes. U+00E9 takes the second branch: 0xC0|(0xE9>>6) = 0xC3,
    // then 0x80|0x29 = 0xA9.
    static void Append(std::string& out, std::uint32_t c)
    {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }

    bool Escape(std::string& out)
    {
        ++pos_; // the backslash
        if (AtEnd()) return Fail("");
        char c = text_[pos_++];
        switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        // Stepping back puts the reported position on the escape's letter.
        default: --pos_; return Fail("an unknown escape");
        }
        std::uint32_t unit;
        if (!Hex4(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("a lone low surrogate");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (AtEnd()) return Fail("");
            if (text_[pos_] != '\\') return Fail("a lone high surrogate");
            if (++pos_ >= text_.size()) return Fail("");
            if (text_[pos_] != 'u') return Fail("a lone high surrogate");
            ++pos_;
            std::uint32_t low;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone high surrogate");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        Append(out, unit);
        return true;
    }

    // One UTF-8 sequence, well formed: no overlong forms, surrogates or values past U+10FFFF.
    bool Utf8(std::string& out)
    {
        unsigned char lead = static_cast<unsigned char>(text_[pos_]);
        // Leads 0xC2–0xDF give 2 bytes, 0xE0–0xEF 3 and 0xF0–0xF4 4; 0x80–0xC1 give 0. Leads from
        // 0xF5 map to 3 here but are refused on the next line.
        int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
        if (lead >= 0xF5 || length == 0) return Fail("text that is not UTF-8");
        // The mask keeps the lead's payload bits: 0xFF >> 3 = 0x1F for 2 bytes, 0x0F for 3, 0x07
        // for 4.
        std::uint32_t c = lead & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i) {
            if (pos_ + std::size_t(i) >= text_.size()) {
                // Moving to the end makes Fail report the text as cut short, as a sequence missing
                // its last bytes is.
                pos_ = text_.size();
                return Fail("");
            }
            unsigned char next = static_cast<unsigned char>(text_[pos_ + std::size_t(i)]);
            if ((next & 0xC0) != 0x80) return Fail("text that is not UTF-8");
            c = (c << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0 in three bytes and is overlong; ED A0 80 gives 0xD800, a
        // surrogate; F4 90 80 80 gives 0x110000, past the range.
        bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return Fail("text that is not UTF-8");
        out.append(text_.substr(pos_, std::size_t(length)));
        pos_ += std::size_t(length);
        return true;
    }

    bool String(std::string& out)
    {
        ++pos_; // the opening quote
        for (;;) {
            if (AtEnd()) return Fail("");
            unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return Fail("a control character in a string");
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else if (c >= 0x80) {
                if (!Utf8(out)) return false;
            } else {
                out += char(c);
                ++pos_;
            }
        }
    }

    // A view: the caller's text must outlive the Parser, which holds for ParseJson's temporary.
    std::string_view text_;
    JsonError& error_;
    std::size_t pos_ = 0;
};

} // namespace

const JsonValue* JsonValue::Find(std::string_view key) const
{
    if (kind != Kind::Object) return nullptr;
    // The map's std::less<> lets find take the string_view without building a std::string.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

std::optional<std::int64_t> JsonValue::Integer() const
{
    // Only text without fraction or exponent is converted, so "1.0" and "1e2" give nullopt
    // although they are whole.
    if (kind != Kind::Number || text.find_first_of(".eE") != std::string::npos) return std::nullopt;
    std::int64_t n = 0;
    // from_chars takes the leading '-', and past the int64 range, as with 9223372036854775808,
    // reports an error, so the result is nullopt.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// error is written only on failure; on success it keeps whatever the caller put in it.
std::optional<JsonValue> ParseJson(std::string_view text, JsonError& error) { return Parser(text, error).Document(); }

} // namespace halvik
