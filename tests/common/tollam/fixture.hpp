// A board, and a dialog with one control of each kind to try the dialog tools on.
#pragma once

#include "common/tollam/tollam.hpp"
#include "common/utility/utility.hpp"
#include "platform/catalogue/templates.hpp"
#include "support/board/board.hpp"
#include "support/user/user.hpp"

namespace torvane::test {

struct DialogTools : WindowTest {
    // The control absent is left out of the dialog below, for tests of reading a field that is not
    // there.
    enum Control { field = 100, combo, firstRadio, secondRadio, thirdRadio, absent };

    DialogTools()
    {
        initTollam();
        initUtilities();
    }

    // Presses OK itself once the script returns, so a script must leave the dialog open.
    void inDialog(const std::function<void(DialogUser)>& script)
    {
        using namespace templates;
        // The enumerator combo hides the template function of the same name, which is why that
        // call is qualified.
        dialog("TOOLS", "Tools",
               column(labelled("Value:", edit(field)), labelled("List:", templates::combo(combo)),
                      radio(firstRadio, "A"), radio(secondRadio, "B"), radio(thirdRadio, "C"), buttons(ok())));
        expectDialog("TOOLS", [&](DialogUser user) {
            script(user);
            user.ok();
        });
        runDialog("TOOLS", GUIgetMainWindow(), {});
    }

    Board board{4};
};

} // namespace torvane::test
