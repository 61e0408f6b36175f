// Libraries loaded by name, and the record of every module's version.
#pragma once

#include <string_view>

namespace torvane::inline modules {

struct Library;

/// Loads a library of the program directory for good: "RUVEX.DLL" is libruvex.so. A failure gives null, and the next
/// call tries again.
Library* loadLibrary(std::string_view fileName);

/// The address of a function with C linkage, or null.
void* findFunction(Library* library, const char* name);

/// Records a version under [PackageVersions] of torvane.ini in the program directory; a failure is ignored.
void registerPackageVersion(std::string_view module, std::string_view version);

/// Registers a library's version as it is loaded. The build puts one into each.
struct PackageVersion {
    PackageVersion(std::string_view module, std::string_view version) { registerPackageVersion(module, version); }
};

} // namespace torvane::inline modules
