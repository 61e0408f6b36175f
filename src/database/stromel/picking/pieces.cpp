// Takes the items in a rectangle apart into the pieces that are shown and switched on for picking.
#include "database/stromel/picking/picking.hpp"

namespace torvane::inline stromel::store {
namespace {

// The order of the search. It decides which of two equally ranked hits wins at a point, since the
// first one offered is kept. Routes have no entry, as they are found among the connections.
constexpr ItemClass searchedClasses[] = {
    ItemClass::ErrorMarker,
    ItemClass::Via,
    ItemClass::Junction,
    ItemClass::Dangler,
    ItemClass::Pin,
    ItemClass::Origin,
    ItemClass::Connection,
    ItemClass::Component,
    ItemClass::TestPoint,
    ItemClass::SignalConnector,
    ItemClass::OffPageConnector,
    ItemClass::DocSymbol,
    ItemClass::Text,
    ItemClass::SymbolText,
    ItemClass::SymbolDetail,
    ItemClass::SymbolOutline,
    ItemClass::Bus,
    ItemClass::Block,
    ItemClass::Figure,
    ItemClass::Copper,
    ItemClass::Area,
    ItemClass::Board,
};

bool isPickable(const DisplayEntry& entry)
{
    return entry.visible && isDisColourPickable(entry.colour);
}

bool isLayerOpen(Layer layer)
{
    // The layer must be shown, and must also lie on the layer chosen for picking unless that is
    // All.
    return isDisLayerVisible(layer) && (pickSet().layer == PseudoLayer::All || liesOnLayer(layer, pickSet().layer));
}

/// For a piece that is free or within a symbol of some kind.
bool isPickableOn(SymbolKind kind, ItemClass itemClass, Layer layer)
{
    return isDisSymbolVisible(kind, itemClass) && isLayerOpen(layer) &&
           isPickable(getDisSymbolByLayer(kind, itemClass, layer));
}

bool isSchematic()
{
    return getDesignType() == DesignType::Schematic;
}

template <class Record>
bool isShown(const Record& record, SymbolKind kind)
{
    // Pins and vias have no single layer; one pad that can be picked on some layer is enough.
    if constexpr (std::is_same_v<Record, Pin> || std::is_same_v<Record, Via>) {
        bool shown = false;
        forEachPickablePad(record, kind, [&](const PadCode&) { shown = true; });
        return shown;
    } else {
        const ItemClass itemClass = record.itemClass;
        if constexpr (std::is_same_v<Record, Connection>)
            if (!record.routed)
                return isLayerOpen(record.layer) && isPickable(getDisConnectionByWidth(record.code));
        // Boards, origins and everything in a design that is not a PCB are judged on the All
        // pseudo layer instead of their own.
        const bool hasLayer = itemClass != ItemClass::Board && itemClass != ItemClass::Origin && isDesignClassPcb();
        const Layer layer = hasLayer ? record.layer : PseudoLayer::All;
        // Attributes have display entries of their own, so the kind of the symbol plays no part.
        if (getUdaSequenceNumber(itemClass) != none)
            return isDisCategoryVisible(itemClass) && isLayerOpen(layer) && isPickable(getDisUda(itemClass));
        return isPickableOn(kind, itemClass, layer);
    }
}

/// Offers one item and its parts.
struct ItemOffer {
    // Pieces handed to this point to records that are reused or go out of scope, so the receiver
    // may use them only during the call and must copy what it keeps.
    Callback<void(const PickablePiece&)> visit;
    ItemRef whole;
    // Initialised from whole, which must therefore be declared before it. It is empty when the
    // class is switched off, yet parts may still be offered.
    std::optional<PickMode> mode = pickModeOf(whole.itemClass);

    /// A part is picked for itself when its class allows; else it stands for its owner, if that can be picked.
    template <class Record>
    void part(const Record& record, ItemClass partClass, int index, bool apartAsSubItem = true,
              SymbolKind kind = ItemClass::None) const
    {
        const auto own = pickModeOf(partClass);
        // InSymbols lets a part be picked apart in every case. Any other mode also needs the
        // sub-item switch, a part that allows it, and an owner not in WholeOwner mode. A pin in
        // Item mode within a WholeOwner component thus stands for the component.
        const bool apart =
            own == PickMode::InSymbols || (own && mode != PickMode::WholeOwner && apartAsSubItem && pickSet().subItems);
        if ((!apart && !mode) || !isShown(record, kind))
            return;
        // A part whose own mode is WholeOwner also gives its owner, even when the class of the
        // owner is switched off.
        const bool forOwner = !apart || own == PickMode::WholeOwner;
        visit({forOwner ? whole : ItemRef{true, whole.itemClass, whole.handle, partClass, index}, &record, kind,
               forOwner});
    }

    void signal(const std::optional<Text>& name, int index) const
    {
        if (name)
            part(*name, ItemClass::TerminalSignal, index);
    }

    void attributes() const
    {
        Text attribute;
        // The class of an attribute serves as its index too. One Text is enough for the loop,
        // since each piece is used before the next is read.
        for (const ItemClass nameId : each(nextExtraAttrib, whole.itemClass, whole.handle))
            if (getExtraAttrib(whole.itemClass, whole.handle, nameId, attribute))
                part(attribute, nameId, static_cast<int>(nameId));
    }

    template <class Record>
    void itself(const Record& record, ItemClass shapeClass = ItemClass::None) const
    {
        ItemRef ref = whole;
        // The reference names the shape within its block or bus, unless only the whole may be
        // picked.
        if (mode != PickMode::WholeOwner)
            ref.sub1 = shapeClass;
        if (mode && isShown(record, ItemClass::None))
            visit({ref, &record});
    }

    void terminals(ItemClass terminalClass, auto next, auto get, auto getSignal) const
    {
        Junction terminal;
        for (const Handle handle : each(next, whole.handle)) {
            if (get(whole.handle, handle, terminal))
                part(terminal, terminalClass, handle);
            // The signal name is offered even if the terminal itself could not be read.
            signal(getSignal(whole.handle, handle), handle);
        }
    }

    void operator()(const Shape& shape) const
    {
        Text name;
        if (whole.itemClass == ItemClass::Block) {
            itself(shape, ItemClass::BlockShape);
            terminals(ItemClass::BlockTerminal, nextBlockTerminal, getBlockTerminal, getBlockTerminalSignal);
            if (getBlockName(whole.handle, name))
                part(name, ItemClass::BlockName, none);
        } else if (whole.itemClass == ItemClass::Bus) {
            itself(shape, ItemClass::BusShape);
            terminals(ItemClass::BusTerminal, nextBusTerminal, getBusTerminal, getBusTerminalSignal);
            for (const Handle handle : each(nextBusSignal, whole.handle))
                if (getBusSignal(whole.handle, handle, name))
                    part(name, ItemClass::BusSignal, handle);
        } else {
            itself(shape);
        }
    }

    void operator()(const Junction& junction) const
    {
        itself(junction);
        // Danglers and junctions share one record type, so the class selects where the signal
        // comes from.
        signal((whole.itemClass == ItemClass::Dangler ? getDanglerSignal : getJunctionSignal)(whole.handle), none);
    }

    void operator()(const Symbol& symbol) const
    {
        const SymbolKind kind = whole.itemClass;
        const auto parts = [&](const auto& records, ItemClass partClass, bool apartAsSubItem) {
            // The index advances for hidden parts too, so it stays the position of the record in
            // its list.
            for (int index = 0; const auto& record : records)
                part(record, partClass, index++, apartAsSubItem, kind);
        };
        const auto anyShown = [&](const auto& records) {
            return std::ranges::any_of(records, [&](const auto& record) { return isShown(record, kind); });
        };
        // The symbol itself is offered only while an outline, pin, detail or text of it is shown;
        // its name and part name do not count.
        if (mode &&
            (anyShown(symbol.outlines) || anyShown(symbol.pins) || anyShown(symbol.details) || anyShown(symbol.texts)))
            visit({whole, &symbol});
        parts(symbol.pins, ItemClass::Pin, true);
        // Outlines, details and texts stand for the symbol unless their class is in InSymbols
        // mode.
        parts(symbol.outlines, ItemClass::SymbolOutline, false);
        parts(symbol.details, ItemClass::SymbolDetail, false);
        parts(symbol.texts, ItemClass::SymbolText, false);
        if (symbol.name)
            part(*symbol.name, ItemClass::SymbolName, 0, true, kind);
        if (symbol.partName)
            part(*symbol.partName, ItemClass::PartName, 0, true, kind);
        Text label;
        // Pin numbers and pin signals are offered in schematics only. A pin without a number can
        // still offer its signal.
        for (int pin = 0; isSchematic() && pin < std::ssize(symbol.pins); ++pin) {
            if (getSymbolPinNumName(kind, whole.handle, pin, label))
                part(label, ItemClass::PinNumber, pin, true, kind);
            signal(getSymbolPinSignal(kind, whole.handle, pin), pin);
        }
    }

    template <class Record>
    void operator()(const Record& record) const
    {
        // Records of the remaining types are offered as they are. A type that PieceRecord cannot
        // hold is passed over silently, so a new type must be added there to be picked.
        if constexpr (std::is_constructible_v<PieceRecord, const Record*>)
            itself(record);
    }
};

} // namespace

void forEachPickablePad(const Pin& pin, SymbolKind kind, Callback<void(const PadCode&)> visit)
{
    // When no layer qualifies nothing is visited, which is how isShown finds that a pin is hidden.
    for (const Layer layer : getLayersForPin(pin.side))
        if (isPickableOn(kind, ItemClass::Pin, layer))
            visit(getAssPad(pin.padCode, layer));
}

void forEachPickablePad(const Via& via, SymbolKind kind, Callback<void(const PadCode&)> visit)
{
    for (const Layer layer : getLayersForVia(via.layerPair))
        if (isPickableOn(kind, ItemClass::Via, layer))
            visit(getAssVia(via.viaCode, layer));
}

void forEachPickablePiece(const DsRect& rect, Callback<void(const PickablePiece&)> visit)
{
    if (getDesignType() == DesignType::NoDesign)
        return;
    std::vector<Handle> found;
    // Refilled for each item, while head and the pieces still point into it.
    SegmentBuffer record;
    for (const ItemClass searched : searchedClasses) {
        findItemsInRect(searched, rect, found);
        for (const Handle item : found) {
            // Routed connections count as Route from here on, so display and pick mode follow that
            // class.
            const ItemClass itemClass =
                searched == ItemClass::Connection && isConRouted(item) ? ItemClass::Route : searched;
            // Items of a hidden category, and those that cannot be read, are skipped with all
            // their parts.
            if (!isDisCategoryVisible(itemClass) || !getDsItem(refTo(itemClass, item), record))
                continue;
            const ItemRecord& head = headOf(record);
            // In a schematic a hidden layer hides the whole item, before any part is looked at.
            if (isSchematic() && !isDisLayerVisible(head.layer))
                continue;
            const ItemOffer offer{visit, refTo(itemClass, item)};
            std::visit(offer, record);
            // Attributes come last, after the item and its other parts.
            if (head.hasAttributes)
                offer.attributes();
        }
    }
}

} // namespace torvane::inline stromel::store
