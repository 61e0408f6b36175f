// The options of a run. One handler serves the five templates, each of which has only some of the controls.
#include "output/morvik/driver.hpp"

namespace torvane::morvik {
namespace {

// Moves the options of a run between a copy of the selections and the template that belongs to its
// run type. show fills the controls, take reads them back and checks their ranges, and only an
// accepted dialog moves the copy to the caller. Where a template lacks a check box, combo or
// count, the value behind it is left alone and reading goes on. checkBoxesOf gives both directions
// the same pairs of box and value.
struct OptionsDialog {
    std::string_view name;
    HelpContext help;
};

/// By `RunType`.
constexpr OptionsDialog optionsDialogs[] = {
    {"MORVIK_ARTWORK_OPTIONS", HelpTopic::artworkOptions},
    {"MORVIK_NCDRILL_OPTIONS", HelpTopic::ncDrillOptions},
    {"MORVIK_CHECK_PLOT_OPTIONS", HelpTopic::checkPlotOptions},
    {"MORVIK_DRILL_DRAWING_OPTIONS", HelpTopic::drillDrawingOptions},
    {"MORVIK_POWER_PLANE_OPTIONS", HelpTopic::powerPlaneOptions},
};

// The data of a row is the value of run.negative itself, so getChoice can cast the selection
// straight back.
constexpr ComboRow<bool> polarities[] = {{true, str::negative}, {false, str::positive}};
constexpr int mostInitials = 10;

// The pointers lead into run and its drill description. Use the list at once, as show and take do:
// emptying run.ncDrill would leave four of them dangling.
std::vector<std::pair<ControlId, bool*>> checkBoxesOf(PPselections& run)
{
    std::vector<std::pair<ControlId, bool*>> boxes{
        {option::excludeNames, &run.excludeNames},   {option::mirrorNames, &run.mirrorNames},
        {option::trueShapePads, &run.trueShapePads}, {option::equivalentPairs, &run.equivalentPairs},
        {option::fillIsolated, &run.fillIsolated},   {option::plated, &run.plated},
    };
    if (auto& drill = run.ncDrill)
        boxes.insert(boxes.end(), {{option::preDrill, &drill->preDrill},
                                   {option::postDrill, &drill->postDrill},
                                   {option::stepAndRepeat, &drill->repeat.on},
                                   {option::eachTool, &drill->repeat.eachTool}});
    return boxes;
}

void show(Dialog dialog, PPselections& run)
{
    for (const auto& [box, value] : checkBoxesOf(run))
        setChecked(dialog, box, *value);
    limitText(dialog, option::initials, mostInitials);
    setText(dialog, option::initials, run.excludedInitials);
    setDlgCoord(dialog, option::padAdjustment, run.padAdjustment);
    refreshAssCombo(dialog, option::layerPair, AssignmentKind::LayerPair, run.layerPair, CodeSet::defined);
    setDlgCoord(dialog, option::drillSymbol, run.drillSymbol);
    setDlgCoord(dialog, option::isolationGap, run.isolationGap);
    setDlgCoord(dialog, option::thermalRelief, run.thermalRelief);
    addToComboBox(dialog, option::polarity, polarities, run.negative);
    if (const auto& drill = run.ncDrill) {
        setNumber(dialog, option::columns, drill->repeat.columns);
        setNumber(dialog, option::rows, drill->repeat.rows);
        setDlgCoord(dialog, option::xStep, drill->repeat.xStep);
        setDlgCoord(dialog, option::yStep, drill->repeat.yStep);
    }
}

template <class Value>
bool getChoice(Dialog dialog, ControlId combo, Value& value)
{
    const auto chosen = getSelectedData(dialog, combo);
    if (chosen)
        value = static_cast<Value>(*chosen);
    // With nothing selected this is true only if the template has no such combo; an existing combo
    // without a selection keeps the dialog open.
    return chosen || !hasControl(dialog, combo);
}

bool takeRepeat(Dialog dialog, StepAndRepeat& repeat)
{
    return getCount(dialog, option::columns, repeat.columns) && getCount(dialog, option::rows, repeat.rows) &&
           getDlgCoordMinMax(dialog, option::xStep, repeat.xStep, 0, maxCoordinate) &&
           getDlgCoordMinMax(dialog, option::yStep, repeat.yStep, 0, maxCoordinate);
}

bool take(Dialog dialog, PPselections& run)
{
    // A box that the template lacks has no state to read, and the assignment would overwrite a
    // setting made for another kind of run.
    for (const auto& [box, value] : checkBoxesOf(run))
        if (hasControl(dialog, box))
            *value = isChecked(dialog, box);
    if (hasControl(dialog, option::initials))
        run.excludedInitials = getText(dialog, option::initials);
    // Reading stops at the first refused field. Values read before it are already in run, but they
    // reach the caller only after a later OK has read every field again. The pad adjustment may be
    // negative: it runs from one unit above -500 thou to 500 thou.
    return getDlgCoordMinMax(dialog, option::padAdjustment, run.padAdjustment, smallestAdjustment, largestGap,
                             FieldRule::allowNegative) &&
           getChoice(dialog, option::layerPair, run.layerPair) &&
           getDlgCoordMinMax(dialog, option::drillSymbol, run.drillSymbol, 0, largestDrillSymbol) &&
           getDlgCoordMinMax(dialog, option::isolationGap, run.isolationGap, 0, largestGap) &&
           getDlgCoordMinMax(dialog, option::thermalRelief, run.thermalRelief, 0, largestGap) &&
           getChoice(dialog, option::polarity, run.negative) &&
           (!run.ncDrill || takeRepeat(dialog, run.ncDrill->repeat));
}

void chooseAddedFile(Dialog dialog, StringId title, ControlId box, std::string& path)
{
    // Choosing a file also switches its use on, while a cancel leaves path and box as they were.
    // The path is stored at once, the state of the box only by take.
    if (chooseFile(dialog, {.title = title, .types = {{str::allFiles, "*.*"}}}, path))
        setChecked(dialog, box, true);
}

} // namespace

void runOptionsDialog(Window owner, PPselections& selections)
{
    PPselections run = selections;
    const auto accept = [&](Dialog dialog) {
        if (take(dialog, run))
            endDialog(dialog, okButton);
    };
    // run.ncDrill is reached only on a click, so the handler can be built for runs without a drill
    // description.
    const auto before = [&](Dialog dialog) {
        chooseAddedFile(dialog, str::choosePreDrill, option::preDrill, run.ncDrill->preDrillFile);
    };
    const auto after = [&](Dialog dialog) {
        chooseAddedFile(dialog, str::choosePostDrill, option::postDrill, run.ncDrill->postDrillFile);
    };
    // OK in the letters dialog changes only the copy; cancelling the options afterwards still
    // drops the new letters.
    const auto letters = [&](Dialog dialog) { runDrillLettersDialog(dialog, run.letters); };
    // The table has no row for OutputSpool, so that run type must not come here; the main dialog
    // lets its options button choose the spool file instead.
    const auto& [name, help] = optionsDialogs[static_cast<int>(run.runType)];
    if (ask(name, help, owner,
            {.opened = [&](Dialog dialog) { show(dialog, run); },
             .accepted = accept,
             .on = {clicked(option::choosePreDrill, before), clicked(option::choosePostDrill, after),
                    clicked(option::letters, letters)}}))
        selections = std::move(run);
}

} // namespace torvane::morvik
