// The entry points: reading and checking a tree, and what a failure leaves behind.
#include "reader.hpp"

#include "common/errors/errors.hpp"

namespace torvane::qpxpcb {
namespace {

DesignHandle symdefDesign = none;

std::string errorText(ErrorCode code)
{
    if (code == ReadError::tooLarge)
        return formatString(str::tooLarge, vos::maxEntities);
    constexpr ErrorRow rows[] = {{ReadError::badArchive, str::badArchive}, {ReadError::cancelled, str::cancelled}};
    return scanErrorTable(rows, code);
}

/// False, with the last error set, when the reader or the form engine gave up. A file that stopped the form engine at
/// its limit is not damaged, and is not called so.
bool attempt(Callback<void()> work)
{
    registerErrorHandler(module, errorText);
    try {
        const int abort = runTrapped(work);
        return abort == 0 || fail(abort == qem::Message::formTooFull ? ReadError::tooLarge : ReadError::badArchive);
    } catch (const Refusal& refusal) {
        restoreLastError(refusal.error);
        return false;
    }
}

void checkTree(VosEntity root, bool againstModel)
{
    if (!is(root, kw::TORVANEPCB))
        refuse({}, loadString(str::notBoardArchive));
    if (againstModel && !QEMformCheckSyntax(getQPXdataModel(), kw::TORVANEPCB, root))
        throw Refusal{};
}

Root readTree(const std::string& path)
{
    File file = openTextFile(path, FileMode::read);
    if (!file)
        throw Refusal{saveLastError()};
    Root root{QEMformRead(getQPXdataModel(), file)};
    checkTree(root, true);
    return root;
}

void buildWholeDesign(VosEntity root)
{
    Finally empty{[] { resetDesign(); }};
    Reader in{root};
    buildDesign(in, {&symdefDesign, 1}, [](VosEntity) { return true; });
    putDesignStatus({.modified = true, .changedSinceBackup = true});
    empty.dismiss();
}

void applyColours(VosEntity root)
{
    Reader in{root};
    matchNames(in);
    readDisplay(in);
}

} // namespace

bool transferQPXintoPCB(VosEntity root, bool check)
{
    return attempt([&] {
        checkTree(root, check);
        buildWholeDesign(root);
    });
}

bool readQPXintoPCB(const std::string& path)
{
    return attempt([&] { buildWholeDesign(readTree(path)); });
}

bool mergeQPXintoPCB(VosEntity root)
{
    return attempt([&] {
        checkTree(root, true);
        mergeArchive(root, symdefDesign);
    });
}

bool importQPX(const std::string& path)
{
    return attempt([&] { mergeArchive(readTree(path), symdefDesign); });
}

bool readQPXcolourFile(const std::string& path)
{
    return attempt([&] {
        const Root root = readTree(path);
        if (!has(root, kw::DISPLAY))
            refuse({}, loadString(str::noDisplay));
        // A trial on an empty design finds whatever is wrong before anything has been changed.
        if (const ScratchDesign trial{getDesignType()}; trial)
            applyColours(root);
        else
            throw Refusal{saveLastError()};
        applyColours(root);
    });
}

bool setSymdefDesignHandle(DesignHandle design)
{
    symdefDesign = design;
    return true;
}

} // namespace torvane::qpxpcb
