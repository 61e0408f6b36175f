// The checking items of pads, vias and their holes.

#include "run.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/mavrel.hpp"

namespace torvane::ruvex {
namespace {

// Turns the bars of diamonds, crosses and stars; three of these make the other diagonal.
constexpr Angle eighthTurn = quarterTurn / 2;

/// An annulus and a box count as solid.
void padToItems(Run& run, ItemClass type, const PadStack& stack, const PadCode& pad)
{
    // Lays one bar through the pad's position, from `behind` on one side to `ahead` on the other,
    // along the sum of the stack's, the pad's and the bar's own angle. With both distances zero
    // the ends coincide, and the caps alone give the pad its extent.
    const auto addBar = [&](Angle turn, Length width, Cap startCap, Cap endCap, Length behind = 0, Length ahead = 0) {
        const Angle angle = normalAngle(stack.angle + pad.angle + turn);
        const auto at = [&](Length distance) {
            // A distance of zero gives the position itself, without a rotation that could round
            // it.
            return distance == 0 ? stack.position : stack.position + Offset{turnedAbout({distance, 0}, {}, angle)};
        };
        addItemAlong(run,
                     {.type = type,
                      .net = stack.net,
                      .width = width,
                      .startCap = startCap,
                      .endCap = endCap,
                      .orientation = angle},
                     {at(-behind), at(ahead)});
    };
    const auto addArms = [&](std::initializer_list<Angle> turns) {
        // The flat caps add half an arm width at each end, so the reach leaves that out. A pad 100
        // wide with arms 20 wide gets a reach of 40, and 40 + 10 on both sides makes 100 again.
        // Arms wider than the pad get a reach of 0, not a negative one.
        const Length armWidth = pad.firstLength, reach = std::max(pad.width - armWidth, 0) / 2;
        const Cap cap{CapKind::flat, halfWidth(armWidth)};
        for (const Angle turn : turns)
            addBar(turn, armWidth, cap, cap, reach, reach);
    };
    const Length half = halfWidth(pad.width);
    const Cap round{CapKind::round, half}, flat{CapKind::flat, half}, octagon{CapKind::octagon, half};

    using enum PadShape;
    switch (pad.shape) {
    case Round:
    case Annulus: return addBar(0, pad.width, round, round);
    case Square:
    case Box: return addBar(0, pad.width, flat, flat);
    case Diamond: return addBar(eighthTurn, pad.width, flat, flat);
    case Octagon: return addBar(0, pad.width, octagon, octagon);
    // The bar has no length and its start cap no depth, so the whole triangle is the end cap,
    // secondLength deep.
    case Triangle: return addBar(0, pad.width, {CapKind::flat, 0}, {CapKind::triangle, pad.secondLength});
    case Finger: return addBar(0, pad.width, round, round, pad.firstLength, pad.secondLength);
    case Rectangle: return addBar(0, pad.width, flat, flat, pad.firstLength, pad.secondLength);
    case Bullet: return addBar(0, pad.width, flat, round, pad.firstLength, pad.secondLength);
    case Pointer: return addBar(0, pad.width, flat, {CapKind::triangle, half}, pad.firstLength, pad.secondLength);
    // Each bar runs both ways from the centre, so two turns draw four arms and the three of a star
    // draw six.
    case Plus: return addArms({0, quarterTurn});
    case Cross: return addArms({eighthTurn, 3 * eighthTurn});
    case Star: return addArms({eighthTurn, quarterTurn, 3 * eighthTurn});
    }
}

/// `padOf` gives a stack's pad on the layer, or nothing when the stack does not reach it.
void generateStacks(Run& run, const std::vector<PadStack>& stacks, ItemClass type, ItemClass holeType, auto padOf)
{
    // Pads and holes are needed for different rules, so the stacks are skipped only when neither
    // is wanted.
    const bool checksPads = isTypeChecked(run, type), checksHoles = isRuleSelected(run.rules, ErrorRule::DrillHole);
    if (!checksPads && !checksHoles)
        return;
    for (const PadStack& stack : stacks) {
        const std::optional<PadCode> pad = padOf(stack);
        if (!pad)
            continue;
        const PadAndHole shown = padAndHoleShown(*pad);
        if (checksPads && shown.pad)
            padToItems(run, type, stack, *pad);
        // A drill of zero means no hole. Otherwise the DrillHole rule asks for the hole even where
        // the pad does not show it, and a shown hole is added even without that rule.
        if (pad->drill > 0 && (checksHoles || shown.hole)) {
            CheckingItem hole = roundItem(holeType, stack.net, pad->drill);
            hole.start = stack.position;
            addPointItem(run, hole);
        }
    }
}

} // namespace

void generatePads(Run& run)
{
    // The code is looked up for this layer only after the pin's side is known to reach it; an
    // empty result makes generateStacks pass over the pin.
    generateStacks(run, run.pins, ItemClass::Pin, ItemClass::PadHole, [&](const PadStack& pin) {
        return padOnLayer(pin.side, run.layer) ? std::optional{getAssPad(pin.code, run.layer)} : std::nullopt;
    });
}

void generateVias(Run& run)
{
    generateStacks(run, run.vias, ItemClass::Via, ItemClass::ViaHole, [&](const PadStack& via) {
        return viaOnLayer(via.layerPair, run.layer) ? std::optional{getAssVia(via.code, run.layer)} : std::nullopt;
    });
}

} // namespace torvane::ruvex
