// Runs the layers and attribute-names dialogs on the tables of a library file.
#include "dialog_parts.hpp"

namespace torvane::inline settings {

using namespace detail;

namespace {

/// The definitions come too, so that the dialogs know which layers and names are in use.
bool readWholeLibrary()
{
    return readLibrary() && readEverySymdefFromLibrary();
}

bool editLibraryTables(LibraryType type, const std::string& path, Callback<Outcome()> edit)
{
    const Finally close{[] { closeLibrary(); }};
    if (!openLibraryWrite(path, type))
        return false;
    const ScratchDesign scratch{designTypeOf(type)};
    if (!scratch || !readWholeLibrary())
        return false;
    putDesignStatus({});
    return edit() != Outcome::Failed && (!getDesignStatus().modified || (writeLibrary() && closeLibrary()));
}

} // namespace

bool changeLibraryLayers(Window owner, LibraryType type, const std::string& path)
{
    return editLibraryTables(type, path, [&] { return editLayers(owner, Refresh::NotOffered); });
}

bool changeLibraryUdaNames(Window owner, LibraryType type, const std::string& path)
{
    return editLibraryTables(type, path, [&] { return editAttributeNames(owner); });
}

} // namespace torvane::inline settings
