#pragma once
// The folder a test's record is kept in, held open from the start of the program so that
// the test cannot end with nowhere to write. Files are created with mode 0600 and never
// replace anything that exists; a file is brought up to date by writing a new copy beside
// it and renaming it over the old one, so that a reader sees either the old or the new
// contents, and after a crash the last complete one.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvik {

class RecordFolder {
public:
    // The folder at `path`, once a file could be created in it; nullptr with the reason
    // in `error`: the system's ("No such file or directory"), or "no file can be made in
    // it (Permission denied)".
    static std::unique_ptr<RecordFolder> Open(const std::string& path, std::string& error);
    ~RecordFolder();
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;

    const std::string& path() const { return path_; }

    // Files `stem + extension` with their contents, for the first of `stem`, `stem-2`,
    // `stem-3`, ... whose files all are free. Returns the stem taken; "" when the files
    // could not be made (errno tells why), and then none of them is left behind.
    using NewFile = std::pair<std::string_view, std::string_view>; // extension, contents
    std::string CreateNew(std::string_view stem, const std::vector<NewFile>& files);

    // Replaces the contents of the file `name` of this folder. False (errno set) leaves
    // the old contents as they were.
    bool Replace(const std::string& name, std::string_view contents);

    // Makes the files created and renamed so far survive a power cut.
    bool Sync();

private:
    RecordFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

} // namespace halvik
