/*
 * Walks the tree below a root and collects its C++ sources as sorted, slash-separated paths
 * relative to it, so the checks read and report in a fixed order.
 */
#include "source_files.h"

#include <algorithm>

namespace fs = std::filesystem;

std::vector<std::string> SourceFiles(const fs::path& root)
{
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        // Turning recursion off before the iterator advances keeps the skipped folder's contents
        // from being visited.
        if (it->is_directory() && (name == "build" || name.starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h"))
            files.push_back(fs::relative(it->path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}
