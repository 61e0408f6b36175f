// The entry points: the choice of what to write, the order of the sections, and the file.
#include "ids.hpp"
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

// The choice shared by the entry points: outputAllQPX and setQPXoutputCategories replace it, and
// buildDesignArchive reads it. Library archives do not use it.
Selection selection;

Root makeRoot(Category category, bool partial)
{
    const Root format{createQPXformatForm(category)};
    // The flag has to be set before the format form goes into the header.
    addFlag(format, kw::PARTIAL, partial);
    const Root stamp{createQPXtimeStampForm()};
    return Root{makeForm(kw::TORVANEPCB,
                         makeForm(kw::HEADER, format, makeForm(kw::JOBFILE, getDesignName()),
                                  makeForm(kw::JOBTITLE, getDesignTitle()),
                                  makeForm(kw::GENERATOR, "PCB to QPX, Version 1.1.1.1"),
                                  makeForm(kw::RESOLUTION, makeForm(kw::METRIC, sym::HUNDREDTH, sym::MICRON)), stamp))};
}

// A result of none means that the design cannot be archived, and canArchiveDesign refuses it on
// that ground.
Category categoryOf(DesignType type)
{
    switch (type) {
    case DesignType::Pcb: return Category::layout;
    case DesignType::Component: return Category::component;
    case DesignType::DocSymbol: return Category::docSymbol;
    case DesignType::ComponentLibrary: return Category::library;
    default: return Category::none;
    }
}

// The assignments go last because each section before them marks the layers, codes and attribute
// names it refers to, and the marks are complete only when all of those are written.
Root buildDesignArchive()
{
    Writer out{selection, false};
    Root root = makeRoot(categoryOf(out.type), !selection.all);
    addLibrary(out, root);
    if (selection.all)
        addDefaults(out, root);
    if (isQPXcategoryOn(out, ItemClass::Display))
        addDisplay(out, root);
    if (out.type == DesignType::Pcb) {
        addParts(out, root);
        addLayout(out, root);
    }
    addAssignments(out, root);
    return root;
}

Root buildLibraryArchive()
{
    // The flag for a library makes layerRef and codeRef skip their look at the design's own
    // definitions, so references keep the numbers they were given.
    Writer out{{.definitions = Definitions::referenced}, true};
    Root root = makeRoot(Category::library, false);
    addLibrary(out, root);
    addAssignments(out, root);
    addDefaults(out, root);
    return root;
}

/// False when the work was aborted.
bool attempt(Callback<void()> work)
{
    // Zero means that the work ran to its end; any other result becomes false.
    return runTrapped([&] {
               try {
                   work();
               } catch (const std::bad_alloc&) {
                   outputQPXmessage(str::outOfMemory, Severity::fatal);
                   throw;
               }
           }) == 0;
}

bool writeArchive(const std::string& path, Root (*build)())
{
    // The archive is built inside the trapped call, so a failure while building or while writing
    // reaches replaceFile as false. The built root lives until QEMformWrite returns.
    return replaceFile(path,
                       [&](File& file) { return attempt([&] { QEMformWrite(getQPXdataModel(), build(), file); }); });
}

bool canArchiveDesign()
{
    return categoryOf(getDesignType()) != Category::none || fail(DatabaseError::WrongDesignType);
}

} // namespace

void outputAllQPX()
{
    selection = {};
}

Definitions setQPXoutputCategories(Definitions definitions, const Categories& categories)
{
    selection = {false, definitions, categories};
    return definitions;
}

bool transferPCBtoQPX(VosEntity& root)
{
    // Cleared first, so that after a failure the caller finds an empty entity and not an old one.
    root = {};
    return canArchiveDesign() && attempt([&] { root = buildDesignArchive().release(); });
}

bool writePCBtoQPX(const std::string& path)
{
    return canArchiveDesign() && writeArchive(path, buildDesignArchive);
}

bool outputQPXcolourFile(const std::string& path)
{
    // This replaces the caller's own choice, and the new one stays in force after the file is
    // written.
    setQPXoutputCategories(Definitions::referenced, {.display = true});
    return writePCBtoQPX(path);
}

bool writeLibraryToQPX(const std::string& libraryPath, const std::string& path)
{
    if (!openLibraryRead(libraryPath, LibraryType::Component))
        return false;
    // Declared before the scratch design, so it runs after that design is gone, on every way out
    // from here.
    const Finally close{[] { closeLibrary(); }};
    const ScratchDesign holder{DesignType::ComponentLibrary};
    // The order counts: each step runs only if the one before it succeeded, and the archive is
    // built from what the two reads brought in.
    return holder && readLibrary() && readEverySymdefFromLibrary() && writeArchive(path, buildLibraryArchive);
}

} // namespace torvane::pcbqpx
