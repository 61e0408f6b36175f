// Rewrites the layers, codes and attribute names inside a record.
#include "job.hpp"

namespace torvane::transfer {
namespace {

using Kind = AssignmentKind;

void translate(const Job& job, Kind kind, Code& code)
{
    code = translateHandle(job.tables, kind, code);
}

void translateLayerOf(const Job& job, ItemRecord& record)
{
    record.layer = translateLayer(job.tables, record.layer);
}

/// The target's copper code for a line of this width code, which is added if there is none.
Code copperCodeLike(Code lineWidth)
{
    const CopperCode value{getAssLwid(lineWidth)};
    for (const Code code : each(nextAssCode, Kind::Copper))
        if (getAssCop(code) == value)
            return code;
    return addAssCop(getAssName(Kind::LineWidth, lineWidth), value);
}

/// A detail has a copper code in a design of the board class and a line width elsewhere, and must keep its width when
/// it crosses between the two.
void translateDetailCode(const Job& job, Shape& detail)
{
    translate(job, job.sourceIsPcbClass ? Kind::Copper : Kind::LineWidth, detail.code);
    if (job.sourceIsPcbClass && !job.targetIsPcbClass)
        detail.itemClass = ItemClass::SymbolCopper;
    else if (!job.sourceIsPcbClass && job.targetIsPcbClass)
        detail.code = copperCodeLike(detail.code);
}

} // namespace

void translateRecord(const Job& job, Shape& shape)
{
    translateLayerOf(job, shape);
    translate(job, Kind::Crosshatch, shape.crosshatch);
    if (shape.itemClass == ItemClass::SymbolDetail)
        translateDetailCode(job, shape);
    else
        translate(job, getShapeCodeKind(shape.itemClass), shape.code);
}

void translateRecord(const Job& job, Text& text)
{
    translateLayerOf(job, text);
    translate(job, Kind::Text, text.code);
}

void translateRecord(const Job& job, Pin& pin)
{
    translate(job, Kind::Pad, pin.padCode);
}

void translateRecord(const Job& job, Origin& origin)
{
    translateLayerOf(job, origin);
    translate(job, Kind::Text, origin.textCode);
    origin.nameId = translateName(job.tables, origin.nameId);
}

void translateRecord(const Job& job, Junction& junction)
{
    translateLayerOf(job, junction);
    translate(job, Kind::Pad, junction.padCode);
}

void translateRecord(const Job& job, Via& via)
{
    translate(job, Kind::Via, via.viaCode);
    translate(job, Kind::LayerPair, via.layerPair);
}

} // namespace torvane::transfer
