#pragma once
// Reading a value of a fixed layout from the registry: whether it is there at all, and
// when it is, its leading bytes. Only a value that is really absent may be written from
// defaults; one that exists but cannot be read is left as it is.
#include <windows.h>

#include <cstddef>

enum class StoredRead {
    Absent,     // no such key or value
    Read,       // its leading bytes are in the caller's buffer
    Unreadable, // it is there, but could not be read (no permission, a read error, a link)
};

// Reads the value `name` of `key` under root into out, at most `layout` bytes: a shorter
// value fills the bytes it has, a longer one gives its first `layout` bytes. *got (when
// given) is the number of bytes filled.
StoredRead ReadLeadingBytes(HKEY root, const char* key, const char* name, void* out, std::size_t layout,
                            std::size_t* got = nullptr);
