// Tries a component at every grid point, in every allowed rotation and on every allowed side.

#include "trial.hpp"

#include "automation/recon/recon.hpp"
#include "common/tollam/tollam.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace torvane::plazen {
namespace {

/// A place to which a net can be joined, with the width of its widest connection.
struct Target {
    DsPoint position;
    Length width = 0;
};

// Holds for any pose, since the index finds the pin in whichever posed copy of the symbol is being
// measured.
struct WiredPin {
    int index;
    std::size_t net; ///< Of `Wiring::targets`.
    Length width;
};

// Built once for a component and used for all its trials, as the others do not move meanwhile. The
// lists nets and targets run in parallel: targets[i] belongs to nets[i].
struct Wiring {
    std::vector<Handle> nets;
    std::vector<std::vector<Target>> targets;
    std::vector<WiredPin> pins;
};

Length widthOfConnection(Handle connection)
{
    return getAssRou(getConWidth(connection)).width;
}

std::vector<Target> targetsOf(Handle net, Callback<bool(Handle)> isOnBoard)
{
    std::vector<Target> targets;
    // Maps a position to its index in targets, so connections that meet at one point share a
    // target. With widths 8 and 12 there, that target has width 12.
    std::map<std::pair<Length, Length>, std::size_t> places;
    for (const Handle connection : each(nextNetConnection, net)) {
        const auto [start, end] = getConNodes(connection);
        for (const NodeRef& node : {start, end}) {
            // Drops components that are not placed yet, including the one being tried. Nodes of
            // other kinds count as they are.
            if (node.kind == ItemClass::Component && !isOnBoard(node.owner))
                continue;
            const DsPoint position = getPositionOfNode(node);
            // The size before the push is the index that a new target will get.
            const auto [place, isNew] = places.try_emplace({position.x, position.y}, targets.size());
            if (isNew)
                targets.push_back({position});
            targets[place->second].width = std::max(targets[place->second].width, widthOfConnection(connection));
        }
    }
    return targets;
}

Wiring wiringOf(Handle component, Callback<bool(Handle)> isOnBoard)
{
    Wiring wiring{.nets = chosenNetsOf(component)};
    // A net without targets still adds an empty list, which keeps the two lists in step.
    for (const Handle net : wiring.nets)
        wiring.targets.push_back(targetsOf(net, isOnBoard));
    for (int index = 0; index < getSymbolNumPins(ItemClass::Component, component); ++index) {
        const NodeRef node{component, index, ItemClass::Component};
        const std::size_t net = std::ranges::find(wiring.nets, getNodeNet(node)) - wiring.nets.begin();
        // The pin has no net or its net is not chosen, so it has no say in the cost.
        if (net == wiring.nets.size())
            continue;
        // Remains 0 for a pin without connections.
        Length width = 0;
        for (const Handle connection : each(nextItemConnection, node))
            width = std::max(width, widthOfConnection(connection));
        wiring.pins.push_back({index, net, width});
    }
    return wiring;
}

/// The sum of each net's shortest distance from a pin to a target. `shortest` is only working room.
double costByDistance(const Wiring& wiring, const Symbol& atOrigin, DsPoint position, std::vector<double>& shortest)
{
    // HUGE_VAL marks a net for which no target has been found yet.
    shortest.assign(wiring.nets.size(), HUGE_VAL);
    Length lastBestWidth = 0;
    for (const WiredPin& pin : wiring.pins) {
        const DsPoint from = position + Offset{atOrigin.pins[pin.index].position};
        double& best = shortest[pin.net];
        for (const Target& target : wiring.targets[pin.net]) {
            // Converted before subtracting, so that the difference of two far coordinates cannot
            // overflow an integer.
            const double dx = static_cast<double>(from.x) - target.position.x;
            const double dy = static_cast<double>(from.y) - target.position.y;
            if (dx * dx + dy * dy >= best * best || (target.width < pin.width && target.width < lastBestWidth))
                continue;
            // The comparison above works with squares, so the root is taken only for a target that
            // is accepted. An offset of (10, 10) gives 14.
            best = std::trunc(std::sqrt(dx * dx + dy * dy));
            lastBestWidth = target.width;
        }
    }
    double cost = 0;
    // A net without a target adds nothing, so distances of 5 and 14 and one such net cost 19 and
    // not infinity.
    for (const double distance : shortest)
        cost += distance == HUGE_VAL ? 0 : distance;
    return cost;
}

/// Leaves the component of the design at the position.
double costByReconnection(const Wiring& wiring, Symbol atOrigin, DsPoint position)
{
    // The symbol was passed by value, so this shift does not touch the caller's copy at the
    // origin.
    shiftBuffer(atOrigin, position);
    // reconnectNet works on the design and not on this copy, so the component has to be put there
    // first. findBestPose puts it back after the last trial.
    putSymbolItem(ItemClass::Component, atOrigin);
    double cost = 0;
    for (const Handle net : wiring.nets)
        cost += recon::reconnectNet(net).length;
    return cost;
}

} // namespace

// Works on a copy and leaves the design alone. The shift comes before the turn, since the turn is
// made about the new position. Only the difference of angles is turned: from 90 to 270 degrees is
// 180.
Symbol posed(Symbol symbol, const Pose& pose)
{
    if (symbol.mirrored != pose.mirrored)
        mirrorSymbolAboutPoint(symbol, symbol.position);
    shiftBuffer(symbol, pose.position - symbol.position);
    rotateBuffer(normalAngle(pose.angle - symbol.angle), symbol, pose.position);
    return symbol;
}

void moveComponent(Handle component, const Pose& pose)
{
    Symbol symbol;
    getSymbolItem(ItemClass::Component, component, symbol);
    if (symbol.mirrored != pose.mirrored)
        fendry::mirrorAndShiftSymbol(symbol, lowCorner(symbol.bounds));
    putSymbolItem(ItemClass::Component, posed(symbol, pose));
    // Since posed changed only its own copy, symbol still holds the position and angle from
    // before, and the differences give how far the attributes have to follow.
    tolvin::updateItemsAttributesPositions(ItemClass::Component, component, pose.position - symbol.position,
                                           normalAngle(pose.angle - symbol.angle), false, pose.position);
}

bool mayChangeSide(const Component& component, const PlacementOptions& options)
{
    // Both clearBoard and findBestPose ask here, so clearing turns over only what a later run
    // could turn back.
    return component.drilled ? options.drilledOnBothSides : options.surfaceOnBothSides;
}

std::vector<Handle> chosenNetsOf(Handle component)
{
    std::vector<Handle> nets;
    for (int pin = 0; pin < getSymbolNumPins(ItemClass::Component, component); ++pin) {
        const Handle net = getNodeNet({component, pin, ItemClass::Component});
        // Two pins on one net give it once, so its length is not counted twice in the cost.
        if (net != none && recon::hasNetMark(net, chosenNet) && std::ranges::count(nets, net) == 0)
            nets.push_back(net);
    }
    return nets;
}

std::optional<Pose> findBestPose(Site& site, const Component& component, const PlacementOptions& options,
                                 Callback<bool(Handle)> isOnBoard)
{
    Symbol original;
    getSymbolItem(ItemClass::Component, component.handle, original);
    // Reconnection moves the component in the design at each trial, so the original is put back on
    // every way out, Cancel included. The caller makes the final move itself.
    const Finally putBack{[&] {
        if (options.costByReconnection)
            putSymbolItem(ItemClass::Component, original);
    }};
    // Read from the design before the first trial, which may move the component.
    const Wiring wiring = wiringOf(component.handle, isOnBoard);

    std::optional<Pose> best;
    double lowestCost = HUGE_VAL;
    std::vector<double> room;
    const auto tryEverywhere = [&](Angle angle, bool mirrored) {
        // Turned and mirrored once about the origin, as forEachFit expects its bounds. Each grid
        // point then needs only a shift.
        const Symbol atOrigin = posed(original, {{}, angle, mirrored});
        forEachFit(site, atOrigin.bounds, sideOf(mirrored), component.drilled ? Flags{Side::both} : sideOf(mirrored),
                   [&](DsPoint position) {
                       const double cost = options.costByReconnection
                                               ? costByReconnection(wiring, atOrigin, position)
                                               : costByDistance(wiring, atOrigin, position, room);
                       // A tie keeps the earlier pose, which favours the present angle, then the
                       // present side, then the lowest y and the lowest x.
                       if (cost < lowestCost) {
                           lowestCost = cost;
                           best = Pose{position, angle, mirrored};
                       }
                   });
    };
    // Without rotation the step is a full turn, so the loop below runs once. A step of zero is
    // replaced likewise, or the loop would not end.
    const Angle step = options.rotate && options.rotationStep > 0 ? options.rotationStep : fullTurn;
    // Quarter turns give four angles, and eight trials of the grid when the side may change too.
    for (Angle turn = 0; turn < fullTurn && !isProcessDlgCancelled(); turn += step) {
        tryEverywhere(normalAngle(original.angle + turn), original.mirrored);
        if (mayChangeSide(component, options))
            tryEverywhere(normalAngle(original.angle + turn), !original.mirrored);
    }
    // After Cancel even a pose already found is dropped, as the search did not cover the remaining
    // points.
    return isProcessDlgCancelled() ? std::nullopt : best;
}

} // namespace torvane::plazen
