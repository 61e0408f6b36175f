// The two dialogs with little or nothing to change: error markers and groups.

#include "dialogs.hpp"
#include "writing.hpp"

#include "editing/tolvin/tolvin.hpp"

namespace torvane::quilden {

// Each marker's values are noted into one field per control, and fill later displays whatever the
// map holds. With no markers the map stays empty and no value is displayed. No write step is
// passed to the sheet, so this dialog only reads the markers.
void showErrorMarkers(Window owner, const Items& markers)
{
    std::map<ControlId, Field<std::string>> fields;
    for (const ItemRef& item : markers) {
        const auto error = recordOf<ErrorMarker>(item);
        fields[id::rule].note(getErrorName(error.rule));
        fields[id::layer].note(getLayerName(error.layer));
        fields[id::firstX].note(dsuToUserUnitString(error.from.x));
        fields[id::firstY].note(dsuToUserUnitString(error.from.y));
        fields[id::secondX].note(dsuToUserUnitString(error.to.x));
        fields[id::secondY].note(dsuToUserUnitString(error.to.y));
    }
    const auto fill = [&](Form& form) {
        form.hide({id::fixed});
        for (const auto& [control, field] : fields)
            form.display(control, field);
    };
    Form form;
    runSheet(owner, form, {.templateName = "QUILDEN_ERROR", .title = str::errorMarker, .items = markers, .fill = fill});
}

void showGroups(Window owner, const Items& groups)
{
    Field<bool> fixed;
    for (const ItemRef& group : groups)
        fixed.note(isGroupFixed(group.handle));
    // The groups are read only to fill the check box; the change goes through one call for the
    // whole selection rather than group by group. An untouched box leaves fixed.wanted empty, and
    // the write then succeeds without changing anything.
    const auto write = [&] {
        if (fixed.wanted)
            tolvin::setSelectionFixed(*fixed.wanted);
        return true;
    };
    Form form;
    runSheet(owner, form,
             {.templateName = "QUILDEN_GROUP",
              .title = str::group,
              .items = groups,
              .fill = [&](Form&) { form.check(id::fixed, fixed); },
              .write = write});
}

} // namespace torvane::quilden
