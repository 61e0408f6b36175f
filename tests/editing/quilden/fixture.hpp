// The program with two components on its board, and a short way through the query command.
#pragma once

#include "../fendry/fixture.hpp"
#include "automation/qunf/qunf.hpp"
#include "editing/quilden/ids.hpp"

namespace torvane::test {

namespace id = quilden::id;
namespace str = quilden::str;

inline const std::string marker = "***";

inline ItemRef whole(Handle symbol)
{
    return refTo(ItemClass::Component, symbol);
}

inline ItemRef piece(ItemRef item, ItemClass subItem, int index)
{
    item.sub1 = subItem;
    item.sub2 = index;
    return item;
}

inline ItemRef segment(Handle route, int number)
{
    return {.itemClass = ItemClass::Route, .handle = route, .sub3 = number};
}

/// A length in thou, as it is typed in the design's units.
inline std::string typed(int thou)
{
    return dsuToUserUnitString(thou * unitsPerThou);
}

/// Selects the items and works their dialog; `inside` expects what opens meanwhile. Then OK is pressed, and Cancel if
/// that leaves the dialog open. Tells whether OK closed it.
inline bool query(const std::vector<ItemRef>& items, std::string_view name, std::function<void(DialogUser)> script,
                  std::function<void()> inside = {})
{
    deselectAll();
    for (const ItemRef& item : items)
        EXPECT_TRUE(setItemSelection(item, false));
    sendEvent(EV_SELECTION_CHANGED);
    vistrel::redrawPicture();
    settle();
    bool accepted = false;
    expectDialog(name, [&](DialogUser user) {
        script(user);
        if (user.isOpen() && user.enabled(okButton))
            user.ok();
        accepted = !user.isOpen();
        if (!accepted)
            user.cancel();
    });
    if (inside)
        inside();
    chooseCommand(ID_QUERY);
    return accepted;
}

inline std::string backAnnotation()
{
    EXPECT_TRUE(qunf::appendChangesQunfToDesignQunf(pathOf("board.pcb"), "", true));
    return readText(pathOf("board.qun"));
}

} // namespace torvane::test
