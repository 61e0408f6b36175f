// Asks for a name until the user gives one that is valid and free.

#include "name_dialog.hpp"

#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline tollam {
namespace {

// Runs a modal question for a name and gives the accepted text, or nothing when the dialog ends
// without one. The public functions differ only in the Question they build, and ask does the rest:
// it fills the controls, checks the name at each OK and keeps the dialog open after a refusal. A
// Question refers to the caller's rules without copying them, so they must live until ask returns.
struct Question {
    std::string_view templateName;
    const NameRules& rules;
    StringId takenMessage = 0;
    StringId prompt = 0;
    RenameLabels labels;
    std::string oldName;
    std::string proposal;
    bool mayKeepOldName = false;
};

void setLabel(Dialog dialog, ControlId label, StringId text)
{
    // 0 stands for no text of its own and leaves the label as the template has it.
    if (text != 0)
        setText(dialog, label, loadString(text));
}

void showQuestion(Dialog dialog, const Question& question)
{
    setLabel(dialog, naming::prompt, question.prompt);
    setLabel(dialog, naming::oldNameLabel, question.labels.oldName);
    setLabel(dialog, naming::newNameLabel, question.labels.newName);
    setText(dialog, naming::oldName, question.oldName);
    limitText(dialog, naming::name, question.rules.longest);
    setText(dialog, naming::name, question.proposal);
    selectField(dialog, naming::name);
}

/// Tells the user why, when a name will not do.
bool acceptName(Dialog dialog, const Question& question, const std::string& name)
{
    // The validity check is optional, but one that refuses must set the last error, which is what
    // the user sees. `exists` is called without such a test and must be supplied.
    if (question.rules.isValid && !question.rules.isValid(name)) {
        reportLastError();
        return false;
    }
    // Lets a rename change only the case: from Clk to CLK, `exists` may well find the item itself,
    // and that must not count as taken.
    const bool keepsOldName = question.mayKeepOldName && equalsIgnoringCase(name, question.oldName);
    if (!keepsOldName && question.rules.exists(name)) {
        displayError(dialog, question.takenMessage);
        return false;
    }
    return true;
}

std::optional<std::string> ask(Window owner, HelpContext context, const Question& question)
{
    // Stays in scope until ask returns, so it spans the whole dialog.
    const HelpScope help{context};
    std::optional<std::string> answer;
    const auto accept = [&](Dialog dialog) {
        const std::string name = getText(dialog, naming::name);
        // Returns without ending the dialog, so the user can correct the name and press OK again.
        if (!acceptName(dialog, question, name))
            return selectField(dialog, naming::name);
        // The only place that fills the answer, so any other ending gives an empty result.
        answer = name;
        endDialog(dialog, true);
    };
    if (!runDialog(question.templateName, owner,
                   {.opened = [&](Dialog dialog) { showQuestion(dialog, question); }, .accepted = accept}))
        reportLastError();
    return answer;
}

Question renameQuestion(const std::string& oldName, const std::string& proposal, RenameLabels labels,
                        const NameRules& rules)
{
    return {.templateName = "TOLLAM_RENAME",
            .rules = rules,
            .takenMessage = str::renameTaken,
            .labels = labels,
            .oldName = oldName,
            .proposal = proposal};
}

} // namespace

std::optional<std::string> displayNewNameDialog(Window owner, StringId prompt, HelpContext help, const NameRules& rules)
{
    return ask(
        owner, help,
        {.templateName = "TOLLAM_GET_NEW_NAME", .rules = rules, .takenMessage = str::newNameTaken, .prompt = prompt});
}

std::optional<std::string> displayRenameDialog(Window owner, HelpContext help, const std::string& oldName,
                                               const std::string& proposal, const NameRules& rules)
{
    // Empty labels keep the wording of the template.
    return displayCustomRenameDialog(owner, help, oldName, proposal, {}, rules);
}

std::optional<std::string> displayCustomRenameDialog(Window owner, HelpContext help, const std::string& oldName,
                                                     const std::string& proposal, RenameLabels labels,
                                                     const NameRules& rules)
{
    Question question = renameQuestion(oldName, proposal, labels, rules);
    // Sets this apart from displayCustomNewNameDialog, where the old name is refused like any
    // other that exists.
    question.mayKeepOldName = true;
    return ask(owner, help, question);
}

std::optional<std::string> displayCustomNewNameDialog(Window owner, HelpContext help, const std::string& oldName,
                                                      const std::string& proposal, RenameLabels labels,
                                                      const NameRules& rules)
{
    return ask(owner, help, renameQuestion(oldName, proposal, labels, rules));
}

} // namespace torvane::inline tollam
