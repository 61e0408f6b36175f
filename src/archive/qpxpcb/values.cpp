// References, lengths and points, and saying what is wrong with them.
#include "reader.hpp"

#include "common/errors/errors.hpp"

namespace torvane::qpxpcb {
namespace {

/// Kept out of `scaled`, which every coordinate and length of an archive passes through, so that it stays small enough
/// to inline.
[[noreturn, gnu::cold, gnu::noinline]] void refuseOutOfRange(VosEntity form)
{
    refuse(form, loadString(str::outOfRange));
}

template <Reach reach>
Length scaled(const Reader& in, VosEntity form, std::int64_t value)
{
    // The product is formed in 64 bits and checked before it is narrowed: 2,000,000,000 at a unit
    // of 10 is 20,000,000,000, which 32 bits cannot hold.
    const std::int64_t length = value * in.unit;
    if (!isHeldByDesign(length, reach))
        refuseOutOfRange(form);
    return static_cast<Length>(length);
}

// The word under which a form names its code of this kind. A kind without a case of its own is
// looked up under `LYRPRID`.
Word referenceTo(AssignmentKind kind)
{
    switch (kind) {
    case AssignmentKind::Pad: return word::PADCODID;
    case AssignmentKind::Via: return word::VIACODID;
    case AssignmentKind::Route: return word::ROUCODID;
    case AssignmentKind::Copper: return word::COPCODID;
    case AssignmentKind::LineWidth: return word::LINCODID;
    case AssignmentKind::Text: return word::TXTCODID;
    case AssignmentKind::Crosshatch: return word::HCHCODID;
    default: return word::LYRPRID;
    }
}

} // namespace

// `root` must stay the first member, because the initialiser of `category` reads it.
Reader::Reader(VosEntity archive) : root(archive), unit(getQPXunit(get(archive, kw::HEADER))) {}

void refuse(VosEntity form, const std::string& reason)
{
    // The reason goes to the message output here, as the exception carries only the general error.
    OXUoutputMessage(str::faultAt, Severity::error, reason, form ? QEMdmFormGetAddress(getQPXdataModel(), form) : "");
    throw Refusal{};
}

void require(bool accepted, VosEntity form)
{
    // The reason is the database's last error, so no other call that could set it may come between
    // the failure and this.
    if (!accepted)
        refuse(form, getLastErrorString());
}

Handle added(Handle handle, VosEntity form)
{
    require(handle != none, form);
    return handle;
}

void refuseUndefined(const Reader& in, VosEntity form, VosEntity id)
{
    if (in.skipping)
        throw Undefined{};
    refuse(form, formatString(str::undefined, QEMidentifierGetTxtPtr(id)));
}

void skippingUndefined(Reader& in, Callback<void()> work)
{
    // The flag is set only for a library's archive, and its old value returns however the work
    // ends. Only `Undefined` is caught: a `Refusal` still ends the reading. What the work did
    // before it stopped is not undone.
    const ValueScope skipping{in.skipping, in.category == Category::library};
    try {
        work();
    } catch (const Undefined&) {
    }
}

Layer layerOf(const Reader& in, VosEntity form, Word item)
{
    return resolve(in, in.layers, form, get(form, item));
}

Code codeOf(Reader& in, VosEntity form, AssignmentKind kind)
{
    const VosEntity id = get(form, referenceTo(kind));
    // `noCode` is considered only when the identifier has no definition, and gives `none`.
    // Indexing `codes` creates the table of a kind not met before, which is why the reader is not
    // const here.
    if (const Code* code = in.codes[kind].find(id))
        return *code;
    if (QEMidentifierGetTxtPtr(id) != noCode)
        refuseUndefined(in, form, id);
    return none;
}

Length lengthOf(const Reader& in, VosEntity form, Term item, Reach reach)
{
    const std::int32_t value = getInteger(form, item);
    return reach == Reach::item ? scaled<Reach::item>(in, form, value) : scaled<Reach::design>(in, form, value);
}

DsPoint scaled(const Reader& in, VosEntity form, DsPoint point, Reach reach)
{
    // The reach is told once for both coordinates, so that each is held to bounds that the compiler knows.
    if (reach == Reach::item)
        return {scaled<Reach::item>(in, form, point.x), scaled<Reach::item>(in, form, point.y)};
    return {scaled<Reach::design>(in, form, point.x), scaled<Reach::design>(in, form, point.y)};
}

DsPoint pointOf(const Reader& in, VosEntity form, Reach reach, Term item)
{
    return scaled(in, form, getPoint(form, item), reach);
}

Flags bitsOf(std::span<const qem::Symbol> names, VosEntity list)
{
    Flags bits = 0;
    // Each name's meaning is a bit number: names meaning 0 and 2 give 1 | 4 = 5. An empty list
    // gives 0, and a repeated name changes nothing.
    for (const VosEntity name : items(list))
        bits |= 1u << meaningOf<int>(names, name);
    return bits;
}

} // namespace torvane::qpxpcb
