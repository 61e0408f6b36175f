// Takes the current design through the router, and looks at what comes back.
#pragma once

#include "router/jxf/document.hpp"
#include "support/program/program.hpp"
#include "support/rulecheck/rule_check.hpp"

namespace torvane::test {

/// The lines of a command file, without their keywords.
struct Commands {
    std::string job = "M 10 4 2";
    std::string area = "\"*\"";
    std::string layers = "0";
    std::string nets = "\"*\"";
};

/// Writes the design as "in.jxf", and the commands as "job.rcf".
void prepareRun(const Commands& commands = {});
jxf::Document readRouterFile(const std::string& path);
/// Does a job into "out.jxf" and "status.txt", and merges the result into the design.
jxf::Document runRouter(const Commands& commands = {});

int countUnrouted();
std::vector<jxf::RouteSegment> segmentsOf(const jxf::Document& document, std::string_view net);

} // namespace torvane::test
