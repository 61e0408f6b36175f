// The writer and the reader together: what goes out must come back, and what is wrong must be told.

#include "archive/pcbqpx/pcbqpx.hpp"
#include "archive/qpx/header.hpp"
#include "archive/qpxpcb/qpxpcb.hpp"
#include "common/errors/errors.hpp"
#include "platform/modules/modules.hpp"
#include "platform/time/time.hpp"
#include "support/board/complete_design.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using pcbqpx::Categories;
using pcbqpx::Definitions;

// Collects what the code under test reports, one message to a line. It lives outside the fixture
// because the output callback captures nothing. The constructor empties it for each test, and a
// test that expects several failures has to clear it in between.
std::string messages;

struct Archive : Test {
    Archive()
    {
        loadLibrary("RESOURCE.DLL");
        initDataStructure();
        // The header of an archive carries a TIMESTAMP, and the tests compare whole texts written
        // at different moments, so the time is set to a known value first.
        setDateAndTime(DateAndTime{});
        messages.clear();
        OXUsetErrOutput([](std::string_view text, Severity) { (messages += text) += '\n'; });
    }
    ~Archive() override { termDataStructure(); }

    // Writes the current design with whatever selection was set last, since the writer takes no
    // categories as arguments. A failed write is noted as a failure of the test but does not stop
    // it, and the file is then read regardless.
    static std::string written()
    {
        EXPECT_TRUE(pcbqpx::writePCBtoQPX("out.qpx")) << messages;
        return readText("out.qpx");
    }
    // Selects everything anew, so an earlier call of partial has no effect on the result. The
    // selection stays set afterwards, and a later direct call of writePCBtoQPX relies on that.
    static std::string full()
    {
        pcbqpx::outputAllQPX();
        return written();
    }
    static std::string partial(const Categories& categories, Definitions definitions = Definitions::referenced)
    {
        pcbqpx::setQPXoutputCategories(definitions, categories);
        return written();
    }
    /// Into a new design, which stays current.
    static bool read(const std::string& text, DesignType type = DesignType::Pcb)
    {
        // The design that was current is not closed here, so a test can keep its handle and
        // compare the two afterwards. A read that fails also leaves the new design behind, which
        // is why loops over faulty archives close it themselves.
        newDesign(type);
        return qpxpcb::readQPXintoPCB(writeText("in.qpx", text));
    }
};

// Changes the first occurrence and leaves later ones alone. If the text is not found, the
// expectation fails and replace then throws std::out_of_range, so a case whose pattern no longer
// fits the sample cannot pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t place = text.find(from);
    EXPECT_NE(place, text.npos) << from;
    return text.replace(place, from.size(), to);
}

// Reads the items of each class from both designs, in the order in which the database walks them,
// and compares the records. The design that was read must be current at the call, as it is reached
// through none and not through a handle of its own. An empty list on the original's side is a
// failure, because two empty lists would be equal and prove nothing.
template <class Record>
void expectSameItems(DesignHandle original, std::initializer_list<ItemClass> classes)
{
    for (const ItemClass itemClass : classes) {
        const auto all = [&](DesignHandle design) {
            const DesignScope current{design};
            std::vector<Record> records;
            for (const Handle item : each(nextItem, itemClass)) {
                // The record is added first and filled in place, so the vector holds one record
                // for each item even if getItem fails.
                getItem(itemClass, item, records.emplace_back());
                if (itemClass == ItemClass::Component || itemClass == ItemClass::TestPoint)
                    records.back().layer = 0; // It means nothing.
            }
            return records;
        };
        const auto before = all(original);
        EXPECT_FALSE(before.empty());
        EXPECT_TRUE(all(none) == before) << getItemClassName(itemClass);
    }
}

TEST_F(Archive, EverythingComesBackWithCheckingOnOrOff)
{
    buildCompleteDesign();
    const DesignHandle original = getDesignHandle();
    // Takes the pad of each code on each layer, as a code can differ from layer to layer. It works
    // on the current design, so the same lambda gives the original's pads before the reading and
    // those of the copy after it.
    const auto padCodes = [] {
        std::vector<PadCode> codes;
        for (const Code code : each(nextAssCode, AssignmentKind::Pad))
            for (const Layer layer : each(nextLayerItem))
                codes.push_back(getAssPad(code, layer));
        return codes;
    };
    const auto pads = padCodes();
    const std::string text = full();

    // The second pass writes its text from a design that was read with checking on, and both
    // passes must give the original's text. Checking is a global switch that the last pass leaves
    // on, hence the call after the loop that turns it off for what follows.
    for (const auto setChecking : {qem::QEMallCheckingOff, qem::QEMallCheckingOn}) {
        setChecking();
        ASSERT_TRUE(read(text)) << messages;
        EXPECT_EQ(full(), text);
        EXPECT_EQ(checkInvariants(), "");
    }
    qem::QEMallCheckingOff();
    EXPECT_EQ(messages, "");

    // Equal texts would hide what the writer drops.
    using enum ItemClass;
    expectSameItems<Shape>(original, {Board, Figure, Area, Copper});
    expectSameItems<stromel::Symbol>(original, {Component, TestPoint, DocSymbol});
    expectSameItems<stromel::Connection>(original, {Connection});
    expectSameItems<stromel::Via>(original, {Via});
    expectSameItems<stromel::Junction>(original, {Junction});
    expectSameItems<stromel::Text>(original, {Text});
    expectSameItems<stromel::ErrorMarker>(original, {ErrorMarker});
    EXPECT_EQ(padCodes(), pads);
    // The title holds a line break and quotation marks, both of which the archive has to carry
    // inside a quoted string.
    EXPECT_EQ(getDesignTitle(), "One of everything\r\nIssue \"B\"");
    EXPECT_EQ(getDefaultTeardropAngle(), 333);
    EXPECT_EQ(getDisUserView(4).name, "Corner");
    EXPECT_EQ(getAssSpc(SpacingCode::MaxMitre).spacing, 25_thou);
    EXPECT_TRUE(getDesignStatus().modified);
    EXPECT_EQ(getDesignName(), "");
}

TEST_F(Archive, EmptyDesignsComeBack)
{
    // The type has to be given to read as well, because the archive's format names the type of
    // design it belongs to and the new design must match it.
    for (const DesignType type : {DesignType::Pcb, DesignType::Component, DesignType::DocSymbol}) {
        newDesign(type);
        const std::string text = full();
        ASSERT_TRUE(read(text, type)) << messages;
        EXPECT_EQ(full(), text);
    }
}

// The first half circle runs from x 1000 about 2000 to 3000, the second from there about 4000 to
// 5000. An arc in the archive gives its centre and its end; its start is the point before it, so
// the half circles need no form of their own.
TEST_F(Archive, HalfCirclesOfRoutesAreWrittenAsArcs)
{
    const Board board;
    board.routeAlong(
        "A", board.top, Board::junction({1000, 1000}, board.top), Board::junction({5000, 1000}, board.top),
        {pointAt<RoutePoint>({1000, 1000}, PointKind::HalfCw), pointAt<RoutePoint>({2000, 1000}, PointKind::ArcCentre),
         pointAt<RoutePoint>({3000, 1000}, PointKind::HalfAcw), pointAt<RoutePoint>({4000, 1000}, PointKind::ArcCentre),
         pointAt<RoutePoint>({5000, 1000}, PointKind::End)});
    EXPECT_THAT(full(), AllOf(HasSubstr("(CWARC (PT 2000 1000) (PT 3000 1000))"),
                              HasSubstr("(ACWARC (PT 4000 1000) (PT 5000 1000))")));
}

TEST_F(Archive, ItemsAtTheLimitsOfPositionsComeBack)
{
    constexpr Length far = largestLength;
    const Board board;
    board.figure(board.topSilk, {-far, -far, far, far});
    auto half = newRecord<Shape>(ItemClass::Figure);
    half.layer = board.topSilk;
    half.code = board.line;
    // The centre lies midway between the ends: from far - 2000 to far about far - 1000, a radius
    // of 1000 that ends exactly on the limit.
    half.points = {pointAt<SbPoint>({far, far - 2000}, PointKind::HalfCw),
                   pointAt<SbPoint>({far, far - 1000}, PointKind::ArcCentre), pointAt<SbPoint>({far, far})};
    ASSERT_TRUE(addFigureItem(half));
    const Handle pour = board.copper(board.top, {-far, far - 1000, -far + 1000, far});
    board.text(board.topSilk, {far, -far}, "Corner");
    const Handle pair = board.component("U1", {far - 100_thou, -far});
    // A definition whose pins reach the limits, about an origin at one of them.
    auto wide = newRecord<Symdef>(ItemClass::Symdef);
    // Seen from this origin the pins lie at (0, -2 * far) and (2 * far, 0). Offsets can thus be
    // twice as long as the largest length, and the reader and the writer must carry them without
    // overflow.
    wide.origin = {-far, far};
    for (const DsPoint at : {DsPoint{-far, -far}, DsPoint{far, far}}) {
        Pin& pin = wide.pins.emplace_back(newRecord<Pin>(ItemClass::Pin));
        pin.position = at;
        pin.padCode = board.pad;
        // The pin is already in the vector, so the size gives numbers from 1, while the index
        // counts from 0: the two pins become 1 and 2 with indexes 0 and 1.
        pin.number = static_cast<int>(wide.pins.size());
        pin.index = pin.number - 1;
    }
    ASSERT_TRUE(addSymdefItem(wide, "WIDE", ""));
    const Handle spread = board.component("U2", wide.handle, {});
    board.connect("B", Board::terminal(pour, {-far, far}), Board::pin(spread, 0));
    auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    marker.layer = board.top;
    marker.from = {-far, -far};
    marker.to = {far, far};
    ASSERT_TRUE(addErrorItem(marker));
    ASSERT_TRUE(putDisUserView(1, {{-far, far}, 1, 1, "Far"}));
    board.route("A", board.top, Board::pin(pair, 0), Board::pin(pair, 1), {{far - 50_thou, far}});
    // Half a circle from the far left to the pin, over the middle.
    board.routeAlong("A", board.top, board.via({-far, -far}), Board::pin(pair, 0),
                     {pointAt<RoutePoint>({-far, -far}, PointKind::ArcCw),
                      pointAt<RoutePoint>({-50_thou, -far}, PointKind::ArcCentre),
                      pointAt<RoutePoint>({far - 100_thou, -far})});
    const DesignHandle original = getDesignHandle();

    const std::string text = full();
    ASSERT_TRUE(read(text)) << messages;
    EXPECT_EQ(full(), text);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(checkInvariants(), "");
    expectSameItems<Shape>(original, {ItemClass::Figure, ItemClass::Copper});
    expectSameItems<stromel::Symbol>(original, {ItemClass::Component});
    expectSameItems<stromel::Connection>(original, {ItemClass::Connection});
    expectSameItems<stromel::Via>(original, {ItemClass::Via});
    expectSameItems<stromel::Text>(original, {ItemClass::Text});
    expectSameItems<stromel::ErrorMarker>(original, {ItemClass::ErrorMarker});
}

TEST_F(Archive, RouterGridsAndThePinNameOffsetComeBackAsTheDatabaseKeepsThem)
{
    // Two designs are needed, as the router grids are tried in a board and the pin name offset in
    // a component. Both use the largest length, the upper end of what has to survive.
    newDesign(DesignType::Pcb);
    ASSERT_TRUE(putRouterGrid(largestLength) && putRouterViaGrid(largestLength));
    ASSERT_TRUE(read(full())) << messages;
    EXPECT_EQ(getRouterGrid(), largestLength);
    EXPECT_EQ(getRouterViaGrid(), largestLength);

    newDesign(DesignType::Component);
    ASSERT_TRUE(putDefaultPinNameOffset(largestLength));
    ASSERT_TRUE(read(full(), DesignType::Component)) << messages;
    EXPECT_EQ(getDefaultPinNameOffset(), largestLength);
}

TEST_F(Archive, NetsAloneAreChainsBetweenStubsWhoseDefinitionsAnotherDesignLends)
{
    buildCompleteDesign();
    const DesignHandle original = getDesignHandle();
    const auto pins = circuit();
    const std::string text = partial({.nets = true});
    // Selecting nets alone brings in COP0 but not COP1, and leaves out vias, pad codes and
    // defaults. What a net ends on appears as a stub, which is to be matched with something
    // outside the archive.
    EXPECT_THAT(text, AllOf(HasSubstr("(PARTIAL)"), HasSubstr("(STUB)"), HasSubstr("(CONN P1 CT0"),
                            Not(HasSubstr("(VIA ")), Not(HasSubstr("(PADCODE ")), Not(HasSubstr("(DEFAULTS")),
                            HasSubstr("(COPPER COP0"), Not(HasSubstr("(COPPER COP1"))));

    // The text names the symbol definition without containing it, so reading fails until another
    // design lends it. The lender is a setting that outlasts the read and has to be taken back
    // with none, or later reads would go on borrowing.
    EXPECT_FALSE(read(text));
    EXPECT_THAT(messages, HasSubstr("\"SAMPLER\""));
    qpxpcb::setSymdefDesignHandle(original);
    ASSERT_TRUE(read(text)) << messages;
    qpxpcb::setSymdefDesignHandle(none);
    EXPECT_EQ(circuit(), pins);
}

TEST_F(Archive, DefinitionsFollowTheMode)
{
    buildCompleteDesign();
    // The quotation marks are part of the pattern, so a name that merely occurs inside a longer
    // one does not count.
    const auto defines = [](const char* name) { return HasSubstr('"' + std::string{name} + '"'); };
    // The three modes narrow step by step: Stripes is written with all alone, while Mesh and VEE
    // are also written with usedAndDefault and disappear when just the referenced definitions are
    // wanted.
    EXPECT_THAT(partial({.texts = true}, Definitions::all), defines("Stripes"));
    EXPECT_THAT(partial({.texts = true}, Definitions::usedAndDefault),
                AllOf(defines("Mesh"), defines("VEE"), Not(defines("Stripes"))));
    EXPECT_THAT(partial({.texts = true}), Not(AnyOf(defines("Mesh"), defines("VEE"))));
    EXPECT_TRUE(read(partial({.copper = true}))) << "its nets are stubs, and its code's own layers are defined\n"
                                                 << messages;
}

// Names are used before they are defined throughout: a SWAPPAIR before its layers, a CONN before
// its pins, a net before its copper and component. ELSEWHERE is never defined, and the archive
// must be read all the same. The fault cases below are made by changing single spots of this text,
// so an edit here can stop their patterns from matching.
constexpr std::string_view handWritten = R"((TORVANEPCB
 (HEADER (FORMAT LAYOUT 2 1) (JOBFILE "old.pcb") (JOBTITLE "") (GENERATOR "By hand") (RESOLUTION (IMPERIAL))
  (TIMESTAMP 2001 1 2 3 4 5))
 (ASSIGNMENTS
  (LAYERDEFS (SWAPPAIR UP DOWN) (LAYER UP "Top" (ELEC 1)) (LAYER DOWN "Bottom" (ELEC 2)) (SWAPPAIR DOWN ELSEWHERE))
  (CODEDEFS (ROUTECODE THIN "Thin" 8) (PADCODE DOT "Dot" (TRIANGLE 60 90) (UNFILLED)) (COPPERCODE EDGE "Edge" 5))
  (TECHNOLOGY (UNITS THOU) (UNITSPRECISION 1) (INTERLINEGAP 50) (BARLINEGAP 20)))
 (LIBRARY (SYMDEF TWO "RES" "" (PT 0 0) (PAD 2 (PT 400 0) DOT THRU) (PAD 1 (PT 0 0) DOT THRU)))
 (LAYOUT
  (NET A (CONN X Y THIN (ROUTE UP (PT 1400 1000) (NECKED) (PT 1500 1000) (TDROPATEND 300) (PT 1500 2000)))
   (PIN X R 2) (COPTERM Y POUR 1) (PIN Z R 1))
  (COPPER POUR EDGE UP (SOLID (PT 1000 1900) (PT 2000 1900) (PT 2000 2500)) (NETREF A (TERM 1 (PT 1500 2000))))
  (COMP R "R1" NO_PART TWO (PT 1000 1000)))))";

TEST_F(Archive, ReadsThousOpaqueNamesAndForwardReferences)
{
    ASSERT_TRUE(read(std::string{handWritten})) << messages;
    EXPECT_EQ(getLayerSwapLayer(findLayerName("Bottom")), findLayerName("Top"));
    // This is 50 and not 50_thou: the line gap is kept as the bare number, whereas the pad width
    // 60 below becomes 60_thou.
    EXPECT_EQ(getTextInterLineSpace(), 50);
    EXPECT_EQ(getAssPad(0),
              (PadCode{.width = 60_thou, .shape = PadShape::Triangle, .secondLength = 90_thou, .filled = false}));
    // The route code gives one width, 8, and the neck takes the same value when it has none of its
    // own.
    EXPECT_EQ(getAssRou(0).neckWidth, 8_thou);
    EXPECT_NE(findSymbolItem(ItemClass::Component, none, "R1"), none);

    Connection route;
    // Component R sits at (1000, 1000) and its pad 2 at (400, 0), so the route starts at (1400,
    // 1000). Attributes written between two points belong to the stretch between them and are
    // stored with the point that begins it: NECKED goes to the first point, the teardrop's 300 to
    // the second. The kinds tell the direction of the stretch, and the last point is End.
    ASSERT_TRUE(getConItem(nextConItem(none), route));
    EXPECT_THAT(route.points,
                ElementsAre(pointAt<RoutePoint>({1400_thou, 1000_thou}, PointKind::Horizontal, RoutePointFlag::Necked),
                            RoutePoint{1500_thou, 1000_thou, Flags(PointKind::Vertical), 300},
                            pointAt<RoutePoint>({1500_thou, 2000_thou}, PointKind::End)));
    EXPECT_EQ(getCopperNet(nextCopperItem(none)), route.net);
}

TEST_F(Archive, AFaultIsToldWithItsPlaceAndLeavesTheDesignEmpty)
{
    const std::string good{handWritten};
    // Each case is a damaged text, a piece of the message that names the fault and a piece that
    // names the place. Some pieces lack their first letter so that they match with or without a
    // capital, as \"ine \" does, and an empty piece matches anything.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {good.substr(0, good.size() / 2), "ine ", "ine "},
        {replaced(good, "(ELEC 2)", "(ELEC \"two\")"), "ELEC", "DOWN"},
        {replaced(good, "X Y THIN", "X Y THICK"), "THICK", "CONN"},
        {replaced(good, "(PIN X R 2)", "(PIN X R 3)"), "pin 3", "NET"},
        {replaced(good, "POUR 1)", "POUR 2)"), "TERM 2", "COPTERM"},
        {replaced(good, "(PAD 2 ", "(PAD 7 "), "pin 7", "SYMDEF"},
        {replaced(good, "TWO (PT 1000 1000)", "TWO (PT 900000 1000)"), "range of a design", "COMP"},
        {replaced(good, "(PT 2000 2500)", "(PT 2000 -900000)"), "range of a design", "COPPER"},
        {replaced(good, "(BARLINEGAP 20)", "(BARLINEGAP 20) (DESIGNAREA (PT 0 0) (PT 500000 20000))"),
         "range of a design", "DESIGNAREA"},
        {replaced(good, "(BARLINEGAP 20)", "(BARLINEGAP 20) (DESIGNORIGIN (PT -1 0))"), "range of a design",
         "DESIGNORIGIN"},
        {replaced(good, "(BARLINEGAP 20)", "(BARLINEGAP 20) (DESIGNREF (PT 0 -1))"), "range of a design", "DESIGNREF"},
        // A router grid is read as far as a length is kept, but a length of an archive is never negative.
        {replaced(good, "(BARLINEGAP 20)", "(BARLINEGAP 20) (TRACKGRID -1)"), "at least 0", "TRACKGRID"},
        // One unit past the largest length, where no position of a design can lie.
        {replaced(replaced(good, "(IMPERIAL)", "(METRIC HUNDREDTH MICRON)"), "(PT 2000 2500)", "(PT 2000 -2147483648)"),
         "range of a design", "COPPER"},
        {replaced(good, "\"Thin\" 8", "\"Thin\" 500000"), "range of a design", "ROUTECODE"},
        {replaced(good, "(COMP R", "(NET B (PIN X R 2) (PIN Y R 1) (CONN X Y THIN)) (COMP R"), "already belongs",
         "CONN"},
        {replaced(good, "TORVANEPCB", "TORVANESCM"), "chematic", ""},
        {replaced(good, "(CONN X Y THIN", "(CO\xecN X Y THIN"), "(TORVANEPCB ([3]LAYOUT ([0]NET \"A\" ([1]CO\\xECN )",
         "not allowed"},
    };
    for (const auto& [text, what, where] : cases) {
        messages.clear();
        EXPECT_FALSE(read(text)) << what;
        EXPECT_EQ(getLastError(), qpxpcb::ReadError::badArchive);
        EXPECT_THAT(messages, AllOf(HasSubstr(what), HasSubstr(where)));
        // Most faults lie behind the layer definitions, which have been met by then. That no layer
        // is found shows that a failed read takes back what it had added.
        EXPECT_EQ(nextLayerItem(none), none);
        closeDesign();
    }
}

// Failing to open is kept apart from bad content: the error is the system's own, not badArchive,
// and the file's name goes with it.
TEST_F(Archive, AnArchiveThatCannotBeOpenedNamesItsFile)
{
    newDesign(DesignType::Pcb);
    EXPECT_FALSE(qpxpcb::readQPXintoPCB("missing.qpx"));
    EXPECT_EQ(getLastError(), SystemError::fileNotFound);
    EXPECT_EQ(getLastErrorFile(), "missing.qpx");
}

/// A board of DIPs in rows, with some seven two-pin nets between each and the next, all straight in its layout.
std::string dipBoard(int components)
{
    std::string text = R"((TORVANEPCB
 (HEADER (FORMAT LAYOUT 2 1) (JOBFILE "dips.pcb") (JOBTITLE "") (GENERATOR "By hand") (RESOLUTION (IMPERIAL))
  (TIMESTAMP 2001 1 2 3 4 5))
 (ASSIGNMENTS (LAYERDEFS (LAYER UP "Top" (ELEC 1)) (LAYER DOWN "Bottom" (ELEC 2)))
  (CODEDEFS (PADCODE DOT "Dot" (ROUND 60)))
  (TECHNOLOGY (UNITS THOU) (UNITSPRECISION 1) (INTERLINEGAP 50) (BARLINEGAP 20)))
 (LIBRARY (SYMDEF DIP "DIP16" "" (PT 0 0))";
    // Pins 1 to 8 run up the left side and 9 to 16 back down the right. Pin 8 is at (0, 700), pin
    // 9 at (300, 700) and pin 16 at (300, 0), level with pin 1.
    for (int pin = 1; pin <= 16; ++pin)
        text +=
            tsprintfNT(" (PAD %d (PT %d %d) DOT THRU)", pin, pin <= 8 ? 0 : 300, 100 * (pin <= 8 ? pin - 1 : 16 - pin));
    text += "))\n (LAYOUT\n";
    // A hundred components make a row, by integer division: index 250 lands at x 100 + 50 * 600 =
    // 30100 and y 100 + 2 * 900 = 1900.
    for (int index = 0; index < components; ++index)
        text += tsprintfNT("  (COMP U%d \"U%d\" NO_PART DIP (PT %d %d))\n", index, index + 1, 100 + index % 100 * 600,
                           100 + index / 100 * 900);
    // Every tenth component starts six nets and the others seven, so 8000 give 800 * 6 + 7200 * 7
    // = 55200. Pin p is joined to pin 17 - p of the next component, which lies at the same height
    // in its row, and the last component is joined to the first.
    for (int index = 0, net = 0; index < components; ++index)
        for (int pin = 1; pin <= (index % 10 == 0 ? 6 : 7); ++pin)
            text += tsprintfNT("  (NET N%d (PIN A U%d %d) (PIN B U%d %d))\n", ++net, index, pin,
                               (index + 1) % components, 17 - pin);
    return text + " ))\n";
}

TEST_F(Archive, AnArchiveTooLargeForTheFormEngineIsNotCalledDamaged)
{
    // 8,000 DIPs with 55,200 nets fit in one layout; 10,000 with 69,000 do not.
    ASSERT_TRUE(read(dipBoard(8000))) << messages;
    // Components and nets are entries of the same section, so 8000 + 55200 = 63200 stays below the
    // limit of 65534, while 10000 + 69000 = 79000 exceeds it.
    EXPECT_EQ(countItems(ItemClass::Component), 8000);
    EXPECT_EQ(countItems(ItemClass::Net), 55200);
    closeDesign();

    messages.clear();
    EXPECT_FALSE(read(dipBoard(10000)));
    EXPECT_EQ(getLastError(), qpxpcb::ReadError::tooLarge);
    EXPECT_EQ(getErrorString(getLastError()),
              "The archive is too large to be read: one of its sections has more than 65534 entries.");
    EXPECT_THAT(messages, HasSubstr("The LAYOUT section from line 8 has more than 65534 entries"));
    EXPECT_EQ(nextLayerItem(none), none);
}

TEST_F(Archive, AFailedWriteKeepsTheOldFile)
{
    const Board board;
    const std::string before = full();
    {
        // The disc is full just within this block, so the second write below fails for its own
        // reason, the size of the design.
        const FullDisc disc{100};
        EXPECT_FALSE(pcbqpx::writePCBtoQPX("out.qpx"));
        EXPECT_EQ(getLastError(), SystemError::discFull);
    }
    // Counting from 0 up to and including maxEntities adds maxEntities + 1 groups, one more than
    // the limit whatever else the design holds.
    for (int count = 0; count <= vos::maxEntities; ++count)
        addGroup(false);
    EXPECT_FALSE(pcbqpx::writePCBtoQPX("out.qpx"));
    EXPECT_NE(messages, "") << "the design is too large for one form";
    EXPECT_EQ(readText("out.qpx"), before);
}

TEST_F(Archive, ColoursComeBackOrNothingChanges)
{
    const Board board = buildCompleteDesign();
    ASSERT_TRUE(pcbqpx::outputQPXcolourFile("mine.col"));
    const std::string saved = readText("mine.col");
    // These changes make the design differ from the saved file, so the later comparison cannot
    // succeed unless the file is really applied.
    putColour(40, 0);
    setDisLayerVisible(board.top, false);
    setDisLayerVisible(findLayerName("Remarks"), true);
    putDisCategoryByLayer(ItemClass::Via, board.bottom, {33, false});
    putDisConnectionByWidth(board.track, {2});

    EXPECT_FALSE(
        qpxpcb::readQPXcolourFile(writeText("bad.col", replaced(saved, "(CODECOL W0 COL26", "(CODECOL W0 PUCE"))));
    // Colour 40 still has the value set above, so the faulty file was refused as a whole and not
    // applied up to its unknown colour.
    EXPECT_EQ(getColour(40), 0u);
    ASSERT_TRUE(qpxpcb::readQPXcolourFile("mine.col")) << messages;
    // A colour file has the same text as an archive of the display alone, which allows this direct
    // comparison.
    EXPECT_EQ(partial({.display = true}), saved);

    const std::string top = getLayerName(board.top);
    newDesign(DesignType::Pcb);
    // Adding another layer first keeps the namesake from being the first layer of the design. Its
    // entry is found by the layer's name, so the name has to be set before the file is read.
    addLayerItem(LayerType::Documentation);
    const Layer namesake = addLayerItem(LayerType::Electrical);
    putLayerName(namesake, top);
    ASSERT_TRUE(qpxpcb::readQPXcolourFile("mine.col"));
    EXPECT_EQ(getDisCategoryByLayer(ItemClass::Route, namesake), (DisplayEntry{22, false}));
}

TEST_F(Archive, ALibraryIsWrittenWithPlaceholders)
{
    buildCompleteDesign();
    const DesignHandle original = getDesignHandle();
    // The operators run the steps in this order and stop at the first that fails, so nothing is
    // written to a library that was not opened.
    ASSERT_TRUE(createLibrary("parts.lib", LibraryType::Component) &&
                openLibraryWrite("parts.lib", LibraryType::Component) &&
                writeSymdefToLibrary(nextSymdefItem(none), "SAMPLER", "") && closeLibrary());
    ASSERT_TRUE(pcbqpx::writeLibraryToQPX("parts.lib", "parts.qpx")) << messages;
    // Writing a library must leave the design the user is working on current.
    EXPECT_EQ(getDesignHandle(), original);
    const std::string text = readText("parts.qpx");
    EXPECT_THAT(text, AllOf(HasSubstr("(FORMAT LIBRARY"), HasSubstr("(TEXTCODE TC0 \"0\" 0 0 0)"),
                            Not(HasSubstr("TECHNOLOGY"))));
    ASSERT_TRUE(read(text, DesignType::ComponentLibrary)) << messages;
    EXPECT_EQ(getSymdefNumPins(findSymdefItem("SAMPLER", "")), padShapeCount);

    // The design read from the library is now current, so full archives that one, and reading it
    // again must keep the pins.
    ASSERT_TRUE(read(full(), DesignType::ComponentLibrary)) << "a library design is archived too: " << messages;
    EXPECT_EQ(getSymdefNumPins(findSymdefItem("SAMPLER", "")), padShapeCount);
}

} // namespace
} // namespace torvane::test
