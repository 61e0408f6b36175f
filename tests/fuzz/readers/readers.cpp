// The readers, each with its seed.

#include "readers.hpp"

#include "archive/keldqpx/keldqpx.hpp"
#include "archive/pcbqpx/pcbqpx.hpp"
#include "archive/qpxpcb/qpxpcb.hpp"
#include "automation/qunf/qunf.hpp"
#include "automation/renvo/renvo.hpp"
#include "common/oxu/oxu.hpp"
#include "common/settings/settings.hpp"
#include "common/varnel/varnel.hpp"
#include "database/stromel/files/container.hpp"
#include "forms/qem/qem.hpp"
#include "libraries/brennic/brennic.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "output/tamblo/tamblo.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "platform/gui/gui.hpp"
#include "router/jxf/jxf.hpp"
#include "router/qpxjxf/qpxjxf.hpp"
#include "router/vembric/report.hpp"
#include "support/board/board.hpp"
#include "support/board/complete_design.hpp"
#include "support/dumps/samples.hpp"

namespace torvane::fuzz {
namespace {

// The table in readers() pairs a way to produce a sound file with a function that reads arbitrary
// bytes. Most of these functions put the bytes into one shared scratch file and hand its path to
// the program's own reader. The seeds are partly built in that same file, so its content must be
// used before the next write. Functions that make a design do so inside a ScratchDesign and finish
// with isSound(). startReaders() has to run before a seed is made or bytes are read.
const std::string& scratchPath()
{
    static const std::string path = makeTempFile();
    return path;
}

// The result refers to the caller's path. With a temporary path, as the parts readers pass, it
// must not be kept beyond the call's own expression.
const std::string& fileOf(std::string_view bytes, const std::string& path = scratchPath())
{
    File file = openFile(path, FileMode::create);
    writeFile(file, bytes);
    return path;
}

std::string contentOf(const std::string& path)
{
    return readWholeFile(path).value();
}

// The file is read when the returned function is called, so the table can be built before the
// program has been started.
auto shipped(std::string name)
{
    return [name] { return contentOf(getProgramPath() + name); };
}

// The design is checked even when the input was refused, since a refused file must not leave a
// broken design either. Aborting lets the fuzzer record the input, which a mere false would not
// do.
bool isSound(bool accepted)
{
    if (const std::string fault = checkInvariants(); !fault.empty()) {
        std::fprintf(stderr, "Unsound design: %s\n", fault.c_str());
        std::abort();
    }
    return accepted;
}

/// What a routine writes of a design that has everything.
std::string writtenFromDesign(Callback<void(const std::string&)> write)
{
    const ScratchDesign design{DesignType::Pcb};
    test::buildCompleteDesign();
    pcbqpx::outputAllQPX();
    write(scratchPath());
    return contentOf(scratchPath());
}

/// Only the bodies of designs and libraries vary, since their checksum would refuse everything else.
std::string bodyOf(std::string_view file)
{
    return store::readContainer(fileOf(file)).value().body;
}

bool readDesignBody(std::string_view body)
{
    const ScratchDesign design{DesignType::Pcb};
    // The varied body gets a new container around it, so the reader gets past the checksum and
    // reaches the content.
    store::writeContainer(scratchPath(), DesignType::Pcb, body);
    return isSound(readDesign(scratchPath()));
}

bool readLibraryBody(std::string_view body)
{
    const ScratchDesign design{DesignType::ComponentLibrary};
    // Declared after the design, this runs before the design ends, and it also covers the early
    // return below.
    const Finally close{[] { closeLibrary(); }};
    store::writeContainer(scratchPath(), DesignType::ComponentLibrary, body);
    if (!openLibraryRead(scratchPath(), LibraryType::Component) || !readLibrary())
        return false;
    // The symbols are read one by one as well, each under its first alternate name, or an empty
    // one if it has none.
    for (auto name = getFirstReferenceName(); name; name = getNextReferenceName(*name))
        readSymdefFromLibrary(*name, getFirstAlternateName(*name).value_or(""));
    return isSound(true);
}

bool readArchive(std::string_view bytes)
{
    const ScratchDesign design{DesignType::Pcb};
    return isSound(qpxpcb::readQPXintoPCB(fileOf(bytes)));
}

/// Reads a file of the earlier product into its store, and takes it all the way to a design.
bool readDump(std::string_view bytes, bool isLibrary)
{
    const ScratchDesign design{DesignType::Pcb};
    // The sample has a file of its own, because fileOf() overwrites the scratch file. It is
    // written once and then serves all calls.
    static const std::string codesPath = test::writeSampleLayout(makeTempFile());
    // Destruction runs backwards: the converted root goes first, then both files, then this store,
    // and the design last.
    const Finally end{keldds::terminateKELDDS};
    File codes = openFile(codesPath, FileMode::read);
    File file = openFile(fileOf(bytes), FileMode::read);
    isLibrary ? keldds::initialiseKELDLibrary() : keldds::initialiseKELDDS();
    // A library also needs the assignments, which come from the undamaged sample, so only the
    // library file varies.
    if (isLibrary ? !keldds::readKELDLibrary(file) || !keldds::readKELDassigns(codes) : !keldds::readKELDLayout(file))
        return false;
    const qem::Root root{(isLibrary ? keldqpx::convertKELDLibraryToQPX : keldqpx::convertKELDLayoutToQPX)({}, true)};
    return root && (isLibrary || isSound(qpxpcb::transferQPXintoPCB(root, true)));
}

std::string generatedMap()
{
    test::storeSampleLayout();
    // The temporary File ends with this statement, before the next line reads the path.
    keldqpx::generateKELDMapFile(openFile(scratchPath(), FileMode::create));
    return contentOf(scratchPath());
}

bool readMap(std::string_view bytes)
{
    const ScratchDesign design{DesignType::Pcb};
    // The map is applied to a stored layout, so the same sample is set up for each input.
    test::storeSampleLayout();
    const qem::Root root{keldqpx::convertKELDLayoutToQPX(openFile(fileOf(bytes), FileMode::read), true)};
    return static_cast<bool>(root);
}

bool readEveryPart()
{
    using namespace kelpra;
    const PartsLibraryScope parts;
    if (!parts)
        return false;
    // The first call starts the listing with true and the later ones continue it. An empty name
    // ends the loop just as a missing part does.
    for (auto part = getNextPartName(PartKind::ordinary, true); part && !part->name.empty();
         part = getNextPartName(PartKind::ordinary, false)) {
        // The results are dropped, because the point is only that each kind of data can be fetched
        // from whatever the files hold.
        findPart(part->name);
        getPartHeaderData(part->location);
        getPartPinNameData(part->location);
        getPartStemData(part->location);
        getPartSpiceData("A", part->location);
        getPartAllocData(part->location);
        getPartSwapData(part->location);
        getPartSignameDataFirst(part->location);
        getPartAttributeDataFirst(AttributeKind::board, part->location);
    }
    return true;
}

bool readPartsLibrary(std::string_view bytes)
{
    fileOf(bytes, getLibraryDirectory() + "PARTS.LIB");
    brennic::ReportRecord report{.options = {.view = false}};
    // The order matters: the index is made from the library that was just written, and only then
    // are the parts looked up. The first failure stops the chain.
    return brennic::getLibList() && brennic::checkLibsExist() && brennic::partsIndexCreation(report) && readEveryPart();
}

bool readPartsIndex(std::string_view bytes)
{
    // Only the index is replaced here, and it is not rebuilt from the library, so the lookups meet
    // the given bytes directly.
    fileOf(bytes, getLibraryDirectory() + "PARTS.IDX");
    return readEveryPart();
}

/// Tries it as each kind of device.
bool readDevice(std::string_view bytes)
{
    using tamblo::Device;
    constexpr Device devices[] = {Device::PenPlotter, Device::PhotoPlotter, Device::NcDrill, Device::Dxf};
    // Counting, unlike a search for the first success, tries all four devices even after one has
    // accepted the file.
    return std::ranges::count_if(devices, [&, path = fileOf(bytes)](Device device) {
               tamblo::PPselections selections{.device = device};
               // All the optional settings are filled, so describedDeviceOf() has something to
               // point to whichever device is chosen.
               selections.penPlotter.emplace();
               selections.photoPlotter.emplace();
               selections.ncDrill.emplace();
               selections.dxf.emplace();
               tamblo::describedDeviceOf(selections)->descriptionFile = path;
               return tamblo::readdescfile(selections);
           }) > 0;
}

void writeInterchange(const std::string& path)
{
    vos::VosEntity root;
    pcbqpx::transferPCBtoQPX(root);
    qpxjxf::writeQPXtoJXF(root, path);
    // The form was handed out through a plain entity, which has no owner here to release it.
    qem::QEMformKill(root);
}

bool readInterchange(std::string_view bytes)
{
    jxf::Document document;
    // Acceptance means that the reader ran to its end without being trapped, which runTrapped()
    // shows by 0.
    return runTrapped([&] { jxf::readJxfDocument(fileOf(bytes), document); }) == 0;
}

bool readRenameList(std::string_view bytes)
{
    const ScratchDesign design{DesignType::Pcb};
    const test::Board board;
    for (const char* name : {"R1", "R2", "R10", "U1"})
        board.component(name, {});
    const TempFile report;
    renvo::doMultipleRename(fileOf(bytes), report.path, {});
    // The changes file would otherwise stay behind and be there for the next input.
    qunf::deleteQunfChangesFile();
    // The seed renames U1 to IC1, so the list counts as accepted when U1 is gone.
    return isSound(findSymbolItem(ItemClass::Component, none, "U1") == none);
}

/// A run of each kind, its passes begun, ended and left open, with every record that the router writes.
constexpr std::string_view routerStatus = R"(.status R
.r_lay 1 X 2 Y 3 U
.r_grid 25 25 50
.nvia .bvia N U .b_stat 120 4 2 36
.mr_str .mr_end 10 2 35
.sp_str 2 40 .sp_cur S 3 .sp_cur F 2 .sp_m_cur 5 1 40 .sp_end 38 12 140 250000 900
.mp_str 4 0 3 40 .mp_cur 1 S 3 .mp_cur 1 E 2 .mp_m_cur 1 30 2 1 50
.mp_end 1 2 1 10 150 260000 120 S .mp_cur 2 F 7
.sm_str 2 0 40 .sm_cur 1 4 .sm_m_cur 1 20 30 .sm_end 1 8 140 240000 60 .sm_cur 2 5
.mi_str 240000 .mi_cur 120000 .mi_end 231000 45
.fat_str 1 12 .fat_cur 1 3 1 8 .fat_end 1 12 9 40
.osp_str 1 0 40 .osp_cur 1 2 .osp_m_cur 1 10 20 .osp_end 1 1 2 3 4 5
.seq 1 2 3
.unknown 7 .err "No room for net CLK"
.status F
)";

using vembric::Strategy;

// A strategy missing from this list would not be tried by readRouterStatus().
constexpr Strategy everyStrategy[] = {Strategy::simple, Strategy::singlePass, Strategy::multiPass,
                                      Strategy::smooth, Strategy::mitre,      Strategy::fatten,
                                      Strategy::check,  Strategy::unroute,    Strategy::noChange};

/// Each strategy's report is made from what was read, while the run goes on and after it.
bool readRouterStatus(std::string_view bytes)
{
    return runTrapped([&] {
               const std::string& path = fileOf(bytes);
               vembric::readRouterStatus(path, false);
               const vembric::RouterStatus status = vembric::readRouterStatus(path, true);
               for (const Strategy strategy : everyStrategy) {
                   // Each strategy starts a new report, which is then updated twice, so the final
                   // update works on what the first one left.
                   vembric::Report report = vembric::startReport({strategy, {}, {}, Window::none, 3, 2});
                   vembric::updateReport(report, status, false);
                   vembric::updateReport(report, status, true);
               }
           }) == 0;
}

} // namespace

void startReaders()
{
    const std::string home = makeTempFile();
    // These must be set before the GUI and the preferences start, since they are read then. The 1
    // replaces values that the user's environment already has.
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!GUIinit() || !GUIloadResourceLibrary("RESOURCE.DLL") || !initDataStructure())
        std::abort();
    initPreferences();
    // A message box would wait for a user who is not there. The first answer offered is taken, so
    // at least one must be offered.
    puppet::hooks().answerMessage = [](std::string_view, const std::vector<Answer>& offered) {
        return offered.front();
    };
    OXUsetErrOutput([](std::string_view, Severity) {});
}

const std::vector<Reader>& readers()
{
    // The list is built once and not changed afterwards, so the fuzzer may keep a pointer to an
    // entry. Its functions run only when called, which lets the list be searched before
    // startReaders().
    static const std::vector<Reader> all{
        {"design", [] { return bodyOf(writtenFromDesign(writeDesign)); }, readDesignBody},
        {"library", [] { return bodyOf(shipped("library/pcb.lib")()); }, readLibraryBody},
        {"archive", [] { return writtenFromDesign(pcbqpx::writePCBtoQPX); }, readArchive},
        {"dump", [] { return contentOf(test::writeSampleLayout(scratchPath())); },
         [](std::string_view bytes) { return readDump(bytes, false); }},
        {"dumped_library", test::sampleLibraryBytes, [](std::string_view bytes) { return readDump(bytes, true); }},
        {"map", generatedMap, readMap},
        {"parts", shipped("library/PARTS.LIB"), readPartsLibrary},
        {"index", shipped("library/PARTS.IDX"), readPartsIndex},
        {"pen", shipped("devices/hpgl.usr"), readDevice},
        {"photo", shipped("devices/gerber.usr"), readDevice},
        {"drill", shipped("devices/excellon.usr"), readDevice},
        {"dxf", shipped("devices/dxf.usr"), readDevice},
        {"interchange", [] { return writtenFromDesign(writeInterchange); }, readInterchange},
        {"renames", [] { return ".REN\nR[1-10] X[11-20]\nU1 IC1\n.EOD\n"; }, readRenameList},
        {"status", [] { return std::string{routerStatus}; }, readRouterStatus},
        {"font", shipped("torvane.fnt"), [](std::string_view bytes) { return loadFontFile(fileOf(bytes)); }},
    };
    return all;
}

} // namespace torvane::fuzz
