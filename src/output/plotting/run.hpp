// The course of a back end's run: the drawing file, its set-up records, and passes over it under the progress dialog.
#pragma once

#include "output/tamblo/drawing_file.hpp"
#include "output/tamblo/progress.hpp"

namespace torvane::plotting {

/// Keeps the drawing file open for reading while the work lasts.
bool withDrawingFile(Callback<bool()> work);

/// The records that say how the others are to be drawn.
struct Setup {
    tamblo::IdfDesignInfo design;
    tamblo::IdfView view;
    tamblo::IdfFont font;
};

/// Reads them from the open file, and prepares the progress dialog for one pass.
std::optional<Setup> readSetup(Dialog progress, StringId stage);

/// Runs the work under the progress dialog, with the drawing file open and its set-up read.
template <class Device>
bool runBackEnd(StringId stage, Callback<bool(const Device&, const Setup&, Dialog)> work)
{
    return tamblo::showMorvikessProgressDialog([&](Dialog progress) {
        return withDrawingFile([&] {
            const auto device = tamblo::idfFindRecord<Device>();
            const auto setup = device ? readSetup(progress, stage) : std::nullopt;
            return setup && work(*device, *setup, progress);
        });
    });
}

template <class Record, class... Kinds>
concept OneOf = (std::same_as<Record, Kinds> || ...);

/// Offers each record to the painter's `draw` for its type, and counts it in `done`. The set-up records are passed
/// over; any other that the painter cannot draw fails the pass, as do a false from `draw` and Cancel.
template <class Device, class Painter>
bool drawingPass(Painter& painter, std::int64_t& done)
{
    using namespace tamblo;
    const auto dispatch = [&]<class Record>(const Record& record) {
        if constexpr (OneOf<Record, Device, IdfDesignInfo, IdfView, IdfFont>)
            return true;
        else if constexpr (requires { painter.draw(record); })
            return painter.draw(record);
        else
            return fail(SystemError::invalidData);
    };
    return idfEnumFile(anyIdfKind, [&](const IdfRecord& record) {
        return std::visit(dispatch, record) && updateMorvikessProgress(++done);
    });
}

template <class Device, class Painter>
bool drawingPass(Painter& painter)
{
    std::int64_t done = 0;
    return drawingPass<Device>(painter, done);
}

} // namespace torvane::plotting
