// The tests between two checking items. The exact gap between their outlines decides whether they are too close; their
// forms decide where the marker stands.

#include "gaps.hpp"
#include "run.hpp"

namespace torvane::ruvex {
namespace {

/// Gaps count to the nearest unit.
bool isTooClose(const Approach& gap, Length spacing)
{
    return gap.distance + 0.5 < spacing;
}

/// Two items that are too close.
struct Violation {
    Run& run;
    ErrorRule rule;
    Length spacing;
    Approach gap;

    void mark(DsPoint from, DsPoint to) const { addErrorMarker(run, from, to, rule); }
    void mark(const Approach& approach) const { mark(approach.from, approach.to); }
};

/// One marker where the centre lines cross, or two when they cut each other twice; false when they do not meet.
bool markCrossings(const Violation& violation, const CheckingItem& a, const CheckingItem& b)
{
    const auto crossing = findCrossing(centreLineOf(a), centreLineOf(b));
    if (!crossing)
        return false;
    const auto [first, second, touching] = *crossing;
    violation.mark(first, first);
    if (!touching && first.x != second.x && first.y != second.y)
        violation.mark(second, second);
    return true;
}

void checkLineAgainstLine(const Violation& violation, const CheckingItem& a, const CheckingItem& b)
{
    if (!markCrossings(violation, a, b))
        violation.mark(nearestEnd(centreLineOf(a), centreLineOf(b)));
}

/// The marker starts at the point's position, unless only a corner of it comes near the line.
void checkPointAgainstLine(const Violation& violation, const CheckingItem& point, const CheckingItem& line)
{
    const Approach direct = approachOf(point.start, centreLineOf(line));
    CheckingItem target = roundItem(line.type, line.net, 0);
    target.start = target.end = direct.to;
    if (isRound(point) || isTooClose(gapBetween(point, target), violation.spacing))
        violation.mark(direct);
    else
        violation.mark(violation.gap.to, violation.gap.from);
}

void checkLineAgainstArc(const Violation& violation, const CheckingItem& line, const CheckingItem& arc)
{
    if (line.width == 0 || !markCrossings(violation, line, arc))
        violation.mark(violation.gap);
}

/// The marker starts at a round point's position.
void checkPointAgainstPoint(const Violation& violation, const CheckingItem& a, const CheckingItem& b)
{
    if (isRound(b) && !isRound(a) && !isWithinCorners(b.start, a))
        violation.mark(violation.gap.to, violation.gap.from);
    else
        violation.mark(violation.gap);
}

/// The marker runs from a round point's position, or from the nearest edge of another, to the arc's centre line.
void checkPointAgainstArc(const Violation& violation, const CheckingItem&, const CheckingItem&)
{
    violation.mark(violation.gap);
}

void checkArcAgainstArc(const Violation& violation, const CheckingItem& a, const CheckingItem& b)
{
    if (!markCrossings(violation, a, b))
        violation.mark(violation.gap);
}

void markViolation(const Violation& violation, const CheckingItem& a, const CheckingItem& b)
{
    using enum Form;
    if (a.form == line && b.form == line)
        checkLineAgainstLine(violation, a, b);
    else if (a.form == line && b.form == point)
        checkPointAgainstLine(violation, b, a);
    else if (a.form == line)
        checkLineAgainstArc(violation, a, b);
    else if (a.form == arc)
        checkArcAgainstArc(violation, a, b);
    else if (b.form == point)
        checkPointAgainstPoint(violation, a, b);
    else
        checkPointAgainstArc(violation, a, b);
}

} // namespace

void checkItemPair(Run& run, const CheckingItem& a, const CheckingItem& b, Length spacing)
{
    const Approach gap = gapBetween(a, b);
    if (isTooClose(gap, spacing))
        markViolation({run, *ruleForItemPair(a.type, b.type), spacing, gap}, a, b);
    if (isHole(a.type) && isHole(b.type) && isTooClose(gap, run.spacings.byCode[SpacingCode::HoleHole]))
        addErrorMarker(run, a.start, b.start, ErrorRule::DrillHole);
}

} // namespace torvane::ruvex
