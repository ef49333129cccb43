#pragma once
// A strict reader of JSON text (RFC 8259) into a tree, for the records people bring back
// from disks: UTF-8 only, no comments or trailing commas, no duplicate keys, nesting at
// most 32 deep. A failure tells whether the text ended too early, which is what a file
// cut short by a full disk or a killed copy looks like.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvik {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text; // a string's UTF-8, or a number as written
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue, std::less<>> object;

    // The member `key` of an object, nullptr when there is none or this is no object.
    const JsonValue* Find(std::string_view key) const;
    // A number written as a whole number without fraction or exponent that fits.
    std::optional<std::int64_t> Integer() const;
};

struct JsonError {
    bool cutShort = false; // the text ended inside the document
    int line = 0;          // 1 for the first
    std::string what;
};

// The document in `text`, or nullopt with `error` filled.
std::optional<JsonValue> ParseJson(std::string_view text, JsonError& error);

} // namespace halvik
