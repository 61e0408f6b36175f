// Loading libraries from the program directory, and recording their versions there.

#include "modules.hpp"

#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/palmor/palmor.hpp"

#include <dlfcn.h>
#include <map>

namespace torvane::inline modules {

Library* loadLibrary(std::string_view fileName)
{
    static std::map<std::string, Library*> loaded;
    const std::string name = toLower(decomposeFileName(fileName).base);
    Library*& library = loaded[name];
    if (!library)
        library = static_cast<Library*>(dlopen((getProgramPath() + "lib" + name + ".so").c_str(), RTLD_NOW));
    if (!library)
        setLastError(SystemError::libraryNotFound);
    return library;
}

void* findFunction(Library* library, const char* name)
{
    void* function = library ? dlsym(library, name) : nullptr;
    if (!function)
        setLastError(library ? SystemError::functionNotFound : SystemError::libraryNotFound);
    return function;
}

void registerPackageVersion(std::string_view module, std::string_view version)
{
    const SavedError before = saveLastError();
    putIniString(getProgramPath() + "torvane.ini", "PackageVersions", module, version);
    restoreLastError(before);
}

} // namespace torvane::inline modules
