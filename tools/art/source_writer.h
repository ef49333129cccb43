#pragma once
// Writes the generated C++ header and source that carry the assets into the programs:
// plain constant arrays, hex literals, one array per picture.
#include "art/image.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace art {

class SourceWriter {
public:
    // Declarations go into namespace `ns`; the header is included as "<ns>.h".
    SourceWriter(std::string ns, std::string tool);

    void image(const std::string& name, const Pixels& p, const std::string& what);
    void bytes(const std::string& name, const std::vector<std::uint8_t>& b, const std::string& what);

    // Writes <dir>/<ns>.h and <dir>/<ns>.cpp; false when a file cannot be written.
    bool write(const std::string& dir) const;

private:
    std::string ns_, tool_;
    std::ostringstream decls_, defs_;
};

} // namespace art
