// Writing an interchange file, and changing the grids of one.
#include "ids.hpp"
#include "writer.hpp"

#include "common/oxu/oxu.hpp"

namespace torvane::qpxjxf {
namespace {

/// The file between `readJXF` and `writeJXF`.
std::optional<jxf::Document> reread;

} // namespace

StringId writeQPXtoJXF(VosEntity root, const std::string& path)
{
    initCurrentQPX(root);
    // The layers are those of the archive made current just above, so this check can't come
    // sooner.
    if (elecLayers().empty())
        return str::noLayers;
    const StringId code = runTrapped([&] {
        // Constructing the writer already collates the nets, so it has to happen after
        // `initCurrentQPX` and within the trap.
        Writer out;
        addRules(out.document);
        addViaPads(out);
        addNets(out);
        addLayout(out);
        jxf::writeJxfDocument(path, out.document);
    });
    return code == AbortCode::tokenTooLong ? str::nameTooLong : code;
}

StringId readJXF(const std::string& path)
{
    const StringId code = runTrapped([&] { jxf::readJxfDocument(path, reread.emplace()); });
    // A failed read may leave a partly filled document, which must not be written back.
    if (code != 0)
        reread.reset();
    return code;
}

void setJXFgrids(Length routerGrid, Length viaGrid)
{
    if (!reread)
        return;
    reread->parameters.routerGrid = routerGrid;
    reread->parameters.viaGrid = viaGrid;
}

StringId writeJXF(const std::string& path)
{
    // The document is given up before writing, so even after a failed write a second call gives
    // `badState` until `readJXF` succeeds again.
    const std::optional<jxf::Document> document = std::exchange(reread, {});
    return document ? runTrapped([&] { jxf::writeJxfDocument(path, *document); }) : AbortCode::badState;
}

} // namespace torvane::qpxjxf
