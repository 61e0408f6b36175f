// Codes that the store leaves undefined take the values of the current design's codes of the same names.
#include "conversion.hpp"

#include "archive/qpx/vocabulary.hpp"
#include "database/stromel/stromel.hpp"

namespace torvane::keldqpx {
namespace {

// Completes the codes that the store names without defining, using the design's code of the same
// name. settleCodes runs settle over each family in the settlements table; a form is then kept,
// filled by the family's copy function, or removed. A code that is used but unknown to the design
// as well is reported, and the conversion is abandoned after the whole table has been tried.
// Spacings are matched by type and not by name, so they have a pass of their own. Lengths go
// through inThou, which rounds to the nearest thou: if a thou had 10 units, 14 would give 1 and 15
// would give 2.
int inThou(Length length)
{
    return (length + unitsPerThou / 2) / unitsPerThou;
}

// The copy functions share one signature so that the settlements table can point to them;
// parameters that a function does not need are left unnamed.
void copyText(Conversion&, VosEntity form, Code code)
{
    const TextCode text = getAssTex(code);
    put(form, word::LINEWDTH, inThou(text.lineWidth));
    put(form, word::HEIGHT, inThou(text.height));
    put(form, word::WIDTH, inThou(text.width));
}

void copyLine(Conversion&, VosEntity form, Code code)
{
    put(form, word::WIDTH, inThou(getAssLwid(code)));
}

void copyCopper(Conversion&, VosEntity form, Code code)
{
    put(form, word::WIDTH, inThou(getAssCop(code).width));
}

void copyRoute(Conversion&, VosEntity form, Code code)
{
    put(form, word::WIDTH, inThou(getAssRou(code).width));
}

/// The shape only holds a place: the design matches the code by its name.
void copyVia(Conversion&, VosEntity form, Code)
{
    put(form, word::PADSHAPE, makeForm(kw::ROUND, 1));
}

// Only the drill is taken from the design. A drill of 0 means no hole, and then there is no DRILL
// form.
void copyPad(Conversion& work, VosEntity form, Code code)
{
    copyVia(work, form, code);
    if (const Length drill = getAssPad(code).drill; drill != 0)
        addForm(form, kw::DRILL, inThou(drill));
}

// Searches the archive's via codes for one whose name leads to the pair's via in the design. If
// that via is 7 there and "Std" is its name, the archive's "Std" is referred to, whatever its
// number. A pair without a via, or with one the archive does not name, gets no reference.
void copyLayerPair(Conversion& work, VosEntity form, Code code)
{
    const LayerPair pair = getAssLpc(code);
    put(form, word::PHYSICLA, pair.first);
    put(form, word::PHYSICLB, pair.second);
    addFlag(form, kw::MANUAL, pair.manual);
    // The design's numbers mean nothing in the archive, so its via code is found by name too.
    for (int number = 0; number < viaCodes.count && pair.viaCode != none; ++number)
        if (const VosEntity via = work.findCode(viaCodes, number);
            via && findAssName(AssignmentKind::Via, getText(via, word::NAME)) == pair.viaCode)
            addForm(form, kw::VIACODEREF, work.code(viaCodes, number));
}

struct Settlement {
    const Family& family;
    AssignmentKind kind;
    // Called only with a code that the design has.
    void (*copy)(Conversion&, VosEntity, Code);
    // Reported with the name of the code when settle fails.
    StringId missing;
};

/// A library has codes of the first four kinds only.
constexpr Settlement settlements[] = {
    {textCodes, AssignmentKind::Text, copyText, str::noTextCode},
    {lineCodes, AssignmentKind::LineWidth, copyLine, str::noLineCode},
    {copperCodes, AssignmentKind::Copper, copyCopper, str::noCopperCode},
    {padCodes, AssignmentKind::Pad, copyPad, str::noPadCode},
    {routeCodes, AssignmentKind::Route, copyRoute, str::noRouteCode},
    {layerPairs, AssignmentKind::LayerPair, copyLayerPair, str::noLayerPair},
    {viaCodes, AssignmentKind::Via, copyVia, str::noViaCode},
};

/// False for a code that is used, and that the design lacks too.
bool settle(Conversion& work, const Settlement& how, int number)
{
    // Numbers without a form were never built or are already gone, and count as settled.
    const VosEntity form = work.findCode(how.family, number);
    if (!form)
        return true;
    const bool used = work.used.contains(how.family.id(number));
    // With stub items present, unused pad codes go even if they are defined, so this test has to
    // come before the one that keeps defined codes.
    if (!used && how.kind == AssignmentKind::Pad && work.hasStubItems)
        return removeForm(getQPXdataModel(), form);
    if (how.family.isDefined(number))
        return true;

    const std::string name{getText(form, word::NAME)};
    // The design's values are copied whether or not the code is used; only unused codes that the
    // design lacks are removed.
    if (const Code code = findAssName(how.kind, name); code != none) {
        how.copy(work, form, code);
        return true;
    }
    if (!used)
        return removeForm(getQPXdataModel(), form);
    OXUoutputMessage(how.missing, Severity::error, name);
    return false;
}

void settleSpacings(const Conversion& work)
{
    // A spacing that the store has set is left alone. For the others the type leads to the
    // design's code through spacingNames, and the design's spacing replaces the width.
    for (const VosEntity form : items(work.codes(), kw::SPACINGCODE)) {
        const VosEntity type = get(form, word::SPACTYPE);
        for (const auto& [known, source] : spacingSources)
            if (is(type, known) && !ds::isAssignmentSet(ds::CodeKind::spacing, source))
                put(form, word::WIDTH, inThou(getAssSpc(meaningOf<Code>(spacingNames, type)).spacing));
    }
}

} // namespace

void settleCodes(Conversion& work)
{
    // The &= below calls settle even after a failure, so three missing codes give three messages
    // in one run; && would stop at the first.
    bool complete = true;
    for (const Settlement& how : settlements)
        for (int number = 0; number < how.family.count; ++number)
            complete &= settle(work, how, number);
    settleSpacings(work);
    if (!complete)
        throw Abandoned{};
}

} // namespace torvane::keldqpx
