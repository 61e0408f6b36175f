// Reaches the editors as a user does.
#pragma once

#include "assignments/assigns/ids.hpp"
#include "common/tollam/ids.hpp"
#include "support/program/program.hpp"

namespace torvane::test {

using namespace assigns;
using Kind = AssignmentKind;
using Script = std::function<void(DialogUser)>;

struct Assignments : BoardTest {
    /// Presses a button of the overview and runs a script in the dialog that it opens.
    static void inEditor(ControlId button, std::string_view templateName, const Script& script,
                         std::string_view overviewName = "ASSIGNS_MAIN_PCB")
    {
        expectDialog(overviewName, [&](DialogUser user) {
            expectDialog(templateName, script);
            user.press(button);
            user.cancel();
        });
        chooseCommand(ID_ASSIGNMENTS);
    }

    static void expectName(std::string_view templateName, std::string name)
    {
        expectDialog(templateName, [name](DialogUser user) {
            user.type(naming::name, name);
            user.ok();
        });
    }

    static void expectLayer(std::string name)
    {
        expectDialog("ASSIGNS_GET_LAYER", [name](DialogUser user) {
            user.choose(editor::layers, name);
            user.ok();
        });
    }
};

} // namespace torvane::test
