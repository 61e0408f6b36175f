// The Attribute Names dialog, and the one that edits a single name.
#include "dialog_parts.hpp"

#include "common/utility/utility.hpp"

namespace torvane::inline settings {

using namespace detail;

namespace {

struct NameDraft {
    ItemClass nameId = ItemClass::None; ///< None for a name that the design does not have yet.
    std::string name;
    ItemClass owner = ItemClass::Any;
};
using NameDrafts = std::vector<NameDraft>;

NameDrafts readNames()
{
    NameDrafts drafts;
    for (int slot = 0; slot < maxAttributeNames; ++slot)
        if (const ItemClass nameId = getUdaArray(slot); !getUdaName(nameId).empty())
            drafts.push_back({nameId, getUdaName(nameId), getUdaOwnerType(nameId)});
    return drafts;
}

bool storeNames(const NameDrafts& drafts)
{
    // A name in use cannot be emptied, so one that changes first makes way under a name that nobody can type.
    for (const NameDraft& old : readNames()) {
        const auto draft = std::ranges::find(drafts, old.nameId, &NameDraft::nameId);
        const bool isKept = draft != drafts.end();
        if ((!isKept || draft->name != old.name) &&
            !putUdaName(old.nameId, isKept ? tsprintfNT("\n%d", old.nameId) : ""))
            return false;
    }
    return std::ranges::all_of(drafts, [](const NameDraft& draft) {
        const ItemClass nameId = draft.nameId != ItemClass::None ? draft.nameId : findUdaName({});
        return putUdaName(nameId, draft.name) && putUdaOwnerType(nameId, draft.owner);
    });
}

void showNames(Dialog dialog, const NameDrafts& drafts, int chosen)
{
    std::vector<std::vector<std::string>> rows;
    for (const NameDraft& draft : drafts)
        rows.push_back({draft.name, getItemClassName(draft.owner)});
    showTable(dialog, str::attributeHeadings, rows, chosen);
}

bool editName(Window owner, const NameDrafts& drafts, NameDraft& draft)
{
    const auto show = [&](Dialog dialog) {
        refreshAttributeOwnersCombo(dialog, attributeControl::owner, draft.owner, OwnerRows::withAny);
        showName(dialog, draft.name, NameLimit::attribute);
    };
    const auto accept = [&](Dialog dialog) {
        const auto isTaken = [&](const std::string& name) { return isNameOfAnother(drafts, name, draft.name); };
        if (readName(dialog, draft.name, validAttributeName, isTaken)) {
            draft.owner = selectedOr(dialog, attributeControl::owner, draft.owner);
            endDialog(dialog, true);
        }
    };
    return runSettingsDialog("SETTINGS_ATTRIBUTE_NAME", owner, HelpTopic::attributeNames,
                             {.opened = show, .accepted = accept}) == Outcome::Accepted;
}

} // namespace

Outcome detail::editAttributeNames(Window owner)
{
    NameDrafts drafts = readNames();
    const auto add = [&](Dialog dialog) {
        if (std::ssize(drafts) >= maxAttributeNames)
            return errorMessageBox(dialog, formatString(str::noRoomForAttribute, maxAttributeNames));
        if (NameDraft draft; editName(dialog, drafts, draft)) {
            drafts.push_back(draft);
            showNames(dialog, drafts, static_cast<int>(drafts.size()));
        }
    };
    const auto change = [&](Dialog dialog, int row) {
        if (editName(dialog, drafts, drafts[row]))
            showNames(dialog, drafts, row);
    };
    const auto remove = [&](Dialog dialog, int row) {
        if (drafts[row].nameId != ItemClass::None && isUdaUsed(drafts[row].nameId))
            return errorMessageBox(dialog, formatString(str::attributeInUse, drafts[row].name));
        drafts.erase(drafts.begin() + row);
        showNames(dialog, drafts, row);
    };
    const Outcome outcome = runSettingsDialog(
        "SETTINGS_ATTRIBUTE_NAMES", owner, HelpTopic::attributeNames,
        {.opened = [&](Dialog dialog) { showNames(dialog, drafts, 0); }, .on = tableReactions(add, change, remove)});
    return outcome == Outcome::Accepted && !storeNames(drafts) ? Outcome::Failed : outcome;
}

bool changeUdaNames(EventRecord& event)
{
    return finishCommand(editAttributeNames(event.window));
}

} // namespace torvane::inline settings
