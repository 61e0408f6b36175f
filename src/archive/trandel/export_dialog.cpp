// The export options dialog.
#include "export_dialog.hpp"

#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "platform/gui/gui.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::trandel {
namespace {

using pcbqpx::Categories;
using pcbqpx::Definitions;

// Two tables tie the check boxes and radio buttons to the export options, and loops over them set
// the controls, read them back and attach the click reactions. The dialog opens with everything
// chosen; from then on the reactions keep nets and routes consistent and offer the Everything
// button only while something is left out. OK turns the state of the controls into the options
// that the caller receives. A category without a row here would be neither set nor read.
constexpr std::pair<ControlId, bool Categories::*> boxes[] = {
    {exporting::symdefs, &Categories::symdefs},
    {exporting::parts, &Categories::parts},
    {exporting::components, &Categories::components},
    {exporting::testPoints, &Categories::testPoints},
    {exporting::nets, &Categories::nets},
    {exporting::routes, &Categories::routes},
    {exporting::copper, &Categories::copper},
    {exporting::display, &Categories::display},
    {exporting::board, &Categories::board},
    {exporting::areas, &Categories::areas},
    {exporting::figures, &Categories::figures},
    {exporting::texts, &Categories::texts},
    {exporting::docSymbols, &Categories::docSymbols},
    {exporting::errorMarkers, &Categories::errorMarkers},
};

constexpr std::pair<ControlId, Definitions> radios[] = {
    {exporting::allDefinitions, Definitions::all},
    {exporting::usedDefinitions, Definitions::usedAndDefault},
    {exporting::referencedDefinitions, Definitions::referenced},
};

ExportOptions optionsOf(Dialog dialog)
{
    // The defaults matter: should no radio be checked, the definitions stay at all.
    ExportOptions options;
    for (const auto& [radio, definitions] : radios)
        if (isChecked(dialog, radio))
            options.definitions = definitions;
    options.everything = options.definitions == Definitions::all;
    for (const auto& [box, category] : boxes) {
        // One unchecked box is enough to make the export a partial one. With all definitions
        // chosen but texts unchecked, the flag turns false at texts, and no later box can turn it
        // back.
        options.categories.*category = isChecked(dialog, box);
        options.everything = options.everything && options.categories.*category;
    }
    return options;
}

void offerEverything(Dialog dialog)
{
    enableControl(dialog, exporting::everything, !optionsOf(dialog).everything);
}

void chooseEverything(Dialog dialog)
{
    for (const auto& [box, category] : boxes)
        setChecked(dialog, box, true);
    for (const auto& [radio, definitions] : radios)
        setChecked(dialog, radio, definitions == Definitions::all);
    // The button's state is worked out from the controls, so this comes after all of them are set,
    // and leaves the button disabled.
    offerEverything(dialog);
}

/// Routes cannot be chosen without their nets.
std::vector<Reaction> reactions()
{
    // These two rules stand ahead of the rows that the loops add for the same boxes, so that in
    // list order the Everything button is worked out after the linked box has changed.
    std::vector<Reaction> on{
        clicked(exporting::everything, chooseEverything),
        clicked(exporting::routes,
                [](Dialog dialog) {
                    if (isChecked(dialog, exporting::routes))
                        setChecked(dialog, exporting::nets, true);
                }),
        clicked(exporting::nets,
                [](Dialog dialog) {
                    // The other half of the rule: routes go when their nets go. Checking nets
                    // alone leaves routes as they are.
                    if (!isChecked(dialog, exporting::nets))
                        setChecked(dialog, exporting::routes, false);
                }),
    };
    for (const auto& [box, category] : boxes)
        on.push_back(clicked(box, offerEverything));
    for (const auto& [radio, definitions] : radios)
        on.push_back(clicked(radio, offerEverything));
    return on;
}

} // namespace

std::optional<ExportOptions> askExportOptions(const std::string& path)
{
    const HelpScope help{HelpTopic::exportOptions};
    // Stays empty unless OK is accepted, so every other way out of the dialog gives the caller
    // nothing.
    std::optional<ExportOptions> options;
    const auto fill = [&](Dialog dialog) {
        setText(dialog, exporting::designName, filbo::getDesignFileName());
        setText(dialog, exporting::fileName, path);
        setText(dialog, exporting::format, loadString(str::archive));
        chooseEverything(dialog);
    };
    const auto accept = [&](Dialog dialog) {
        options = optionsOf(dialog);
        endDialog(dialog, true);
    };
    if (!runDialog("TRANDEL_EXPORT_PCB", GUIgetMainWindow(), {.opened = fill, .accepted = accept, .on = reactions()}))
        reportLastError();
    return options;
}

} // namespace torvane::trandel
