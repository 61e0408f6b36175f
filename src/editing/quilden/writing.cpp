// Repainting, routes that follow their nodes, and the names of nets and symbols.

#include "writing.hpp"

#include "automation/qunf/qunf.hpp"
#include "common/errors/errors.hpp"
#include "common/utility/utility.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendal/fendal.hpp"
#include "editing/fendry/fendry.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/mavrel/mavrel.hpp"

namespace torvane::quilden {
namespace {

// Carries edits from the property sheets into the database and keeps the display and the routes in
// step. A move runs inside withRoutesFollowing, which copies the routes at the nodes, lets the
// move happen and then has followNodes stretch each copy to the new positions. Results of database
// writes pass through stored, so a failure is reported where it occurs. NetFields checks and
// applies net names and classes, and hands finished renames to a RenameLog that the caller owns.
constexpr std::string_view refusedInNetNames = "*?|\"~&[](){}<>";

/// A teardrop reaches as far as the pad at its end.
DsRect padBounds(const NodeRef& node)
{
    if (isSymbolKind(node.kind))
        return getSymbolPinBounds(node.kind, node.owner, node.item);
    return node.kind == ItemClass::Via ? getViaBounds(node.item) : emptyRect;
}

bool followNodes(Connection route)
{
    const std::vector<RoutePoint> before = route.points;
    // The nodes may have moved by now, while the route still holds its old points, so each shift
    // leads from the old end to the node's new place. A start node taken from (0, 0) to (10, 0)
    // gives (10, 0). Both are worked out before either end is moved.
    const std::pair<Flags, Offset> shifts[] = {
        {fendry::MovingEnd::Start, getPositionOfNode(route.start) - positionOf(before.front())},
        {fendry::MovingEnd::End, getPositionOfNode(route.end) - positionOf(before.back())}};
    for (const auto& [end, shift] : shifts)
        if (route.routed && shift != Offset{}) {
            // The flag names the end to be shifted, and the ends go one at a time because their
            // shifts can differ.
            const ValueScope moving{route.workspaceFlags, end};
            fendry::moveConnection(route, shift);
        }
    return route.points == before || stored(putConItem(route));
}

bool isAcceptableNetName(const std::string& name, Handle ownNet)
{
    if (name.size() > NameLimit::net)
        return false;
    // Off a board only the length counts, so A*B passes there but is refused on a board.
    if (getDesignType() != DesignType::Pcb)
        return true;
    const Handle holder = findNetName(name);
    return !name.starts_with('$') && name.find_first_of(refusedInNetNames) == std::string::npos &&
           (holder == none || holder == ownNet);
}

} // namespace

bool stored(bool succeeded)
{
    if (!succeeded)
        reportLastError();
    return succeeded;
}

void repaint(const ItemRef& item)
{
    SegmentBuffer record;
    if (!getDsItem(item, record))
        return;
    // One rectangle for all, since lines join the attributes to their owner.
    DsRect area = united(getSegBuffBounds(record), getItemBounds(item.itemClass, item.handle));
    Text label;
    for (const ItemClass name : each(nextExtraAttrib, item.itemClass, item.handle))
        if (getExtraAttrib(item.itemClass, item.handle, name, label))
            addRectToRect(label.bounds, area);
    if (item.itemClass == ItemClass::Pin && getPinNumber(item.handle, label))
        addRectToRect(label.bounds, area);
    if (const auto* route = std::get_if<Connection>(&record); route && route->hasTeardrops)
        addRectToRect(united(padBounds(route->start), padBounds(route->end)), area);
    vistrel::setupPaintRect(area);
}

bool applyFixed(const Field<bool>& fixed, const ItemRef& item)
{
    return !fixed.changes(isDsItemFixed(item)) || stored(fixDsItem(item, *fixed.wanted));
}

bool withRoutesFollowing(const std::vector<NodeRef>& nodes, Callback<bool()> move)
{
    std::map<Handle, Connection> attached;
    for (const NodeRef& node : nodes)
        for (const Handle connection : each(nextItemConnection, node)) {
            // Copied before the move, since followNodes measures from the old points. The map
            // holds a route once, even if both its ends are among the nodes.
            getConItem(connection, attached[connection]);
            repaint(refTo(ItemClass::Connection, connection));
        }
    bool written = move();
    for (const auto& [handle, connection] : attached) {
        // followNodes stands first so that it runs for every route, even after the move or another
        // route has failed.
        written = followNodes(connection) && written;
        repaint(refTo(ItemClass::Connection, handle));
    }
    return written;
}

RenameLog::~RenameLog()
{
    if (open)
        stored(qunf::closeQunWorkFile());
}

void RenameLog::record(Callback<bool()> write)
{
    if (getDesignType() == DesignType::Pcb)
        open = stored((open || qunf::createQunWorkFile()) && write());
}

void RenameLog::component(std::string_view oldName, std::string_view newName)
{
    record([&] {
        return qunf::outputQunfHeader(qunf::ChangeKind::componentRenames) && qunf::qunRenameComp(oldName, newName);
    });
}

void RenameLog::net(std::string_view oldName, std::string_view newName)
{
    record([&] {
        return qunf::outputQunfHeader(qunf::ChangeKind::netRenames) && qunf::qunRenameSignal(oldName, newName);
    });
}

void NetFields::note(Handle itemNet)
{
    // An item without a net is noted as well, so that it counts as different from items that have
    // one.
    net.note(itemNet);
    name.note(itemNet == none ? "" : getNetName(itemNet));
    netClass.note(itemNet == none ? none : getNetNetClass(itemNet));
}

void NetFields::bindName(Form& form, bool several)
{
    form.text(id::name, name, [this](const std::string& typed) -> std::optional<std::string> {
        return typed == name.first || isAcceptableNetName(typed, *net.first) ? std::optional{typed}
                                                                             : refuse(str::badNetName);
    });
    // A shared name can be edited if there is a net to carry it, and differing names only if the
    // caller allows several.
    setReadOnly(form.dialog, id::name, name.same ? net.first == none : !several);
}

void NetFields::bindClass(Form& form)
{
    for (const Handle listed : each(nextNetClassItem))
        addRow(form.dialog, id::netClass, getNetClassItem(listed), listed);
    addRow(form.dialog, id::netClass, loadString(str::noNetClass), none);
    form.choice(id::netClass, netClass);
}

bool NetFields::apply(Handle itemNet, RenameLog& log, std::optional<NodeRef> subNetAt) const
{
    if (itemNet == none)
        return true;
    if (netClass.changes(getNetNetClass(itemNet)) && !stored(putNetNetClass(itemNet, *netClass.wanted)))
        return false;
    const std::string oldName = getNetName(itemNet);
    // An emptied name becomes an automatic one, once.
    if (!name.changes(oldName) || (name.wanted->empty() && !isNetNamed(itemNet)))
        return true;
    // The class above goes to the whole net even here. A node that is no longer on this net leaves
    // nothing to rename.
    if (subNetAt)
        return getNodeNet(*subNetAt) != itemNet || stored(putSubNetName(itemNet, *subNetAt, *name.wanted));
    if (!stored(putNetName(itemNet, *name.wanted)))
        return false;
    // The name is read back because an emptied one has become automatic, and the log needs the
    // name as stored.
    log.net(oldName, getNetName(itemNet));
    return true;
}

void bindSymbolName(Form& form, ControlId control, Field<std::string>& name, SymbolKind kind)
{
    limitText(form.dialog, control, NameLength::pcb);
    setReadOnly(form.dialog, control, !name.same);
    form.text(control, name, [&form, &name, control, kind](const std::string& typed) -> std::optional<std::string> {
        // The control gets the capitals first, because getDlgPcbName takes the name from there.
        setText(form.dialog, control, toUpper(typed));
        setEdited(form.dialog, control, true);
        std::string newName = *name.first;
        if (!getDlgPcbName(form.dialog, control, newName))
            return {};
        // Typing u1 over U1 gives back the old spelling, and so the symbol's own name is not
        // reported as taken.
        if (equalsIgnoringCase(newName, *name.first))
            return name.first;
        // A taken name is reported, and gives false.
        if (getDesignType() == DesignType::Pcb && fendal::pcbNameExists(kind, newName))
            return newName;
        return {};
    });
}

} // namespace torvane::quilden
