// The shipped colour files put on each film what belongs there, and nothing else.
#include "archive/qpxpcb/qpxpcb.hpp"
#include "output/morvik/morvik.hpp"
#include "output/selvar/selvar.hpp"
#include "output/tamblo/tamblo.hpp"
#include "platform/cliven/cliven.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace tamblo;

/// A word for each thing that is plotted.
std::string contentOf(const std::string& film)
{
    // Plots the board with the named colour file and reads the resulting drawing back, adding
    // words in the order of its records. Tests can thus compare content and order in one string.
    std::optional<PPselections> run;
    morvik::initPPselections(run, RunType::Artwork, true);
    bool complete = false;
    std::string words;
    const auto describe = [&](const IdfRecord& record) {
        // Sizes are turned back into thou, so a 60 thou pad reads "pad60 ".
        if (const auto* pad = std::get_if<IdfPad>(&record))
            words += tsprintfNT("pad%d ", pad->size / unitsPerThou);
        words += std::holds_alternative<IdfLine>(record) ? "line " : "";
        words += std::holds_alternative<IdfShape>(record) ? "shape " : "";
        words += std::holds_alternative<IdfText>(record) ? "text " : "";
        return true;
    };
    // Each step needs the one before it, and a failure stops the chain and fails the test. An
    // empty result is therefore a film with nothing on it, not a plot that was never made.
    EXPECT_TRUE(qpxpcb::readQPXcolourFile(getProgramPath() + "films/" + film + ".col") &&
                selvar::plotterFrontEnd(*run, "drawing", {}, complete) && idfOpenFileRead() &&
                idfEnumFile(anyIdfKind, describe));
    return words;
}

using Films = BoardTest;

TEST_F(Films, HoldOnlyTheirOwnLayer)
{
    // A drilled pad, a pad on the top side only, a bottom route and a via: enough to tell the
    // films apart.
    const Code pad = findAssName(AssignmentKind::Pad, "Round 60/32");
    const Code smd = findAssName(AssignmentKind::Pad, "Square 50");
    const Handle part = board.component("U1", board.definition("D", {{{}, pad}, {{100_thou, 0}, smd, PadSide::Top}}),
                                        {500_thou, 500_thou});
    board.outline({0, 0, 1000_thou, 1000_thou});
    board.connect("A", board.pin(part, 0), board.pin(part, 1));
    board.route("A", board.bottom, board.pin(part, 0),
                board.via({500_thou, 800_thou}, findAssName(AssignmentKind::Via, "Via 40/20")));

    EXPECT_EQ(contentOf("top_copper"), "pad60 pad50 pad40 ");
    EXPECT_EQ(contentOf("bottom_copper"), "line pad60 pad40 ");
    // Resist openings are 8 thou larger than the pads, 60 giving 68 and 50 giving 58. The via's 40
    // gets no opening.
    EXPECT_EQ(contentOf("top_resist"), "pad68 pad58 ");
    EXPECT_EQ(contentOf("bottom_resist"), "pad68 ");
    EXPECT_EQ(contentOf("top_silk"), "shape text ");
    EXPECT_EQ(contentOf("bottom_silk"), "");
    EXPECT_EQ(contentOf("outline"), "shape ");
    EXPECT_THAT(contentOf("everything"), StartsWith("shape line line "));
}

} // namespace
} // namespace torvane::test
