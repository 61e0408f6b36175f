// Questions that are answered from the codes.
#include "database/stromel/tables/slots.hpp"
#include "database/stromel/walks.hpp"

namespace torvane::inline stromel {

// Derives answers from the code tables through their get functions and changes nothing. The class
// of a shape decides whether its width comes from a copper code or a line width. A via is chosen
// in two steps, first the narrowest layer pair that spans both layers and then the via code of
// that pair.
bool isAssSpcSpacingRule(Code code)
{
    return store::isBetween(code, 0, SpacingCode::HoleHole);
}

bool isAssPadDrilled(Code code)
{
    return getAssPad(code).drill > 0;
}

AssignmentKind getShapeCodeKind(ItemClass shapeClass)
{
    // A symbol's detail counts as copper only in designs of the PCB class.
    const bool isCopper = shapeClass == ItemClass::Copper || shapeClass == ItemClass::CopperShape ||
                          shapeClass == ItemClass::SymbolCopper ||
                          (shapeClass == ItemClass::SymbolDetail && isDesignClassPcb());
    return isCopper ? AssignmentKind::Copper : AssignmentKind::LineWidth;
}

Length getAssShapeWidth(ItemClass shapeClass, Code code, Layer layer)
{
    return getShapeCodeKind(shapeClass) == AssignmentKind::Copper ? getAssCop(code, layer).width : getAssLwid(code);
}

Code bestFitLpc(int lowest, int highest)
{
    Code best = none;
    // The widest pair, from 1 to maxPhysicalLayers, has a difference one below this, so even that
    // one is accepted.
    int narrowest = maxPhysicalLayers;
    for (const Code code : each(nextAssCode, AssignmentKind::LayerPair)) {
        const LayerPair pair = getAssLpc(code);
        const bool spans = pair.first <= std::min(lowest, highest) && std::max(lowest, highest) <= pair.second;
        // Narrower only, so the first of equally narrow pairs wins. For layers 2 and 3, the pair 2
        // to 3 with a difference of 1 beats 1 to 4 with 3.
        if (spans && pair.second - pair.first < narrowest) {
            best = code;
            narrowest = pair.second - pair.first;
        }
    }
    return best;
}

ViaChoice bestFitVia(int physicalA, int physicalB, Code defaultViaCode)
{
    const Code layerPair = bestFitLpc(physicalA, physicalB);
    const Code viaCode = getAssLpc(layerPair).viaCode;
    return {layerPair, viaCode != none ? viaCode : defaultViaCode};
}

bool isCodeUsed(const UsedCodeTable& table, AssignmentKind kind, Code code)
{
    // The code is an index into the arrays below, so its range is tested first.
    if (!store::isBetween(code, 0, maxCodes - 1))
        return false;
    switch (kind) {
    case AssignmentKind::Pad: return table.pad[code];
    case AssignmentKind::Route: return table.route[code];
    // The table doesn't track spacings, so each one in range counts as used.
    case AssignmentKind::Spacing: return true;
    case AssignmentKind::LineWidth: return table.lineWidth[code];
    case AssignmentKind::Text: return table.text[code];
    case AssignmentKind::LayerPair: return table.layerPair[code];
    case AssignmentKind::Via: return table.via[code];
    case AssignmentKind::Crosshatch: return table.crosshatch[code];
    case AssignmentKind::Copper: return table.copper[code];
    }
    return false;
}

} // namespace torvane::inline stromel
