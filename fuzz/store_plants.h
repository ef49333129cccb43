#pragma once
// The world of the store fuzzer: the two registry roots in a fresh folder (on tmpfs where
// there is one: the stores sync every change), a folder outside them for links to point
// at, and ways to plant things below the roots, never through a link, as a crash, another
// program or a hostile user might leave them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

class StorePlants {
public:
    StorePlants();  // and points both roots there
    ~StorePlants(); // removes it all
    StorePlants(const StorePlants&) = delete;
    StorePlants& operator=(const StorePlants&) = delete;

    // Both roots empty again.
    void Reset();

    // `where` picks a root and a key folder in it (made when missing); an empty name
    // picks one of the names the store uses, anything else is taken as it is.
    void Folder(std::uint8_t where, const std::string& name);
    void File(std::uint8_t where, const std::string& name, const std::vector<std::uint8_t>& content);
    void Link(std::uint8_t where, const std::string& name, std::uint8_t target);
    void Pipe(std::uint8_t where, const std::string& name);
    // The mode of an entry that is not a link, or of the folder itself for ".".
    void Permissions(std::uint8_t where, const std::string& name, std::uint8_t mode);

    // Whether everything outside the roots is as it was made.
    bool OutsideUnchanged() const;

private:
    // The folder picked by where, open; -1 when a link or file stands in the way.
    int OpenWhere(std::uint8_t where) const;
    std::string Snapshot() const;

    std::filesystem::path base_, user_, machine_, outside_;
    std::string outside_snapshot_;
};

} // namespace fuzz
