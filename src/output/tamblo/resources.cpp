// The strings and the progress dialog that all manufacturing output shares.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::tamblo {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {str::cancelled, "The run was cancelled. Its output is not complete."},
        {str::chooseDescription, "Choose Device Description"},
        {str::descriptionFiles, "Device descriptions (*.usr)"},
        {str::badLine, "Line %d of the device description is wrong or out of order. Correct it and try again."},
        {str::unknownDeviceType, "The TYP line of the device description must say PEN, PHOTO, NCD or DXF."},
        {str::wrongDeviceType, "The file describes another kind of device than the one that is chosen."},
    });

    dialog("TAMBLO_PROGRESS", "Post Process",
           column(text(working::stage).sized(48), paintedArea(working::bar, 48, 1), buttons(cancel())));
}};

} // namespace
} // namespace torvane::tamblo
