#pragma once
// The C++ files of the tree that the include checks read.
#include <filesystem>
#include <string>
#include <vector>

// Every .cpp and .h file below root, relative to it and sorted, leaving out build folders
// and hidden ones.
std::vector<std::string> SourceFiles(const std::filesystem::path& root);
