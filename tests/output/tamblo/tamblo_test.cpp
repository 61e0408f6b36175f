// The drawing file, description files and output utilities.
#include "common/errors/errors.hpp"
#include "output/tamblo/tamblo.hpp"
#include "support/board/board.hpp"
#include "support/user/user.hpp"

#include <cstring>

namespace torvane::test {
namespace {

using namespace tamblo;

// Writes description files and drawing files and checks what is read back. All four described
// devices are present in `run`, so read() can switch to any of them and describedDeviceOf() finds
// a description to fill. A failed read is part of several tests, so read() returns the result
// instead of asserting.
struct Output : WindowTest {
    Board board;
    PPselections run{
        .penPlotter = PenPlotter{}, .photoPlotter = PhotoPlotter{}, .ncDrill = NcDrill{}, .dxf = DxfDevice{}};

    /// A slash parts the lines.
    bool read(Device device, std::string text)
    {
        std::ranges::replace(text, '/', '\n');
        run.device = device;
        describedDeviceOf(run)->descriptionFile = writeText("device.usr", text);
        return readdescfile(run);
    }
};

const std::string penHead = "PCB PEN/FORMAT 2/MAC hp7475/TYP PEN/COD ASC/UNI MET/FILEUNITS METRIC/MUL 1/DIV 40/COO ABS/"
                            "XLO 0/YLO 0/XHI 400/YHI 275/PEN 2/";
const std::string oldDrill =
    "PCB N.C.DRILL/a/b/c/MAC X/TYP NCD/COD EIA/DUN IMP/CUN MET/COO INC/INC G91/PRE 2/SUC 4/ZER KEEP/REP OMIT/SPA 1/HEA/"
    "RUN BOTH/RLE 9/RCO 0/RWS 37/TER/CBS/BEF Y/TOO M06/RES/SRB N/SRS/SRA N/SRO/SRI Y/SRF/SRE Y/SRL/BLO 128/EOB 13 10/"
    "CRO N/STO/LAS 77/AXI X/#TO 4/XLO 0/YLO 0/XHI 9/YHI 9/VAR Y/skipped/skipped/1 28 FINE/2 40/";

TEST_F(Output, RecordsHaveTheirSizesAndComeBackAsWritten)
{
    ASSERT_TRUE(read(Device::NcDrill, oldDrill) && read(Device::PenPlotter, penHead + "1 0 0 255 0.25"));
    idfSetFileName("drawing");
    // Writes one record of each kind in the order of the kind numbers, which is what lets the loop
    // below check the numbers by counting.
    ASSERT_TRUE(idfOpenFileWrite() && idfWriteWindowsDevice({}) && idfWriteLine({}, {1, 2}, 0, 3) && idfWriteView({}) &&
                idfWriteArc({}, {}, {}, PointKind::HalfCw, 0, 1) && idfWriteCircle({}, 1, 0, 1, true) &&
                idfWriteShape(rectangleOutline({0, 0, 9, 9}), true, Fill::Hatched, {true, 1, 2, 3, 4, 5, 6}, 0, 1) &&
                idfWritePad({}, 0) && idfWriteSemi({}, {}, PointKind::HalfAcw, 0, 1) &&
                idfWriteText({.text = "ab"}, 0) && idfWriteFont({}) && idfWriteDrill({}, 1) &&
                idfWriteNcDrillDevice(*run.ncDrill) && idfWritePenPlotterDevice(*run.penPlotter) &&
                idfWritePhotoPlotterDevice({}) && idfWriteDesignInfo("a name of 23 characters", "T", 1, 2) &&
                idfWriteDXFDevice({}));
    // A file name of 261 characters is refused, and nothing may reach the file: the list of sizes
    // below ends with a single DXF record.
    EXPECT_FALSE(idfWriteDXFDevice({.outputFile = std::string(261, 'x')}));
    ASSERT_TRUE(idfCloseFile());

    const std::string bytes = readText("drawing");
    std::vector<int> sizes;
    // Steps from record to record by the size at the start of each. The file's own header counts
    // as kind -1, so the first real record is kind 0. A size of 0 would not loop for ever, as the
    // same kind would then fail against the next number.
    for (std::size_t at = 0; at < bytes.size(); at += sizes.back()) {
        int head[2];
        // Copied out because a record may start at an odd offset: the text record is 47 bytes long
        // and shifts those after it.
        std::memcpy(head, &bytes[at], sizeof head);
        ASSERT_EQ(head[1], std::ssize(sizes) - 1);
        sizes.push_back(head[0]);
    }
    EXPECT_THAT(sizes, ElementsAre(12, 928, 32, 68, 44, 32, 116, 44, 36, 47, 20, 24, 1500, 888, 1144, 92, 1068));

    ASSERT_TRUE(idfOpenFileRead());
    EXPECT_TRUE(idfFindRecord<NcDrill>() == run.ncDrill && idfFindRecord<PenPlotter>() == run.penPlotter);
    EXPECT_FALSE(idfFindRecord<IdfArc>()->anticlockwise);
    // The last three hatch values, 4, 5 and 6, are stored in reverse order.
    EXPECT_THAT(idfFindRecord<IdfShape>()->secondHatch, FieldsAre(6, 5, 4));
    EXPECT_EQ(idfFindRecord<IdfText>()->text, "ab");
    // The name is cut to 19 of its 23 characters, and the two numbers come back in the opposite
    // order to the arguments.
    EXPECT_THAT(*idfFindRecord<IdfDesignInfo>(), FieldsAre("a name of 23 charac", 2, 1, 15, "T"));

    // Losing five bytes damages only the final DXF record. Enumeration still succeeds and gives
    // the 15 whole records before it.
    writeText("drawing", bytes.substr(0, bytes.size() - 5));
    int count = 0;
    EXPECT_TRUE(idfOpenFileRead() && idfEnumFile(anyIdfKind, [&](const IdfRecord&) { return ++count; }));
    EXPECT_EQ(count, 15);
    writeText("drawing", "not a drawing file");
    EXPECT_FALSE(idfOpenFileRead());
    EXPECT_EQ(getLastError(), SystemError::badFormat);
}

TEST_F(Output, DescriptionsGiveTheirValuesAndDefaults)
{
    // Text after # is a comment, so hardware fill stays off. A pen line gives number, red, green,
    // blue and width, the width in the file's metric units.
    ASSERT_TRUE(read(Device::PenPlotter, penHead + "HWA Y # no HWF/2 255 0 0 0.3"));
    EXPECT_TRUE(!run.penPlotter->hardwareFill && run.penPlotter->hardwareArcs);
    EXPECT_THAT(run.penPlotter->pens, ElementsAre(FieldsAre(2, 0.3_mm, rgb(255, 0, 0))));

    ASSERT_TRUE(read(Device::NcDrill, oldDrill));
    // Codes are decimal: 13 10 is the carriage return and line feed, 77 is M, and the empty TER
    // line adds nothing.
    EXPECT_EQ(run.ncDrill->endOfBlock + run.ncDrill->terminator + run.ncDrill->endOfTape, "\r\nM");
    EXPECT_THAT(run.ncDrill->tools, ElementsAre(FieldsAre(1, 28, "FINE"), FieldsAre(2, 40, "")));

    const std::string settings = "COO ABS/PRE 2/SUC 3/ZER LEA/REP INC/GCO OMI/INI OMI/PAR 37/END 42/CRL INC/TER M02/";
    const std::string area = "XLO 0/YLO 0/XHI 9/YHI 9/";
    ASSERT_TRUE(read(Device::PhotoPlotter, "PCB PHOTO/FORMAT 2/MAC G/TYP PHOTO/COD ASC/UNI IMP/FILEUNITS IMP/" +
                                               settings + area +
                                               "12 DIAMOND F 50/13 ANNULUS F 40/14 PWR_FINGER B 30 90 20"));
    // A diamond becomes a square at 450 tenths of a degree. The annulus without an inner size gets
    // 20 thou, half of its 40, and 90 degrees for the finger becomes 900. A value that was not
    // given and has no default is -1.
    EXPECT_THAT(run.photoPlotter->apertures,
                ElementsAre(FieldsAre(12, PlotSymbol::Square, ApertureUse::Flash, 50_thou, 450, -1),
                            FieldsAre(13, PlotSymbol::Annulus, ApertureUse::Flash, 40_thou, -1, 20_thou),
                            FieldsAre(14, PlotSymbol::PwrFinger, ApertureUse::Both, 30_thou, 900, 20_thou)));
    // Format 1 gives the symbol as a number and the rotation in quarter turns: 3 becomes 2700. SYM
    // 1 announces one aperture, so the line after it is not read as another.
    ASSERT_TRUE(read(Device::PhotoPlotter, "PCB PHOTO/FORMAT 1/MAC G/TYP PHO/COD ASC/UNI IMP/" + settings +
                                               "BAU 9600/" + area + "SYM 1/a/b/c/10 0 D 20 3/ignored"));
    EXPECT_THAT(run.photoPlotter->apertures,
                ElementsAre(FieldsAre(10, PlotSymbol::Finger, ApertureUse::Draw, 20_thou, 2700, 0)));
}

TEST_F(Output, BadDescriptionsNameTheirLine)
{
    const std::tuple<Device, std::string, std::string> cases[] = {
        {Device::PenPlotter, "SOMETHING ELSE", "Line 1 "},
        {Device::PenPlotter, penHead + "3 0 0 0 1", "Line 16 "},
        {Device::PenPlotter, penHead + "//1 0 0 256 1", "Line 18 "},
        {Device::PenPlotter, "PCB PEN/FORMAT 2/MAC HP/TYP PEN/UNI MET", "Line 5 "},
        {Device::PenPlotter, "PCB PEN/FORMAT 3/MAC HP/TYP PEN", "Line 2 "},
        {Device::NcDrill, oldDrill + "3 28", "Line 51 "},
        {Device::NcDrill, oldDrill + "3 0.8", "Line 51 "},
        {Device::Dxf, penHead, "another kind"},
        {Device::Dxf, "PCB DXF/FORMAT 3/MAC D/TYP LASER", "TYP line"},
    };
    for (const auto& [device, text, message] : cases) {
        EXPECT_FALSE(read(device, text)) << text;
        EXPECT_THAT(getLastErrorString(), HasSubstr(message)) << text;
        // The MAC line may be read long before the faulty one, yet a failed read must not leave
        // its name in the description.
        EXPECT_EQ(describedDeviceOf(run)->machine, "");
    }
}

TEST(OutputTexts, CoordinatesAreTruncatedExactly)
{
    // In binary floating point 0.29 * 100 comes out just below 29, which truncation would turn
    // into 28.
    EXPECT_EQ(formatCoord(0.29_mm, true, 3, 2, ZeroMode::Both), "00029");
    // 2539 units are one short of 0.1 thou, so the fourth decimal stays 0. Leading keeps the zeros
    // in front and drops those at the end: 012500 becomes 0125.
    EXPECT_EQ(formatCoord(-1250_thou - 2539, false, 2, 4, ZeroMode::Leading), "-0125");
    EXPECT_EQ(formatCoord(0, false, 2, 4, ZeroMode::Leading), "00");
    EXPECT_EQ(formatCoord(0, false, 2, 4, ZeroMode::Trailing), "0000");
    EXPECT_EQ(formatCoord(1259_thou, false, 2, 2, ZeroMode::Trailing), "125");
    // 100 mm is 3.93 inches only when divided by 25.4; taken as metric it needs three digits
    // before the point, and two are allowed.
    EXPECT_EQ(formatCoord(100_mm, true, 2, 2, ZeroMode::Both), std::nullopt);
    EXPECT_EQ(getLastError(), OutputError::coordinateTooLarge);
}

TEST(OutputTexts, CharacterCodes)
{
    // The count of 3 stops the conversion before the Z.
    EXPECT_EQ(convertCharacters(CharacterCode::Ebcdic, "X-1Z", 3), "\xE7\x60\xF1");
    // Bit 7 makes the number of set bits even: A has two and stays 0x41, C has three and becomes
    // 0xC3. The EIA codes below need an odd number instead.
    EXPECT_EQ(convertCharacters(CharacterCode::Iso, "AC#"), "\x41\xC3\x88");
    for (const unsigned char code : convertCharacters(CharacterCode::Eia, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-.,/ "))
        EXPECT_EQ(std::popcount(code) % 2, 1) << int{code};
}

TEST(ThermalReliefs, LeaveTheirGapsOrNoLineAtAll)
{
    // The outline has radius 180 / 2 + 20 / 2 = 100 and its gaps reach 100 / 2 + 20 / 2 = 60 from
    // their axis. The finger's right end is centred at 1070, and at a height of 60 the arc is 80
    // further out, which gives 1150, 940.
    const ThermalRelief pad{{1000, 1000}, 180, 50, 70, 20, 100};
    EXPECT_THAT(getPadPointsThermalReliefFinger(pad),
                AllOf(SizeIs(12), Contains(pointAt<SbPoint>({870, 1060}, PointKind::ArcCw)),
                      Contains(pointAt<SbPoint>({1070, 900}, PointKind::ArcAcw)),
                      Contains(pointAt<SbPoint>({1150, 940}, PointKind::End))));
    // The circle's gaps lie on the diagonals. The point 80 along and 60 beside such an axis turns
    // into (80 + 60) / 1.414 = 98 and (80 - 60) / 1.414 = 14 after truncation.
    EXPECT_EQ(getPadPointsThermalReliefCircle(pad).at(3), pointAt<SbPoint>({1098, 1014}, PointKind::ArcCw));

    const auto noLine = Each(Field(&SbPoint::flags, 0u));
    // Here the radius is 20 thou and half a gap 15, about 48 degrees on either side of a diagonal,
    // so neighbouring gaps overlap. The bullet's radius of 12.5 is smaller than half its gap.
    // Neither may leave a stray line.
    EXPECT_THAT(getPadPointsThermalReliefCircle({{}, 25_thou, 0, 0, 15_thou, 15_thou}), noLine);
    EXPECT_THAT(getPadPointsThermalReliefBullet({{}, 10_thou, 0, 0, 15_thou, 15_thou}), noLine);
}

} // namespace
} // namespace torvane::test
