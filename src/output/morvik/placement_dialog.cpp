// The scale and position dialog, with its preview in which the plot can be dragged.
#include "output/morvik/driver.hpp"
#include "output/morvik/placement.hpp"

namespace torvane::morvik {
namespace {

// The data of each row is the angle itself: takeRotation stores it as it comes, and showScale
// finds the row by it.
constexpr ComboRow<Angle> rotations[] = {
    {0, str::upright}, {quarterTurn, str::turned90}, {halfTurn, str::turned180}, {3 * quarterTurn, str::turned270}};
constexpr ComboRow<PlacementType> placementTypes[] = {{PlacementType::Corner, str::byCorner},
                                                      {PlacementType::Centre, str::byCentre},
                                                      {PlacementType::Reference, str::byReference}};

// The text of str::badScale names this limit too, so the two must change together.
constexpr double largestScale = 1000;
// Design units in one logical unit of the preview. logical divides by it and followPointer
// multiplies by it, so dragging moves the plot in steps of this size.
constexpr Length previewUnit = 6104;
// Used both as pixels around the drawing and as logical units added to its extent.
constexpr int previewMargin = 3;
constexpr Pen pagePen{rgb(255, 0, 0)};
constexpr Pen plotPen{rgb(0, 255, 0)};

// What was true when the button went down. Each movement is reckoned from here, and abandonDrag
// goes back to it.
struct Drag {
    Point start; ///< In the preview's logical units.
    DsPoint origin;
};

// The state shared by all handlers of one open dialog. The handlers change the copy in run, which
// reaches the caller only when the dialog is accepted.
struct Placing {
    PPselections run;
    DsPoint reference = getDesignReference();
    // Set by drawPreview, together with previewPixels, and read by the pointer handlers to turn
    // pixels into logical units.
    Mapping mapping;
    Rect previewPixels;
    // Holds a value from the press until the release or the right button. Meanwhile neither OK nor
    // Cancel closes the dialog.
    std::optional<Drag> drag;
};

// Gives nothing for text that cannot be read as a scale. The range passed on starts at 0, so terms
// that are not positive are turned down here.
std::optional<Ratio> typedScale(Dialog dialog)
{
    ScaleRatio scale;
    if (!getDlgScale(dialog, placing::scale, scale, 0, largestScale, FieldRule::quiet) || scale.numerator <= 0 ||
        scale.denominator <= 0)
        return {};
    return Ratio{scale.numerator, scale.denominator};
}

std::optional<int> typedPages(Dialog dialog, ControlId field)
{
    // An empty result of parseInteger compares as less than 1, so unreadable text fails the first
    // test and gives nothing, like a number out of range.
    const auto pages = parseInteger(getText(dialog, field));
    return pages >= 1 && pages <= mostPages ? pages : std::nullopt;
}

struct TypingError {
    ControlId field;
    StringId text;
};

// Finds the first error in the order scale, pages across, pages down. showPlot displays it while
// the user types, and accept refuses to close because of it. The position fields are not looked
// at.
std::optional<TypingError> findTypingError(Dialog dialog)
{
    if (!typedScale(dialog))
        return TypingError{placing::scale, str::badScale};
    for (const ControlId field : {placing::across, placing::down})
        if (!typedPages(dialog, field))
            return TypingError{field, str::badPages};
    return {};
}

Point logical(DsPoint point)
{
    return {point.x / previewUnit, point.y / previewUnit};
}

// Besides drawing, this renews the mapping and the pixel area that dragging relies on, so they
// match what is on the screen.
void drawPreview(Dialog dialog, Placing& state)
{
    const PPselections& run = state.run;
    const Drawing drawing{dialog, placing::preview};
    const Size size = getDeviceSize(drawing);
    state.previewPixels = {0, 0, size.width, size.height};
    fillPixels(drawing, state.previewPixels, rgbBlack);
    const Point pages = logical(pagesSize(run));
    // The 0 and the margin keep the extent above zero, so the mapping has no empty side.
    const int extent = std::max({pages.x, pages.y, 0}) + previewMargin;
    // One pixel count serves both axes, which keeps the proportions true in a preview that is not
    // square. It is at least 1 even if the control is smaller than its margins.
    const int pixels = std::max(std::min(size.width, size.height) - 2 * previewMargin, 1);
    // The negative height makes y grow upwards from the lower left. In a preview of 200 by 150
    // pixels, logical (0, 0) lies at pixel (3, 147) and the far corner at (147, 3).
    state.mapping = {{}, {extent, extent}, {previewMargin, size.height - previewMargin}, {pixels, -pixels}};
    setMapping(drawing, state.mapping);
    setBrush(drawing, {});

    setPen(drawing, pagePen);
    const Point page = logical({widthOf(run.deviceArea), heightOf(run.deviceArea)});
    for (int across = 0; across < run.pagesAcross; ++across)
        for (int down = 0; down < run.pagesDown; ++down)
            drawRectangle(drawing, {across * page.x, down * page.y}, {(across + 1) * page.x, (down + 1) * page.y});

    setPen(drawing, plotPen);
    const DsRect rect = plotRect(run);
    drawRectangle(drawing, logical(lowCorner(rect)), logical(highCorner(rect)));
    const DsPoint plot = plotSize(run);
    // The low corner of the plot before mirroring and turning. The short line drawn across it
    // passes through placeOnDevice, so it moves with the plot and shows which way it is turned and
    // mirrored.
    const DsPoint corner{-(plot.x >> 1), -(plot.y >> 1)};
    const Length mark = std::min(plot.x, plot.y) / 8;
    drawLine(drawing, logical(placeOnDevice(run, {corner.x, corner.y + mark})),
             logical(placeOnDevice(run, {corner.x + mark, corner.y})));
}

void showScale(Dialog dialog, const PPselections& run)
{
    setDlgScale(dialog, placing::scale, {run.scale.mul, run.scale.div});
    selectRowByData(dialog, placing::rotation, normalAngle(run.rotation));
}

/// Everything but the position fields, in which the user may be typing.
void showPlot(Dialog dialog, Placing& state)
{
    PPselections& run = state.run;
    // Must come first: it settles the automatic scale, rotation and origin that everything below
    // shows.
    const bool fits = placeAndTestFit(run);
    // With a scale of the user's own the field is left alone, so that typing in it is not
    // overwritten.
    if (run.autoScale)
        showScale(dialog, run);
    setChecked(dialog, placing::autoScale, run.autoScale);
    setChecked(dialog, placing::autoPosition, run.autoPosition);
    enableControl(dialog, placing::autoPosition, !run.autoScale);
    setDlgCoord(dialog, placing::width, plotSize(run).x);
    setDlgCoord(dialog, placing::height, plotSize(run).y);
    drawPreview(dialog, state);
    // A typing error takes precedence over the message about the page. While there is one, the run
    // keeps the last value that could be read.
    const auto error = findTypingError(dialog);
    setText(dialog, placing::message, error ? loadString(error->text) : fits ? "" : loadString(str::outsidePage));
}

// The position is reckoned after showPlot, which may still move the origin. An upright plot of 100
// by 60 with its origin at (50, 30) shows (0, 0) when placed by its corner.
void showAll(Dialog dialog, Placing& state)
{
    showPlot(dialog, state);
    const DsPoint position = state.run.origin + Offset{anchorOffset(state.run, state.reference)};
    setDlgCoord(dialog, placing::x, position.x);
    setDlgCoord(dialog, placing::y, position.y);
}

void open(Dialog dialog, const PPselections& run)
{
    addToComboBox(dialog, placing::rotation, rotations, run.rotation);
    addToComboBox(dialog, placing::type, placementTypes, run.placement);
    showScale(dialog, run);
    setChecked(dialog, placing::mirrored, run.mirrored);
    setNumber(dialog, placing::across, run.pagesAcross);
    setNumber(dialog, placing::down, run.pagesDown);
    // The labels have ids of their own so that they can be hidden along with their fields.
    for (const ControlId control : {placing::scaleLabel, placing::scale, placing::autoScale})
        showControl(dialog, control, run.device != Device::NcDrill);
    for (const ControlId control : {placing::acrossLabel, placing::across, placing::downLabel, placing::down})
        showControl(dialog, control, run.device == Device::Printer || run.device == Device::Dxf);
}

void typePosition(Dialog dialog, Placing& state)
{
    PPselections& run = state.run;
    // Both must be off before showPlot runs, or placeAutomatically would replace the typed
    // position with the centre.
    run.autoScale = run.autoPosition = false;
    constexpr Flags rules = FieldRule::quiet | FieldRule::allowNegative;
    // Both fields must be readable; otherwise the origin stays as it was.
    if (DsPoint typed;
        getDlgCoord(dialog, placing::x, typed.x, rules) && getDlgCoord(dialog, placing::y, typed.y, rules)) {
        const DsPoint offset = anchorOffset(run, state.reference);
        run.origin = withinReach(std::int64_t{typed.x} - offset.x, std::int64_t{typed.y} - offset.y);
    }
    // Not showAll, which would write to the very field in which the user is typing.
    showPlot(dialog, state);
}

// Text that cannot be read leaves the last good scale in force. autoPosition is not touched, so a
// centred plot stays centred.
void takeScale(Dialog dialog, Placing& state)
{
    state.run.autoScale = false;
    state.run.scale = typedScale(dialog).value_or(state.run.scale);
}

void takeRotation(Dialog dialog, Placing& state)
{
    // Automatic scaling chooses the rotation as well and would undo the user's choice.
    state.run.autoScale = false;
    state.run.rotation = getSelectedData(dialog, placing::rotation).value_or(0);
}

// Serves both page fields and reads both each time; one that is not valid keeps its former count.
void takePages(Dialog dialog, Placing& state)
{
    state.run.pagesAcross = typedPages(dialog, placing::across).value_or(state.run.pagesAcross);
    state.run.pagesDown = typedPages(dialog, placing::down).value_or(state.run.pagesDown);
}

void takeChoices(Dialog dialog, Placing& state)
{
    PPselections& run = state.run;
    run.mirrored = isChecked(dialog, placing::mirrored);
    run.autoScale = isChecked(dialog, placing::autoScale);
    // Automatic scaling sets centring too, so the plot remains centred if the user later types a
    // scale.
    run.autoPosition = run.autoScale || isChecked(dialog, placing::autoPosition);
    run.placement = PlacementType{getSelectedData(dialog, placing::type).value_or(0)};
}

void beginDrag(Dialog dialog, Placing& state)
{
    // A plot that is placed automatically would jump back to the centre at the next showPlot.
    state.run.autoScale = state.run.autoPosition = false;
    state.drag = Drag{deviceToLogical(state.mapping, getNoticePlace(dialog).pixel), state.run.origin};
}

void followPointer(Dialog dialog, Placing& state)
{
    const Point pixel = getNoticePlace(dialog).pixel;
    const Rect& inside = state.previewPixels;
    // Outside the preview the plot stays at its last place inside.
    if (!state.drag || pixel.x < 0 || pixel.y < 0 || pixel.x >= inside.right || pixel.y >= inside.bottom)
        return;
    const auto [start, origin] = *state.drag;
    const Point now = deviceToLogical(state.mapping, pixel);
    // Reckoned from the start of the drag, not from the last movement, so rounding does not add
    // up. The widening keeps the product from overflowing.
    state.run.origin = withinReach(origin.x + std::int64_t{now.x - start.x} * previewUnit,
                                   origin.y + std::int64_t{now.y - start.y} * previewUnit);
}

void endDrag(Dialog, Placing& state)
{
    state.drag.reset();
}

// Puts the plot back where the drag began. The drag is emptied in the same step, so further
// movement does nothing until the next press.
void abandonDrag(Dialog, Placing& state)
{
    if (const auto drag = std::exchange(state.drag, {}))
        state.run.origin = drag->origin;
}

// OK is ignored during a drag. On an error the dialog stays open, with the field at fault
// selected.
void accept(Dialog dialog, const Placing& state)
{
    if (state.drag)
        return;
    const auto error = findTypingError(dialog);
    if (!error)
        return endDialog(dialog, okButton);
    displayError(dialog, error->text);
    selectField(dialog, error->field);
}

// Ties a notice of a control to the function that takes the change into the run.
// runPlacementDialog calls showAll after it, so these functions need not refresh anything
// themselves.
struct Change {
    ControlId control;
    Notice notice;
    void (*take)(Dialog, Placing&);
};

// clang-format off
constexpr Change changes[] = {
    {placing::scale,        Notice::changed,      takeScale},
    {placing::rotation,     Notice::selected,     takeRotation},
    {placing::across,       Notice::changed,      takePages},
    {placing::down,         Notice::changed,      takePages},
    {placing::mirrored,     Notice::clicked,      takeChoices},
    {placing::autoScale,    Notice::clicked,      takeChoices},
    {placing::autoPosition, Notice::clicked,      takeChoices},
    {placing::type,         Notice::selected,     takeChoices},
    {placing::preview,      Notice::pressed,      beginDrag},
    {placing::preview,      Notice::dragged,      followPointer},
    {placing::preview,      Notice::released,     endDrag},
    {placing::preview,      Notice::rightPressed, abandonDrag},
};
// clang-format on

} // namespace

void runPlacementDialog(Window owner, PPselections& selections)
{
    Placing state{selections};
    // The position fields are kept out of the table of changes, because showAll would rewrite them
    // during typing.
    const auto type = [&](Dialog dialog) { typePosition(dialog, state); };
    const auto begin = [&](Dialog dialog) {
        open(dialog, state.run);
        showAll(dialog, state);
    };
    const auto cancel = [&](Dialog dialog) {
        if (!state.drag)
            endDialog(dialog, 0);
    };
    DialogHandler handler{.opened = begin,
                          .accepted = [&](Dialog dialog) { accept(dialog, state); },
                          .cancelled = cancel,
                          .on = {changed(placing::x, type),
                                 changed(placing::y, type),
                                 {placing::preview, Notice::exposed, [&](Dialog dialog) { showPlot(dialog, state); }}}};
    // The handlers are called long after this loop has ended. They may refer to change because the
    // table lasts as long as the program.
    for (const Change& change : changes)
        handler.on.push_back({change.control, change.notice, [&](Dialog dialog) {
                                  change.take(dialog, state);
                                  showAll(dialog, state);
                              }});
    // Only here does the caller's selection change; cancelling drops the copy.
    if (ask("MORVIK_SCALE_AND_POSITION", HelpTopic::placement, owner, handler))
        selections = std::move(state.run);
}

} // namespace torvane::morvik
