// Any item by its kind of record, and symbols part by part.

#include "easel.hpp"

namespace torvane::vistrel {
namespace {

// Shared by placed symbols and symbol definitions. The pieces are drawn in a fixed order, outlines
// first and texts last, so in copy mode later ones cover earlier ones.
bool drawContent(Easel& easel, const SymbolContent& content, SymbolKind kind, Flags parts)
{
    bool drawn = false;
    const auto drawAll = [&](Flags part, const auto& pieces) {
        if (hasFlag(parts, part))
            for (const auto& piece : pieces)
                drawn |= draw(easel, piece, kind);
    };
    drawAll(SymbolPart::Outlines, content.outlines);
    drawAll(SymbolPart::Details, content.details);
    drawAll(SymbolPart::Pins, content.pins);
    drawAll(SymbolPart::Texts, content.texts);
    return drawn;
}

// The origin is built as a temporary record from the symbol's own values, so that it passes
// through the same drawer as a stored one.
bool drawOriginOf(Easel& easel, const Symbol& symbol)
{
    auto origin = newRecord<Origin>(ItemClass::Origin);
    origin.position = symbol.position;
    origin.layer = isDesignClassPcb() ? PseudoLayer::All : symbol.layer;
    // The symbol's flag alone does not select its origin: the selection must also hold the symbol
    // itself. The lookup is made only when the flag is set.
    origin.selected = symbol.selected && isItemSelected(refTo(symbol.itemClass, symbol.handle));
    return draw(easel, origin, symbol.itemClass);
}

bool drawSymbol(Easel& easel, const Symbol& symbol, Flags parts)
{
    const SymbolKind kind = symbol.itemClass;
    bool drawn = drawContent(easel, symbol, kind, parts);
    if (hasFlag(parts, SymbolPart::Name) && symbol.name)
        drawn |= draw(easel, *symbol.name, kind);
    if (hasFlag(parts, SymbolPart::PartName) && symbol.partName)
        drawn |= draw(easel, *symbol.partName, kind);
    if (hasFlag(parts, SymbolPart::Origin))
        drawn |= drawOriginOf(easel, symbol);
    return drawn;
}

template <class Record>
bool drawRecord(Easel& easel, const Record& record, Flags parts)
{
    // This comes before any look at the selection. A pin both marked and selected is left out in a
    // mode with Selected but not Marked, although `admits`, which tests selection first, would let
    // it pass.
    if (record.marked && !easel.has(DrawMode::Marked))
        return false;
    // The branches are tried in order. A record with a two-argument `draw`, such as a via, takes
    // that one; the others are drawn with their owner's class as the kind. Adding a two-argument
    // overload for a record therefore changes its branch.
    if constexpr (std::is_same_v<Record, Symbol>)
        return drawSymbol(easel, record, parts);
    else if constexpr (std::is_same_v<Record, Symdef>)
        return drawContent(easel, record, ItemClass::Component, parts);
    else if constexpr (requires { draw(easel, record); })
        return draw(easel, record);
    else
        return draw(easel, record, record.ownerClass);
}

// A plain function is preferred to a template that matches equally well. Pin names have no drawer,
// so this keeps the template from being instantiated for them.
bool drawRecord(Easel&, const PinNames&, Flags)
{
    return false;
}

} // namespace

bool drawItem(Easel& easel, DrawnItem item, Flags parts)
{
    // The record pointer is dereferenced at once, so it must not be null.
    return std::visit([&](const auto* record) { return drawRecord(easel, *record, parts); }, item.record);
}

} // namespace torvane::vistrel
