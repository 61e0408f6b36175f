// Shapes and texts, which layouts and library items have alike.
#include "conversion.hpp"

namespace torvane::keldqpx {

// Turns the shapes and texts of the store into forms of the archive. `shapeForm` chooses the form
// from the fill, the hatch code and whether the last point meets the first, then adds the strokes
// in order; forced closing overrides the fill and gives an outline. It needs at least one point.
// `addText` refers to its code and layer through `Conversion`, which marks both as used.
Root shapeForm(const ds::ShapeItem& shape, Closing closing, const std::string& hatchCode)
{
    const DsPoint start = shape.points.front().at;
    const bool closed = shape.points.back().at == start;
    const bool forced = closing == Closing::forced;
    const bool filled = shape.filled && !forced;
    Root form{filled && !hatchCode.empty() ? makeForm(kw::HATCHED, hatchCode, start)
                                           : makeForm(filled             ? kw::SOLID
                                                      : closed || forced ? kw::OUTLINE
                                                                         : kw::OPENSHAPE,
                                                      start)};
    for (std::size_t next = 1; next < shape.points.size(); ++next) {
        // The stroke is kept with the point it leaves, so the previous entry says how to reach
        // this one.
        const auto [from, stroke] = shape.points[next - 1];
        const DsPoint to = shape.points[next].at;
        switch (stroke) {
        // An arc takes two steps: from its start to the centre, which writes nothing, and from the
        // centre to its end, which writes both.
        case ds::Stroke::centre: break;
        case ds::Stroke::clockwiseArc: addForm(form, kw::CWARC, from, to); break;
        case ds::Stroke::anticlockwiseArc: addForm(form, kw::ACWARC, from, to); break;
        case ds::Stroke::clockwiseHalf: addForm(form, kw::CWSEMI, to); break;
        case ds::Stroke::anticlockwiseHalf: addForm(form, kw::ACWSEMI, to); break;
        default: put(form, word::ENDPOINT, to);
        }
    }
    if (forced && !closed)
        put(form, word::ENDPOINT, start);
    return form;
}

void addText(Conversion& work, VosEntity owner, const std::string& id, const ds::TextItem& text, int code, int layer)
{
    // A mirrored text starts at its other end.
    DsPoint start = text.position;
    if (text.mirrored)
        start = ds::placeInLayout({.position = start, .turns = text.turns},
                                  {ds::getTextCode(text.code).height * static_cast<int>(text.text.size()), 0});
    // `code` is the archive's number, which for symbols may lie in the upper half, while
    // `text.code` above is the store's.
    const VosEntity form =
        addForm(owner, kw::TEXT, id, text.text, work.code(textCodes, code), work.layer(layer), start);
    addFlag(form, kw::MIRROR, text.mirrored);
    addTurns(form, text.turns);
}

} // namespace torvane::keldqpx
