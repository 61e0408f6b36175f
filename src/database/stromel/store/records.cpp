// The families of classes, and the empty record of each.

#include "database/stromel/records.hpp"
#include "database/stromel/layers.hpp"

namespace torvane::inline stromel {

ClassFamily classOfArray(ItemClass itemClass)
{
    using enum ItemClass;
    switch (itemClass) {
    case Component:
    case SignalConnector:
    case TestPoint:
    case DocSymbol:
    case OffPageConnector:
    // A definition counts as a symbol here although its record type is another, which
    // allocSegmentBuffer has to allow for.
    case Symdef: return ClassFamily::Symbol;
    case BlockName:
    case SymbolName:
    case SymbolText:
    case Text:
    case BusSignal:
    case Attribute:
    case SignalName:
    case TerminalSignal:
    case PartName:
    case PinNumber:
    case OriginPoint: return ClassFamily::Text;
    case Area:
    case AreaShape:
    case Copper:
    case CopperShape:
    case Block:
    case BlockShape:
    case Bus:
    case BusShape:
    case Board:
    case Figure:
    case SymbolOutline:
    case SymbolDetail:
    case SymbolCopper:
    case Teardrop: return ClassFamily::Shape;
    case Dangler:
    case Junction: return ClassFamily::Junction;
    case BlockTerminal:
    case CopperTerminal:
    case BusTerminal: return ClassFamily::Terminal;
    case Connection:
    case Route: return ClassFamily::Connection;
    case Origin: return ClassFamily::Origin;
    case Via: return ClassFamily::Via;
    case ErrorMarker: return ClassFamily::ErrorMarker;
    case Pin: return ClassFamily::Pin;
    // An id that is not listed but has a UDA sequence number names an attribute, and attributes
    // are held as texts. Anything else has no family.
    default: return getUdaSequenceNumber(itemClass) == none ? ClassFamily::None : ClassFamily::Text;
    }
}

// Makes an empty record of the type that the family uses, with one class standing for the whole
// family. The overload below puts in the exact class.
SegmentBuffer allocSegmentBuffer(ClassFamily family)
{
    switch (family) {
    case ClassFamily::Symbol: return newRecord<Symbol>(ItemClass::Component);
    case ClassFamily::Text:
    case ClassFamily::OtherText: return newRecord<Text>(ItemClass::Text);
    case ClassFamily::Origin: return newRecord<Origin>(ItemClass::Origin);
    case ClassFamily::Junction: return newRecord<Junction>(ItemClass::Junction);
    // Terminals have no record type of their own; they share that of junctions.
    case ClassFamily::Terminal: return newRecord<Junction>(ItemClass::BlockTerminal);
    case ClassFamily::Connection:
    case ClassFamily::Route: return newRecord<Connection>(ItemClass::Connection);
    case ClassFamily::Via: return newRecord<Via>(ItemClass::Via);
    case ClassFamily::ErrorMarker: return newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    case ClassFamily::Pin: return newRecord<Pin>(ItemClass::Pin);
    // The families not listed, None among them, give an empty shape and no error.
    default: return newRecord<Shape>(ItemClass::Figure);
    }
}

SegmentBuffer allocSegmentBuffer(ItemClass itemClass)
{
    // PinNames has no head, so it has to leave before the class is written below.
    if (itemClass == ItemClass::PinNames)
        return PinNames{};
    // Symdef is tested first, since its family would give the record of a placed symbol.
    SegmentBuffer record = itemClass == ItemClass::Symdef ? Symdef{} : allocSegmentBuffer(classOfArray(itemClass));
    // Replaces the class that stood for the family: Copper, for example, arrives as a Shape of
    // class Figure and leaves as one of class Copper.
    headOf(record).itemClass = itemClass;
    return record;
}

Text allocExtraAttribSegmentBuffer()
{
    return newRecord<Text>(ItemClass::Attribute);
}

ItemRecord& headOf(SegmentBuffer& record)
{
    // Removes only the const that as_const has just added; the record came in writable.
    return const_cast<ItemRecord&>(headOf(std::as_const(record)));
}

const ItemRecord& headOf(const SegmentBuffer& record)
{
    return std::visit(
        []<class Record>(const Record& held) -> const ItemRecord& {
            if constexpr (std::is_same_v<Record, PinNames>) {
                // PinNames holds no ItemRecord, so a shared blank stands in. It is reset on each
                // call, so nothing written to it lasts, and two results refer to the same object.
                static ItemRecord blank;
                return blank = {.itemClass = ItemClass::PinNames};
            } else {
                return held;
            }
        },
        record);
}

} // namespace torvane::inline stromel
