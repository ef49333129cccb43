#pragma once
// A file the user named for a table or a report, written whole or not at all: the
// contents go to a new file beside it, made durable, which then takes the name. A reader,
// a full disk or a crash never sees part of it.
#include <string>
#include <string_view>

namespace halvik {

// Writes `contents` to `path` (mode 0600: it holds participants' data, as the records).
// An existing file is replaced only when `replace`; otherwise the call fails with EEXIST
// and leaves it. False with `error` set (the system's reason) leaves nothing behind.
bool WriteWholeFile(const std::string& path, std::string_view contents, bool replace, std::string& error);

} // namespace halvik
