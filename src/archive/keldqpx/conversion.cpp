// The ids of the archive, and the marks of what is used.
#include "conversion.hpp"

#include "common/errors/errors.hpp"

namespace torvane::keldqpx {

// Makes the ids by which forms of the archive refer to each other, and records which codes and
// layers are referred to. `Conversion::code` and `layer` enter the id they return in `used`, and
// `buildCodes` later drops codes missing there. A reference therefore has to get its id from them,
// not from `Family::id` or `layerId`, which mark nothing.
std::string numbered(std::string_view prefix, int number)
{
    return std::string{prefix} + std::to_string(number);
}

std::string layerId(int number)
{
    return numbered("LAY", number);
}

std::string componentId(int index)
{
    return numbered("CM", index);
}

std::string libraryName(int number)
{
    return numbered("L", number);
}

std::string partId(int offset)
{
    return numbered("PT", offset);
}

std::pair<ds::CodeKind, int> Family::sourceOf(int number) const
{
    if (!isOfSymbols(number))
        return {source, number};
    // Line code 10 takes its values from outline code 2, and text code 10 from text code 2.
    return {source == ds::CodeKind::line ? ds::CodeKind::outline : source, number - ds::itemCodes};
}

bool Family::isDefined(int number) const
{
    return std::apply(ds::isAssignmentSet, sourceOf(number));
}

std::string Family::id(int number) const
{
    return numbered(prefix, number);
}

std::string Family::nameOf(int number) const
{
    return tsprintfNT(isOfSymbols(number) ? symbolName : name, sourceOf(number).second);
}

VosEntity Conversion::findCode(const Family& family, int number) const
{
    return findNamed(codes(), family.form, family.id(number));
}

std::string Conversion::code(const Family& family, int number)
{
    ds::require(number < family.count);
    // `insert` gives the entry's position even when the id was there already, so repeated
    // references are fine.
    return *used.insert(family.id(number)).first;
}

std::string Conversion::layer(int number)
{
    ds::require(number < LayerNumber::firstOfMap);
    return *used.insert(layerId(number)).first;
}

void Conversion::makeStub(VosEntity form) const
{
    addForm(form, kw::STUB);
    // The header and its FORMAT have to be in the tree before the first stub.
    addForm(get(get(root, kw::HEADER), kw::FORMAT), kw::PARTIAL);
}

void addFlag(VosEntity form, Keyword flag, bool wanted)
{
    if (wanted)
        addForm(form, flag);
}

void addTurns(VosEntity form, int turns)
{
    constexpr int quarterTurn = 900;
    // The mask keeps 0 to 3 turns: 5 becomes 1 and is written as 900, while 4 becomes 0 and adds
    // no form.
    if (const int withinCircle = turns & 3; withinCircle != 0)
        addForm(form, kw::ORIENT, withinCircle * quarterTurn);
}

bool writeAndClose(const QemDataModel& model, VosEntity root, File file)
{
    bool written = false;
    if (root && runTrapped([&] { written = QEMformWrite(model, root, file); }) != 0)
        return false;
    // Without a root nothing is written, but the file is still closed and the result is false. A
    // failed close also gives false, even after a good write.
    if (closeFile(file))
        return written;
    reportLastError();
    return false;
}

} // namespace torvane::keldqpx
