// The routing cycle without its dialogs.
#include "routing.hpp"

#include "archive/pcbqpx/pcbqpx.hpp"
#include "archive/qpx/qpx.hpp"
#include "archive/qpxpcb/qpxpcb.hpp"
#include "common/oxu/oxu.hpp"
#include "router/jxf/jxf.hpp"
#include "router/jxfqpx/jxfqpx.hpp"
#include "router/nollet/nollet.hpp"
#include "router/qpxjxf/qpxjxf.hpp"

namespace torvane::test {
namespace {

// Carries the current design through the router by way of files. The design becomes an archive,
// prepareRun writes it as "in.jxf" with a command file beside it, and runRouter runs the batch,
// adds "out.jxf" to a new archive and rebuilds the design from that. The remaining functions read
// the outcome, from the design or from a router file.
qem::Root archiveOfDesign()
{
    vos::VosEntity root;
    pcbqpx::outputAllQPX();
    EXPECT_TRUE(pcbqpx::transferPCBtoQPX(root));
    return qem::Root{root};
}

} // namespace

void prepareRun(const Commands& commands)
{
    EXPECT_EQ(qpxjxf::writeQPXtoJXF(archiveOfDesign(), "in.jxf"), 0);
    writeText("job.rcf", ".rcf 2\n.job " + commands.job + "\n.ran " + commands.area + "\n.lay " + commands.layers +
                             "\n.sig " + commands.nets + "\n.eof\n");
    // Emptied so that nothing from an earlier run can be taken for the next one's status.
    writeText("status.txt", "");
}

jxf::Document readRouterFile(const std::string& path)
{
    jxf::Document document;
    // 0 means that reading ran through without an abort.
    EXPECT_EQ(runTrapped([&] { jxf::readJxfDocument(path, document); }), 0);
    return document;
}

jxf::Document runRouter(const Commands& commands)
{
    prepareRun(commands);
    EXPECT_TRUE(nollet::runBatch({"job.rcf", "in.jxf", "out.jxf", "status.txt"}));
    // The archive must be taken before the design is reset, because the design is rebuilt from it.
    const qem::Root archive = archiveOfDesign();
    EXPECT_EQ(jxfqpx::addJXFtoQPX(archive, "out.jxf"), 0);
    EXPECT_TRUE(resetDesign() && qpxpcb::transferQPXintoPCB(archive, true));
    return readRouterFile("out.jxf");
}

int countUnrouted()
{
    int count = 0;
    for (const Handle connection : each(nextConItem))
        count += !isConRouted(connection);
    return count;
}

std::vector<jxf::RouteSegment> segmentsOf(const jxf::Document& document, std::string_view net)
{
    // The part up to "$" is skipped, so "0$N" is found as "N". Without a "$", npos + 1 is 0 and
    // the whole name is compared. A net that is absent gives an empty list, as does one without
    // segments.
    for (const jxf::NetRoutes& routes : document.routes)
        if (routes.net.substr(routes.net.find('$') + 1) == net)
            return {routes.segments.begin(), routes.segments.end()};
    return {};
}

} // namespace torvane::test
