// What the settings dialogs share.
#include "dialog_parts.hpp"

namespace torvane::inline settings::detail {

Outcome runSettingsDialog(std::string_view templateName, Window owner, HelpContext topic, const DialogHandler& handler)
{
    const HelpScope help{topic};
    const auto result = runDialog(templateName, owner, handler);
    return !result ? Outcome::Failed : *result != 0 ? Outcome::Accepted : Outcome::Cancelled;
}

bool finishCommand(Outcome outcome)
{
    if (outcome == Outcome::Failed)
        reportLastError();
    return outcome != Outcome::Failed;
}

bool refuse(Dialog dialog, ControlId field, std::string_view message)
{
    errorMessageBox(dialog, message);
    selectField(dialog, field);
    return false;
}

bool readWholeNumber(Dialog dialog, ControlId field, int& value, int lowest, int highest)
{
    const auto number = parseInteger(getText(dialog, field));
    if (!number || *number < lowest || *number > highest)
        return refuse(dialog, field, formatString(str::notWholeNumber, lowest, highest));
    value = *number;
    return true;
}

void showName(Dialog dialog, std::string_view name, int longest)
{
    limitText(dialog, control::name, longest);
    setText(dialog, control::name, name);
    selectField(dialog, control::name);
}

bool readName(Dialog dialog, std::string& name, bool (*isValid)(std::string_view),
              Callback<bool(const std::string&)> isTaken)
{
    const std::string typed = getText(dialog, control::name);
    if (!isValid(typed))
        return refuseField(dialog, control::name);
    if (isTaken(typed))
        return refuse(dialog, control::name, formatString(str::nameTaken, typed));
    name = typed;
    return true;
}

void showTable(Dialog dialog, StringId headings, const std::vector<std::vector<std::string>>& rows, int chosen)
{
    const auto titles = splitAt(loadString(headings), '|');
    clearRows(dialog, control::list);
    setColumnHeadings(dialog, control::list, {titles.begin(), titles.end()});
    for (const auto& texts : rows) {
        std::vector<Cell> cells;
        for (const std::string& text : texts)
            cells.push_back({text});
        setRowCells(dialog, control::list, addRow(dialog, control::list, texts.front()), std::move(cells));
    }
    selectRow(dialog, control::list, std::min(chosen, static_cast<int>(rows.size()) - 1));
    enableControls(dialog, {control::change, control::remove}, !rows.empty());
}

std::vector<Reaction> tableReactions(DialogRoutine add, std::function<void(Dialog, int)> change,
                                     std::function<void(Dialog, int)> remove)
{
    const auto onSelectedRow = [](auto routine) {
        return [routine](Dialog dialog) {
            if (const int row = getSelectedRow(dialog, control::list); row != none)
                routine(dialog, row);
        };
    };
    return {clicked(control::add, std::move(add)), clicked(control::change, onSelectedRow(change)),
            doubleClicked(control::list, onSelectedRow(change)), clicked(control::remove, onSelectedRow(remove))};
}

} // namespace torvane::inline settings::detail
