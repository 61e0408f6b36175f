// The router command file.
#include "command_file.hpp"

#include "router/routekit/tokens.hpp"

namespace torvane::vembric {
namespace {

// Turns a RouterJob into the text of the command file, with one line each for the strategy and its
// numbers, the area, the layers and the nets. Three single passes, for example, give "F 3  ".
std::string jobText(const Effort& effort)
{
    switch (effort.strategy) {
    case Strategy::simple: return "E  ";
    case Strategy::singlePass: return tsprintfNT("F %d  ", effort.passes);
    case Strategy::multiPass: return tsprintfNT("M %d %d %d  ", effort.passes, effort.ripUps, effort.smoothPasses);
    case Strategy::smooth: return tsprintfNT("S %d", effort.smoothPasses);
    case Strategy::mitre: return "C";
    case Strategy::fatten: return "W";
    case Strategy::check: return "D";
    case Strategy::unroute: return "U";
    default: return "N";
    }
}

} // namespace

bool writeRouterCommandFile(const std::string& path, const RouterJob& job)
{
    using routekit::TOKquote;
    // An unset list is written as 0, while physical layers 1 and 4 give "1 4 ".
    std::string layers = job.physicalLayers ? "" : "0";
    if (job.physicalLayers)
        for (const int layer : *job.physicalLayers)
            layers += tsprintfNT("%d ", layer);
    // Each name is quoted by itself: a net GND becomes the quoted form of *$GND and a space.
    std::string nets = job.nets ? "" : TOKquote("*");
    if (job.nets)
        for (const std::string& name : *job.nets)
            nets += TOKquote("*$" + name) + ' ';
    return replaceFile(path, tsprintfNT(".rcf 2\n.job %s\n.ran %s\n.lay %s\n.sig %s\n.eof\n", jobText(job.effort),
                                        TOKquote(job.area.value_or("*")), layers, nets));
}

} // namespace torvane::vembric
