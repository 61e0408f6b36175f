// Adding an archive to a design that is not empty. It is built as a design of its own, which is then transferred.
// Connections to components that the archive has only as stubs cannot go that way, and are added afterwards.
#include "reader.hpp"

#include "common/dyn/transfer.hpp"

namespace torvane::qpxpcb {
namespace {

bool isStubComponent(VosEntity form)
{
    return is(form, kw::COMP) && has(form, kw::STUB);
}

bool isWiring(VosEntity form)
{
    return is(form, kw::NET) || (is(form, kw::COPPER) && has(form, kw::NETREF));
}

Handle newestComponent()
{
    Handle newest = none;
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
        for (const Handle symbol : each(nextSymbolItem, kind))
            newest = std::max(newest, symbol);
    return newest;
}

/// A stub is found by its name. A component that was just transferred may have been renamed, but has not moved.
PlacedSymbol findComponent(const Reader& in, VosEntity form, Handle newestBefore)
{
    const SymbolKind kind = has(form, kw::TESTPOINT) ? ItemClass::TestPoint : ItemClass::Component;
    const std::string_view name = getText(form, word::NAME);
    if (has(form, kw::STUB)) {
        const Handle symbol = findSymbolItem(kind, none, name);
        if (symbol == none)
            refuse(form, formatString(str::componentMissing, name));
        return {kind, symbol};
    }
    Handle symbol = findSymbolItem(kind, newestBefore, name);
    const DsPoint position = pointOf(in, form, Reach::item);
    if (symbol == none) {
        do
            symbol = nextSymbolItem(kind, std::max(symbol, newestBefore));
        while (symbol != none && getItemOrigin(refTo(kind, symbol)) != position);
    }
    return {kind, symbol};
}

void addWiring(VosEntity root, Handle newestBefore)
{
    Reader in{root};
    in.adding = true;
    readLayers(in);
    readCodes(in);
    const VosEntity layout = get(root, kw::LAYOUT);
    for (const VosEntity form : items(layout, kw::COMP))
        in.symbols.define(form, findComponent(in, form, newestBefore));
    for (const VosEntity form : items(layout, kw::COPPER))
        if (isWiring(form))
            readCopper(in, form);
    for (const VosEntity form : items(layout, kw::NET))
        readNet(in, form);
}

void transferArchive(VosEntity root, DesignHandle lender, LayoutFilter wanted)
{
    const ScratchDesign scratch{getDesignType()};
    if (!scratch)
        throw Refusal{saveLastError()};
    Reader in{root};
    const DesignHandle lenders[] = {scratch.earlier, lender};
    buildDesign(in, lenders, wanted);
    const DesignScope receiver{scratch.earlier};
    if (!dynTransferDesign(scratch.handle, true, scratch.earlier, false))
        throw Refusal{saveLastError()};
}

} // namespace

void mergeArchive(VosEntity root, DesignHandle lender)
{
    const Items layout = items(get(root, kw::LAYOUT));
    if (std::ranges::none_of(layout, isStubComponent))
        return transferArchive(root, lender, [](VosEntity) { return true; });

    const TempFile before;
    if (!writeDesign(before.path))
        throw Refusal{saveLastError()};
    Finally undo{[&, status = getDesignStatus()] {
        readDesign(before.path);
        putDesignStatus(status);
    }};
    const Handle newestBefore = newestComponent();
    transferArchive(root, lender, [](VosEntity form) { return !isStubComponent(form) && !isWiring(form); });
    addWiring(root, newestBefore);
    undo.dismiss();
}

} // namespace torvane::qpxpcb
