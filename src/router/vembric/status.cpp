// Reading the router's status file.
#include "status.hpp"

#include "router/routekit/tokens.hpp"

namespace torvane::vembric {
namespace {

using namespace routekit;

// One reader is handed through all the functions below and gathers their results. Without
// counting, the records of single connections still have to be read to get past them, but their
// figures land in ignored; the start and end records count either way.
struct Reader {
    TokenStream stream;
    bool counting;
    RouterStatus status;
    Pass ignored; ///< Takes the records that do not count.

    bool at(std::string_view keyword) { return TOKaccept(stream, keyword); }
    Figure number() { return *TOKreadInteger(stream); }
    char letter(std::string_view allowed) { return *TOKreadLetter(stream, allowed); }

    template <std::size_t count>
    Figures<count> numbers()
    {
        Figures<count> figures;
        for (Figure& figure : figures)
            figure = number();
        return figures;
    }

    // The fold over the comma reads strictly from left to right, so the arguments must be named in
    // the order in which the record gives them.
    void read(auto&... figures) { ((figures = number()), ...); }

    /// These two read the pass's number.
    Pass& running(std::optional<Stage>& stage)
    {
        // The number is read even if the record is ignored, or it would be left in the stream as a
        // stray token.
        const Figure pass = number();
        // Indexing creates the pass when it is first mentioned.
        return stage && counting ? stage->passes[pass] : ignored;
    }
    Pass& finishing(std::optional<Stage>& stage)
    {
        const Figure index = number();
        Pass& pass = stage ? stage->passes[index] : ignored;
        pass.finished = true;
        // The end record does not say how many were tried, so the stage's total replaces the
        // running count. The report derives the routed connections from this.
        pass.tried = stage ? stage->total : 0;
        return pass;
    }
};

// A stage may be started more than once. Its passes are kept and its range grows: last 3 and first
// 1, followed by last 6 and first 4, gives 1 to 6. Note that the last pass comes first, as in the
// record.
Stage& widen(std::optional<Stage>& stage, Figure lastPass, Figure firstPass)
{
    if (!stage)
        stage = Stage{lastPass, firstPass};
    stage->lastPass = std::max(stage->lastPass, lastPass);
    stage->firstPass = std::min(stage->firstPass, firstPass);
    return *stage;
}

Stage& startStage(Reader& in, std::optional<Stage>& stage)
{
    const auto [lastPass, firstPass] = in.numbers<2>();
    return widen(stage, lastPass, firstPass);
}

// Each of these reads one record of its kinds, if one comes next.

bool readGeneral(Reader& in)
{
    RouterStatus& status = in.status;
    if (in.at(".status")) {
        status.state = in.letter("RSAFCLN");
    } else if (in.at(".r_lay")) {
        // A later record replaces the whole list instead of adding to it.
        status.layerBiases.clear();
        // Pairs are read until the next token is not an integer, so "1 X 2 Y" gives two layers.
        while (const auto layer = TOKreadInteger(in.stream, Need::optional))
            status.layerBiases.emplace_back(*layer, in.letter("XYUAP"));
    } else if (in.at(".r_grid")) {
        status.grids = in.numbers<3>();
    } else if (in.at(".nvia")) {
        status.noVias = true;
    } else if (in.at(".bvia")) {
        // Braces fix the order of the two reads; as arguments of an ordinary call they could be
        // read in either order.
        status.buriedVias = {in.letter("YN"), in.letter("AU")};
    } else if (in.at(".b_stat")) {
        status.boardStatistics = in.numbers<4>();
    } else if (in.at(".seq")) {
        status.sequence = in.numbers<3>();
    } else if (in.at(".err")) {
        status.messages.push_back(*TOKreadText(in.stream));
    } else {
        return false;
    }
    return true;
}

bool readSinglePass(Reader& in)
{
    std::optional<SinglePass>& section = in.status.singlePass;
    // These records carry no pass number, so the one section takes them all, or ignored when there
    // is no section or no counting.
    Pass& running = section && in.counting ? *section : in.ignored;
    if (in.at(".sp_str")) {
        // Unlike the stages, a new start throws away what was counted before.
        section = SinglePass{};
        in.read(section->passes, section->total);
    } else if (in.at(".sp_cur")) {
        ++running.tried;
        // The comparison adds 1 for S and 0 for F, so a failure shows up just in tried.
        running.routed += in.letter("SF") == 'S';
        running.time += in.number();
    } else if (in.at(".sp_m_cur")) {
        const auto [routed, failed, time] = in.numbers<3>();
        running.tried += routed + failed;
        running.routed += routed;
        running.time += time;
    } else if (in.at(".sp_end")) {
        Pass& pass = section ? *section : in.ignored;
        pass.finished = true;
        pass.tried = section ? section->total : 0;
        // The final figures overwrite the sums gathered so far, which makes the result the same
        // with or without counting.
        in.read(pass.routed, pass.vias, pass.segments, pass.length, pass.time);
    } else {
        return false;
    }
    return true;
}

bool readMultiPass(Reader& in)
{
    std::optional<Stage>& stage = in.status.multiPass;
    if (in.at(".mp_str")) {
        startStage(in, stage);
        in.read(stage->ripUps, stage->total);
    } else if (in.at(".mp_cur")) {
        Pass& pass = in.running(stage);
        const char outcome = in.letter("SFE");
        ++pass.tried;
        pass.failed += outcome == 'F';
        pass.errors += outcome == 'E';
        pass.time += in.number();
    } else if (in.at(".mp_m_cur")) {
        Pass& pass = in.running(stage);
        const auto [routed, errors, failed, time] = in.numbers<4>();
        // One such record stands for several connections: 5 routed, 1 error and 2 failed add 8.
        pass.tried += routed + errors + failed;
        pass.errors += errors;
        pass.failed += failed;
        pass.time += time;
    } else if (in.at(".mp_end")) {
        Pass& pass = in.finishing(stage);
        in.read(pass.errors, pass.failed, pass.vias, pass.segments, pass.length, pass.time);
        // The S at the end of the record is optional, and once seen it stays.
        pass.markS |= in.at("S");
    } else {
        return false;
    }
    return true;
}

/// The smoothing and spacing stages begin and count alike.
bool readCounts(Reader& in, const std::string& prefix, std::optional<Stage>& stage)
{
    if (in.at(prefix + "_str")) {
        in.read(startStage(in, stage).total);
    } else if (const bool one = in.at(prefix + "_cur"); one || in.at(prefix + "_m_cur")) {
        Pass& pass = in.running(stage);
        // The single record has no count and stands for one connection; the other gives its count
        // before the time.
        pass.tried += one ? 1 : in.number();
        pass.time += in.number();
    } else {
        return false;
    }
    return true;
}

bool readSmoothingAndSpacing(Reader& in)
{
    if (in.at(".sm_end")) {
        Pass& pass = in.finishing(in.status.smoothing);
        in.read(pass.vias, pass.segments, pass.length, pass.time);
    } else if (in.at(".osp_end")) {
        Pass& pass = in.finishing(in.status.spacing);
        pass.values = in.numbers<5>();
    } else {
        // The end records differ in their figures and are handled above. What is left has the same
        // form for both stages, apart from the prefix.
        return readCounts(in, ".sm", in.status.smoothing) || readCounts(in, ".osp", in.status.spacing);
    }
    return true;
}

bool readSimpleAndMitring(Reader& in)
{
    RouterStatus& status = in.status;
    // Takes the figures of a mitring record that comes without a start, and is dropped on return.
    Mitring unstarted;
    Mitring& mitring = status.mitring ? *status.mitring : unstarted;
    if (in.at(".mr_str")) {
        status.simple = Pass{};
    } else if (in.at(".mr_end")) {
        Pass& pass = status.simple ? *status.simple : in.ignored;
        pass.finished = true;
        in.read(pass.routed, pass.failed, pass.time);
    } else if (in.at(".mi_str")) {
        status.mitring = Mitring{.lengthBefore = in.number()};
    } else if (in.at(".mi_cur")) {
        in.read(mitring.current);
    } else if (in.at(".mi_end")) {
        // This resets everything but the length before, which the end record does not repeat.
        mitring = {true, mitring.lengthBefore};
        in.read(mitring.lengthAfter, mitring.time);
    } else {
        return false;
    }
    return true;
}

bool readFattening(Reader& in)
{
    std::optional<Stage>& stage = in.status.fattening;
    if (in.at(".fat_str")) {
        // The record gives just the first pass, so 0 is passed as the last, which cannot raise the
        // one already held. The first pass is read before the total, because the argument is
        // worked out before read begins.
        in.read(widen(stage, 0, in.number()).total);
    } else if (in.at(".fat_cur")) {
        Pass& pass = in.running(stage);
        ++pass.tried;
        // The two values are replaced by each record, while the time adds up.
        in.read(pass.values[0], pass.values[1]);
        pass.time += in.number();
    } else if (in.at(".fat_end")) {
        Pass& pass = in.finishing(stage);
        in.read(pass.values[0], pass.values[1], pass.time);
    } else {
        return false;
    }
    return true;
}

} // namespace

RouterStatus readRouterStatus(const std::string& path, bool counting)
{
    Reader in{TOKopen(path, "r"), counting};
    // Each round takes one record. If no reader knows the next token, just that token is skipped,
    // so the figures of an unknown record are passed over one by one until a known keyword comes.
    while (!TOKatEnd(in.stream))
        if (!readMultiPass(in) && !readSinglePass(in) && !readSmoothingAndSpacing(in) && !readSimpleAndMitring(in) &&
            !readFattening(in) && !readGeneral(in))
            TOKadvance(in.stream);
    // A member of a local object is not moved on return by itself, so without the move the whole
    // status would be copied.
    return std::move(in.status);
}

} // namespace torvane::vembric
