// Chooses a device description file, and reads it into the selections.
#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"
#include "output/tamblo/description_reader.hpp"
#include "output/tamblo/ids.hpp"
#include "output/tamblo/selections.hpp"

#include <algorithm>

namespace torvane::tamblo {
namespace {

// Fills the selected device from its description file. readdescfile reads the file that the
// selections already name; getdescfile first asks the user for one, then does the same. Both start
// with startDescription, which finds the device's description or sets invalidParameter.
// readDescription checks the lines that all devices share, then hands the open reader to the
// grammar of that device. A failure comes back as false, or as a DescriptionFault that is caught
// here, with the reason in the last error.
struct DeviceType {
    std::string_view word;
    Device device;
    int oldestFormat;
    int newestFormat;
};

constexpr DeviceType deviceTypes[] = {
    {"PEN", Device::PenPlotter, 1, 2},
    {"PHO", Device::PhotoPlotter, 1, 2},
    {"NCD", Device::NcDrill, 1, 3},
    {"DXF", Device::Dxf, 2, 3},
};

constexpr int longestMachineName = 100;

bool readDescription(PPselections& selections, DescribedDevice& description)
{
    DescriptionReader in{description.descriptionFile};
    // A file without FORMAT counts as format 1. optionalKey leaves its unmatched line waiting, so
    // that line is the first of the three passed over.
    if (in.optionalKey("FORMAT"))
        in.format = in.integer(1, 3);
    else
        in.skipLines(3);
    // Kept now, because the format can be judged only once TYP is known, two keywords further on.
    const int formatLine = getLineCount();
    description.machine = in.key("MAC").text(longestMachineName);
    const std::string word = in.key("TYP").text(longestMachineName);
    // Only the start of the word counts: PHOTO finds the row PHO. An empty word finds none.
    const auto type = std::ranges::find_if(deviceTypes, [&](const auto& row) { return word.starts_with(row.word); });
    if (type == std::end(deviceTypes))
        return fail(OutputError::unknownDeviceType);
    // The dereferences below rely on this: readdescfile has found the description of
    // selections.device present, and the type is now that same device.
    if (type->device != selections.device)
        return fail(OutputError::wrongDeviceType);
    // For example, format 1 is refused for DXF, and format 3 for PEN.
    if (in.format < type->oldestFormat || in.format > type->newestFormat)
        return failAtLine(formatLine);

    setAllowComments(in.format > 1);
    if (type->device == Device::PenPlotter)
        readPenPlotter(in, *selections.penPlotter);
    else if (type->device == Device::PhotoPlotter)
        readPhotoPlotter(in, *selections.photoPlotter);
    else if (type->device == Device::NcDrill)
        readNcDrill(in, *selections.ncDrill);
    else
        readDxfDevice(in, *selections.dxf);
    return true;
}

// Opens the file only to let the constructor check its first line. The reader closes it again on
// return, so that readdescfile can open it anew.
bool hasHeader(const std::string& path)
try {
    const DescriptionReader in{path};
    return true;
} catch (const DescriptionFault&) {
    return false;
}

template <class Description>
Description* addressOf(std::optional<Description>& description)
{
    return description ? &*description : nullptr;
}

/// The description that the selections call for, with the texts of this library's errors ready.
DescribedDevice* startDescription(PPselections& selections)
{
    registerErrorTexts();
    DescribedDevice* description = describedDeviceOf(selections);
    if (!description)
        setLastError(SystemError::invalidParameter);
    return description;
}

} // namespace

Plotter* plotterOf(PPselections& selections)
{
    if (selections.device == Device::PenPlotter)
        return addressOf(selections.penPlotter);
    return selections.device == Device::PhotoPlotter ? addressOf(selections.photoPlotter) : nullptr;
}

DescribedDevice* describedDeviceOf(PPselections& selections)
{
    if (selections.device == Device::NcDrill)
        return addressOf(selections.ncDrill);
    if (selections.device == Device::Dxf)
        return addressOf(selections.dxf);
    return plotterOf(selections);
}

bool readdescfile(PPselections& selections)
{
    DescribedDevice* description = startDescription(selections);
    if (!description)
        return false;
    try {
        if (description->descriptionFile.empty())
            setLastError(SystemError::fileNotFound);
        else if (readDescription(selections, *description))
            return true;
    } catch (const DescriptionFault&) {
    }
    // The grammars write straight into the description, so a fault can leave it half changed; the
    // empty machine marks that.
    description->machine.clear();
    return false;
}

bool getdescfile(Window owner, PPselections& selections)
{
    DescribedDevice* description = startDescription(selections);
    if (!description)
        return false;
    const FileQuery query{.title = str::chooseDescription,
                          .initialName = description->descriptionFile,
                          .defaultExtension = "usr",
                          .types = {{str::descriptionFiles, "*.usr"}}};
    auto path = getFileName(owner, query);
    // Asks again until a file has a known header or the dialog gives no path.
    for (; path && !hasHeader(*path); path = getFileName(owner, query))
        reportLastError();
    if (path) {
        // The new path stays even if the reading then fails.
        description->descriptionFile = *path;
        if (readdescfile(selections))
            return true;
    }
    if (getLastError() != SystemError::none)
        reportLastError();
    return false;
}

} // namespace torvane::tamblo
