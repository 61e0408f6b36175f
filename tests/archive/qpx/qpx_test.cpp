// The archive's model.
#include "archive/qpx/qpx.hpp"
#include "platform/modules/modules.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using namespace qpx;

// Spacing matters here: the first test compares this text as a whole with what formText returns,
// including the line break in front and the blank line behind. Pin P0 occurs in both nets and
// still passes the check, so a pin's name has to be unique within its net, not within the layout.
constexpr std::string_view archive = R"(
(TORVANEPCB
 (HEADER
  (FORMAT LAYOUT 2 1
   (PARTIAL)
  )
  (JOBFILE "probe.pcb")
  (JOBTITLE "A \"probe\"")
  (GENERATOR "By hand")
  (RESOLUTION
   (METRIC HUNDREDTH MICRON)
  )
  (TIMESTAMP 2020 12 31 23 59 0)
 )
 (LAYOUT
  (COMP CMP0 "R1" NO_PART L0 (PT 100 200)
   (MIRROR)
   (ORIENT 900)
   (TEXTLOC COMP_NAME TC0 LAY6 (PT 110 210))
  )
  (AREA A0 LC0 "Keep out"
   (USAGE KEEPOUT NO_VIAS) LAY4
   (HATCHED HC0 (PT 0 0) (PT 50 0)
    (ACWSEMI (PT 0 0))
   )
  )
  (NET N0
   (SIGNAME "GND")
   (PIN P0 CMP0 1)
   (JPT JP0 LAY4 (PT 300 200))
   (CONN P0 JP0 W0
    (ROUTE LAY4 (PT 100 200)
     (NECKED) (PT 300 200)
    )
   )
  )
  (NET N1
   (PIN P0 CMP0 2)
  )
 )
)

)";

struct ArchiveModel : Test {
    const QemDataModel& model = getQPXdataModel();

    // The member above is initialised before this body runs, so getQPXdataModel is called before
    // the library is loaded.
    ArchiveModel() { loadLibrary("RESOURCE.DLL"); }
};

TEST_F(ArchiveModel, AnArchiveIsReadCheckedAndWrittenBackTheSame)
{
    const Root root{QEMformRead(model, archive)};
    EXPECT_TRUE(QEMformCheckSyntax(model, kw::TORVANEPCB, root));
    EXPECT_EQ(formText(model, root), archive);

    const VosEntity layout = get(root, kw::LAYOUT);
    EXPECT_EQ(getChoice(findNamed(layout, kw::AREA, "A0"), word::SHAPE), kw::HATCHED);
    // Every form stays well formed after this; what the check must refuse is a second net called
    // N0 in one layout.
    put(findNamed(layout, kw::NET, "N1"), word::NETDEF, "N0");
    EXPECT_FALSE(QEMformCheckSyntax(model, kw::TORVANEPCB, root));
}

TEST_F(ArchiveModel, NamedIdsMatchTheTables)
{
    EXPECT_THAT(model.keywords, SizeIs(223));
    EXPECT_THAT(model.words, SizeIs(124));
    EXPECT_THAT(model.symbols, SizeIs(105));
    EXPECT_THAT(model.numbers, ElementsAre(0, 1, 12, 23, 31, 59, 1970, 2099, 3599));
    EXPECT_EQ(QEMconstGetTxtPtr(model, kw::WORKINGGRID), "WORKINGGRID");
    EXPECT_EQ(QEMconstGetTxtPtr(model, word::YSTEP), "YSTEP");
    EXPECT_EQ(QEMconstGetTxtPtr(model, sym::Y_BIASED), "Y_BIASED");
}

TEST_F(ArchiveModel, AHatchCodeTellsItsTwoHatchesApart)
{
    const auto hatch = [](Length step) { return makeForm(kw::HATCH, step, makeForm(kw::ORIENT, 450), 10); };
    const Root code{makeForm(kw::HATCHCODE, "HC0", "Cross", hatch(1))};
    EXPECT_FALSE(has(code, word::SECONDHATCH));
    // Both forms have the keyword HATCH, so the model has to file the second under SECONDHATCH.
    // The steps 1 and 2 show that the first stays where it was.
    attach(model, code, hatch(2));
    EXPECT_EQ(getInteger(get(code, kw::HATCH), word::HCHSTEP), 1);
    EXPECT_EQ(getInteger(get(code, word::SECONDHATCH), word::HCHSTEP), 2);
    EXPECT_TRUE(QEMformCheckSyntax(model, kw::HATCHCODE, code));
}

} // namespace
} // namespace torvane::test
