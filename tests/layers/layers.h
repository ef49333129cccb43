#pragma once
// Which layer a source file belongs to, and what its includes may reach. From the
// bottom: the graphics core; text and the host interface side by side on it; the SDL
// host and the art tools; the Win32-shaped API; the forms runtime; the programs (each in
// its own order of parts); and on top the demos, the end-to-end tests and the fuzz
// targets.
#include <string>

struct Layer {
    std::string name;    // "platform/win32", "glint/settings", ...
    std::string program; // "glint" or "halvik" for the programs' parts, else empty
    int rank = 0;        // a file may include files of its own layer or of lower ranks
};

// The layer of a path relative to the source tree.
Layer LayerOf(const std::string& path);

// Code of the tests, benchmarks, probes and fuzz targets (they may use testing headers
// of any layer, and must not use another layer's private headers).
bool IsTestCode(const std::string& path);

// Headers written for tests: those in a tests/ folder, *testing.h, the headless host.
bool IsTestingHeader(const std::string& path);

// Headers of a layer that other layers' code may use: the Win32-shaped API's include/
// folder, sdl/sdl_host.h, and every header of the other layers.
bool IsPublicHeader(const std::string& path);

// Files that may open the SDL host: the programs' entry points, the demos, the host probe and
// the benchmark.
bool MayUseSdlHost(const std::string& path);
