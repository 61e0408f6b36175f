// The router's strings and its dialog.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::nollet {
namespace {

using namespace templates;

// Hands the router's strings and its dialog to the catalogue through one object, which is
// constructed during static initialisation. The strings with percent signs are printf formats, so
// the number, order and type of their placeholders must agree with the arguments of the code that
// fills them in. The job names take consecutive ids from firstJobName up to firstJobName + 8, so a
// new name in the middle shifts those after it.
const Contribution contribution{[] {
    strings({
        {str::caption, "Router"},
        {str::chooseFile, "Choose the Board to Route"},
        {str::fileType, "Router files (*.jxf)"},
        {str::cannotRead, "%s cannot be read.\n\n%s"},
        {str::cannotWrite, "%s cannot be written, and is as it was.\n\n%s"},
        {str::badNumber, "Enter a whole number from %d to %d."},
        {str::noSuchArea, "The chosen routing area is not in the router file. Export the design again."},
        {str::usage, "Usage: nollet [FILE], or nollet -rcf COMMANDS IN OUT STATUS"},
        {str::progress, "Pass %d: %d left to route, %d vias, %d segments, %.1f inches"},
        {str::finished, "Finished."},
        {str::stopped, "Stopped."},
        {str::errorsFound, "%d segments and vias break a spacing."},
        {str::firstJobName, "Straight and one-corner routes"},
        {str::firstJobName + 1, "Route without ripping up"},
        {str::firstJobName + 2, "Rip up and retry"},
        {str::firstJobName + 3, "Smooth the routes"},
        {str::firstJobName + 4, "Mitre the corners"},
        {str::firstJobName + 5, "Widen necked segments"},
        {str::firstJobName + 6, "Check the spacings"},
        {str::firstJobName + 7, "Unroute"},
        {str::firstJobName + 8, "No change"},
    });
    // Controls are tied to the code by their ids in router, not by label or position, so rows can
    // move freely while the ids stay.
    dialog("NOLLET_ROUTER", "Router",
           column(labelled("Board:", text(router::file)), labelled("Job:", combo(router::job, 30)),
                  labelled("Routing passes:", edit(router::passes, 4)),
                  labelled("Routes ripped up for one connection:", edit(router::mostRipped, 4)),
                  labelled("Smoothing passes:", edit(router::smoothingPasses, 4)),
                  row(button(router::run, "Run"), button(router::stop, "Stop"), stretch()),
                  labelled("Progress:", list(router::progress, 64, 12)), buttons(ok(), cancel())));
}};

} // namespace
} // namespace torvane::nollet
