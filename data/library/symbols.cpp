// Makes symbol definitions from their source. packages.txt explains the statements.
#include "source.hpp"

namespace torvane::starter {
namespace {

/// Where a symbol lies when it is loaded for editing: in the middle of a new design's view.
constexpr DsPoint symbolOrigin{5000_thou, 4000_thou};

// Pairs a definition that is still growing with the two names it will be added under. Drafts are
// kept until the whole source has been read, so the statements after a symbol's start can go on
// adding pins, outlines and texts to it.
struct Draft {
    std::string reference;
    std::string alternate;
    Symdef symdef = newRecord<Symdef>(ItemClass::Symdef);
};

void addPadCode(Values& values)
{
    static const std::map<std::string, PadShape> shapes{{"round", PadShape::Round},
                                                        {"square", PadShape::Square},
                                                        {"rectangle", PadShape::Rectangle},
                                                        {"finger", PadShape::Finger}};
    // The values are taken in the order name, shape, width, length, drill, and every read moves
    // on, so these statements cannot be reordered.
    const std::string name = values.word();
    PadCode pad;
    // A shape missing from the table makes `at` throw, which keeps a misspelt word from becoming a
    // default shape.
    pad.shape = shapes.at(values.word());
    pad.width = values.length();
    // The source gives the overall length, while the pad stores what extends beyond its width on
    // either side: width 60 and length 100 give 20 and 20.
    pad.firstLength = pad.secondLength = (values.length() - pad.width) / 2;
    pad.drill = values.length();
    addStandardPad(name, pad);
}

void addOrigin(Symdef& symdef, ItemClass nameId, DsPoint position)
{
    Origin& origin = symdef.origins.emplace_back(newRecord<Origin>(ItemClass::Origin));
    origin.nameId = nameId;
    origin.position = position;
    origin.textCode = code(AssignmentKind::Text, isDesignClassPcb() ? "Small" : "Normal");
    // Only the component's name belongs on the silk screen.
    origin.layer = getDefaultLayer(nameId == ItemClass::SymbolName ? ItemClass::Origin : ItemClass::Figure);
}

void addPins(Symdef& symdef, Values& values, PadSide surface)
{
    auto pin = newRecord<Pin>(ItemClass::Pin);
    pin.padCode = code(AssignmentKind::Pad, values.word());
    // The statement's surface applies to undrilled pads of a PCB design; drilled pads, and pins of
    // other designs, go through.
    pin.side = isDesignClassPcb() && !isAssPadDrilled(pin.padCode) ? surface : PadSide::Through;
    pin.position = values.point();
    // Count, step and angle are optional but positional, so an angle can follow only a count and a
    // step.
    const int count = values.more() ? values.number() : 1;
    const Offset step = values.more() ? toOffset(values.word()) : Offset{};
    pin.angle = values.more() ? values.angle() : 0;
    for (int i = 0; i < count; ++i, pin.position = pin.position + step) {
        // Numbering continues from the pins already there: after eight pins, the next gets index 8
        // and number 9.
        pin.index = static_cast<int>(symdef.pins.size());
        pin.number = pin.index + 1;
        symdef.pins.push_back(pin);
    }
}

std::vector<SbPoint> box(Values& values)
{
    const DsPoint a = values.point();
    const DsPoint b = values.point();
    // Each point's kind describes the side that leaves it, and the first corner is repeated to
    // close the box. Corners (0,0) and (10,5) give (0,0), (10,0), (10,5), (0,5), (0,0).
    return {pointAt<SbPoint>(a, PointKind::Horizontal), pointAt<SbPoint>({b.x, a.y}, PointKind::Vertical),
            pointAt<SbPoint>(b, PointKind::Horizontal), pointAt<SbPoint>({a.x, b.y}, PointKind::Vertical),
            pointAt<SbPoint>(a, PointKind::End)};
}

std::vector<SbPoint> circle(Values& values)
{
    const DsPoint centre = values.point();
    const DsPoint rim = centre + Offset{values.length(), 0};
    // The arc starts and ends at the same rim point, which makes a full turn; the centre stands
    // between them.
    return {pointAt<SbPoint>(rim, PointKind::ArcAcw), pointAt<SbPoint>(centre, PointKind::ArcCentre),
            pointAt<SbPoint>(rim, PointKind::End)};
}

} // namespace

void addSymbols(const std::string& path)
{
    std::vector<Draft> drafts;
    // Looks up the last draft at each use, because adding a draft can move the others. Before the
    // first symbol the index wraps round and `at` throws.
    const auto symdef = [&]() -> Symdef& { return drafts.at(drafts.size() - 1).symdef; };
    const auto draw = [&](std::vector<SbPoint> points, Fill fill = Fill::Clear) {
        symdef().outlines.push_back(makeShape(ItemClass::SymbolOutline, std::move(points), fill));
    };
    const auto start = [&](Values& values) {
        // Braces evaluate from left to right, so the reference is read before the optional
        // alternate.
        drafts.push_back({values.word(), values.more() ? values.word() : ""});
        symdef().origin = symbolOrigin;
    };
    const auto addLabels = [&](Values& values) {
        addOrigin(symdef(), ItemClass::SymbolName, values.point());
        addOrigin(symdef(), ItemClass::PartName, values.point());
    };
    readSource(path, symbolOrigin,
               {{"pad", addPadCode},
                {"symbol", start},
                {"labels", addLabels},
                {"pins", [&](Values& values) { addPins(symdef(), values, PadSide::Top); }},
                {"underpins", [&](Values& values) { addPins(symdef(), values, PadSide::Bottom); }},
                {"line", [&](Values& values) { draw(values.outline()); }},
                {"solid", [&](Values& values) { draw(values.outline(), Fill::Solid); }},
                {"box", [&](Values& values) { draw(box(values)); }},
                {"circle", [&](Values& values) { draw(circle(values)); }},
                {"text", [&](Values& values) { symdef().texts.push_back(makeText(ItemClass::SymbolText, values)); }}});
    for (Draft& draft : drafts)
        require(addSymdefItem(draft.symdef, draft.reference, draft.alternate), draft.reference);
}

} // namespace torvane::starter
