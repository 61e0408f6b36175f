// Symbol definitions, parts and placed symbols.
#include "reader.hpp"

#include "common/dyn/pcbqpx.hpp"

namespace torvane::qpxpcb {
namespace {

// Whatever is not one of the two named choices counts as drawn on both sides.
DrawRule drawRuleOf(VosEntity form)
{
    switch (getChoice(form, kw::SWAPRULE)) {
    case sym::NO_SWAP: return DrawRule::NoSwap;
    case sym::USE_SWAP_LAYER: return DrawRule::UseSwapLayer;
    default: return DrawRule::BothSides;
    }
}

/// The index of the pin that a form names, among so many.
int pinIndexOf(VosEntity form, std::ptrdiff_t pins)
{
    const int number = getInteger(form, word::PINNO);
    // The archive counts pins from 1 and the arrays from 0. With 8 pins, 1 gives 0 and 8 gives 7,
    // while 0 and 9 are refused. Callers index with the result directly, so this is their only
    // bounds check.
    if (number < 1 || number > pins)
        refuse(form, formatString(str::noSuchPin, number));
    return number - 1;
}

// The built-in labels are tried by name first; only another type is looked up among the archive's
// attribute names, where an undefined one is refused or, while skipping, leaves the item out.
ItemClass labelOf(const Reader& in, VosEntity location)
{
    const VosEntity type = get(location, word::ATTRTYPE);
    for (const auto& [nameId, name] : labelNames)
        if (is(type, name))
            return nameId;
    return resolve(in, in.attributeNames, type, get(type, word::ATNAMID));
}

// An origin is read as lettering and copied field by field. The lettering's `fixed` is not carried
// over.
Origin readOrigin(Reader& in, VosEntity location)
{
    const Text label = readLettering(in, location);
    auto origin = newRecord<Origin>(ItemClass::Origin);
    origin.nameId = labelOf(in, location);
    origin.position = label.position;
    origin.textCode = label.code;
    origin.layer = label.layer;
    origin.angle = label.angle;
    origin.mirrored = label.mirrored;
    return origin;
}

std::vector<Pin> readPins(Reader& in, VosEntity symdef)
{
    // The pads are counted first so that each can be stored under its own number, in whatever
    // order they come. Three pads numbered 1, 2 and 4 are refused at the 4.
    std::vector<Pin> pins(QEMformCountType(getQPXdataModel(), symdef, kw::PAD.id));
    for (const VosEntity pad : items(symdef, kw::PAD)) {
        Pin& pin = pins[pinIndexOf(pad, std::ssize(pins))];
        pin.position = pointOf(in, pad, Reach::item);
        pin.padCode = codeOf(in, pad, AssignmentKind::Pad);
        pin.side = meaningOf<PadSide>(padSideNames, get(pad, word::PADSIDE));
        pin.angle = getInteger(pad, kw::ORIENT);
        pin.exits = bitsOf(exitNames, get(pad, kw::EXITS));
    }
    return pins;
}

Handle readSymdef(Reader& in, VosEntity form)
{
    auto symdef = newRecord<Symdef>(ItemClass::Symdef);
    symdef.origin = pointOf(in, form, Reach::item);
    // The pins come before the copper, whose `ASSOCPIN` is checked against their number.
    symdef.pins = readPins(in, form);
    for (const VosEntity figure : items(form, kw::FIGURE))
        symdef.outlines.emplace_back(readShape(in, figure, ItemClass::SymbolOutline)).drawRule = drawRuleOf(figure);
    for (const VosEntity copper : items(form, kw::COMPCOPPER)) {
        Shape& detail = symdef.details.emplace_back(readShape(in, copper, ItemClass::SymbolCopper));
        detail.drawRule = drawRuleOf(copper);
        if (const VosEntity pin = get(copper, kw::ASSOCPIN))
            detail.pin = pinIndexOf(pin, std::ssize(symdef.pins));
    }
    for (const VosEntity lettering : items(form, kw::TEXT)) {
        Text& text = symdef.texts.emplace_back(readLettering(in, lettering));
        text.text = getText(lettering, word::TEXTSTR);
        text.drawRule = drawRuleOf(lettering);
    }
    // Each location is skipped on its own, so in a library's archive an undefined attribute name
    // costs one origin and not the definition.
    for (const VosEntity location : items(form, kw::TEXTLOC))
        skippingUndefined(in, [&] { symdef.origins.push_back(readOrigin(in, location)); });
    require(addSymdefItem(symdef, getText(form, word::PACKNAME), getText(form, word::ALTNAME)), form);
    // Attributes are attached by handle, so they wait until the definition has been added.
    readAttributes(in, form, ItemClass::Symdef, symdef.handle);
    return symdef.handle;
}

/// The definitions of another design, as an archive that is being read into the current one. That way their layers and
/// codes are matched by name like any others.
struct Loan {
    // `archive` must stay declared before `reader`, which is initialised from it.
    Root archive;
    Reader reader{archive};

    explicit Loan(DesignHandle lender) : archive(definitionsOf(lender))
    {
        // This must be set before the tables are read, since it makes them match those of the
        // current design. Layers and codes are all that is read here; definitions are read one by
        // one when a stub asks for them.
        reader.adding = true;
        readLayers(reader);
        readCodes(reader);
    }

    static VosEntity definitionsOf(DesignHandle lender)
    {
        // The lender is current only while its archive is made. The tables and definitions are
        // then read into the design that borrows.
        const DesignScope current{lender};
        VosEntity root;
        dynSetQPXoutputCategories(pcbqpx::Definitions::referenced, {.symdefs = true});
        if (!dynTransferPCBtoQPX(root))
            throw Refusal{};
        return root;
    }
};

Handle borrowSymdef(VosEntity stub, std::span<const DesignHandle> lenders, std::map<DesignHandle, Loan>& loans)
{
    const auto namesOf = [](VosEntity form) { return std::pair{get(form, word::PACKNAME), get(form, word::ALTNAME)}; };
    for (const DesignHandle lender : lenders) {
        if (lender == none)
            continue;
        // `try_emplace` builds a loan only for a lender not met before, so many stubs share one
        // export. Entries of a `std::map` do not move, so the reference stays valid.
        Loan& loan = loans.try_emplace(lender, lender).first->second;
        // Lenders are searched in the order given, and both names must match. The form is read
        // with the loan's own reader, because its identifiers have a meaning only in the lender's
        // archive.
        for (const VosEntity form : items(get(loan.archive, kw::LIBRARY)))
            if (namesOf(form) == namesOf(stub))
                return readSymdef(loan.reader, form);
    }
    refuse(stub, formatString(str::definitionMissing, getText(stub, word::PACKNAME)));
}

/// Nothing when it names no definition, and so cannot be placed.
std::optional<Symbol> readPlacement(const Reader& in, VosEntity form, SymbolKind kind)
{
    if (getText(form, word::PACKID) == noDefinition)
        return {};
    auto symbol = newRecord<Symbol>(kind);
    symbol.symdef = resolve(in, in.symdefs, form, get(form, word::PACKID));
    symbol.position = pointOf(in, form, Reach::item);
    symbol.angle = getInteger(form, kw::ORIENT);
    symbol.mirrored = has(form, kw::MIRROR);
    return symbol;
}

// Each setting is optional, and one that is not given leaves the pin as it is. The symbol must
// already be placed, since the database is asked for its number of pins.
void readPinException(Reader& in, VosEntity form, SymbolKind kind, Handle symbol)
{
    const int pin = pinIndexOf(form, getSymbolNumPins(kind, symbol));
    if (const VosEntity code = get(form, kw::PADCODEREF))
        require(putSymbolPinPadCode(kind, symbol, pin, codeOf(in, code, AssignmentKind::Pad)), form);
    if (const VosEntity side = get(form, kw::SIDE))
        putSymbolPinSide(kind, symbol, pin, meaningOf<PadSide>(padSideNames, get(side, word::PADSIDE)));
    if (has(form, kw::ORIENT))
        putSymbolPinOrient(kind, symbol, pin, getInteger(form, kw::ORIENT));
    if (const VosEntity exits = get(form, kw::EXITS))
        putSymbolPinExit(kind, symbol, pin, bitsOf(exitNames, exits));
}

} // namespace

void readLibrary(Reader& in, std::span<const DesignHandle> lenders)
{
    // The loans last for the whole library, so that later stubs can use them too.
    std::map<DesignHandle, Loan> loans;
    for (const VosEntity form : items(get(in.root, kw::LIBRARY)))
        in.symdefs.define(form, has(form, kw::STUB) ? borrowSymdef(form, lenders, loans) : readSymdef(in, form));
}

void readParts(Reader& in)
{
    for (const VosEntity form : items(get(in.root, kw::PARTS))) {
        const Handle part = added(addPartItem(getText(form, word::NAME)), form);
        in.parts.define(form, part);
        PinNames pins;
        for (const VosEntity pin : items(form, kw::PINNAME)) {
            // The limit keeps a number in the archive from making the list arbitrarily long. Names
            // for pins 1 and 4 alone give a list of four, whose second and third entries stay
            // empty.
            const std::size_t index = pinIndexOf(pin, maxPinNames);
            pins.names.resize(std::max(pins.names.size(), index + 1));
            pins.names[index] = getText(pin, word::NAME);
        }
        require(putPartPinnames(part, pins), form);
    }
}

void readComponent(Reader& in, VosEntity form)
{
    const SymbolKind kind = has(form, kw::TESTPOINT) ? ItemClass::TestPoint : ItemClass::Component;
    std::optional<Symbol> symbol = readPlacement(in, form, kind);
    // The identifier is defined even though nothing is placed. Later references then find a symbol
    // with the handle `none` instead of being refused as undefined.
    if (!symbol)
        return in.symbols.define(form, {kind, none});
    if (getText(form, word::PARTID) != noPart)
        symbol->part = resolve(in, in.parts, form, get(form, word::PARTID));
    for (const VosEntity location : items(form, kw::TEXTLOC))
        if (const ItemClass label = labelOf(in, location);
            label == ItemClass::SymbolName || label == ItemClass::PartName)
            (label == ItemClass::SymbolName ? symbol->name : symbol->partName) = readLettering(in, location);

    const std::string_view name = getText(form, word::NAME);
    // With a place for its name, the symbol takes the text along when it is added. Without one,
    // the name is set afterwards through the handle, and an empty name is not set at all.
    if (symbol->name)
        symbol->name->text = name;
    require(addSymbolItem(kind, *symbol), form);
    if (!symbol->name && !name.empty())
        require(putSymbolNameText(kind, symbol->handle, name), form);
    in.symbols.define(form, {kind, symbol->handle});
    for (const VosEntity exception : items(form, kw::PADEXCEPTION))
        readPinException(in, exception, kind, symbol->handle);
    readCommonItems(in, form, kind, symbol->handle);
}

void readDocSymbol(Reader& in, VosEntity form)
{
    std::optional<Symbol> symbol = readPlacement(in, form, ItemClass::DocSymbol);
    if (!symbol)
        return;
    const VosEntity scale = get(form, kw::SCALE);
    symbol->layer = layerOf(in, form);
    // Multiplier and divisor both default to 1, which leaves the size unchanged.
    symbol->scaleMul = getInteger(scale, word::MULTIPLR, 1);
    symbol->scaleDiv = getInteger(scale, word::DIVISOR, 1);
    require(addSymbolItem(ItemClass::DocSymbol, *symbol), form);
    readCommonItems(in, form, ItemClass::DocSymbol, symbol->handle);
}

} // namespace torvane::qpxpcb
