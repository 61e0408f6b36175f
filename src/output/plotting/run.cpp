// Opens the drawing file for a run, and reads its set-up.
#include "output/plotting/run.hpp"

#include "platform/gui/windows.hpp"

namespace torvane::plotting {

using namespace tamblo;

bool withDrawingFile(Callback<bool()> work)
{
    if (!idfOpenFileRead())
        return false;
    // Set up after the file has opened, this closes it however the work ends.
    const Finally close{idfCloseFile};
    return work();
}

std::optional<Setup> readSetup(Dialog progress, StringId stage)
{
    const IdfFont font = idfFindRecord<IdfFont>().value_or(IdfFont{});
    const auto design = idfFindRecord<IdfDesignInfo>();
    // The design and the view are required, while a missing font is replaced by a default one.
    const auto view = design ? idfFindRecord<IdfView>() : std::nullopt;
    if (!view)
        return {};
    setCaption(progress, design->title);
    updateMorvikessStage(stage);
    // The set-up records count too, as `drawingPass` reports each record it meets.
    setMorvikessProgressMax(design->recordCount);
    return Setup{*design, *view, font};
}

} // namespace torvane::plotting
