// The menu, help, tool bar and icon follow the type of the design.

#include "shell.hpp"

#include "common/help/help.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shell {
namespace {
bool typeSwitchPending = false;
}

Face faceOf(DesignType type)
{
    switch (type) {
    case DesignType::Pcb: return {"PCB", Icon::board};
    case DesignType::Schematic: return {"SCM", Icon::schematic};
    case DesignType::Component: return {"COM", Icon::component};
    case DesignType::Symbol: return {"SYM", Icon::symbol};
    case DesignType::DocSymbol: return {"DOC", Icon::symbol};
    default: return {"MIN", Icon::program};
    }
}

void setTypeSwitchPending(bool pending)
{
    typeSwitchPending = pending;
}

bool followDesignType(EventRecord&)
{
    if (!std::exchange(typeSwitchPending, false))
        return true;
    const DesignType type = getDesignType();
    const Face face = faceOf(type);
    if (!loadMenuHelp(face.prefix + "MENUHELP"))
        reportLastError();
    if (setMenu(GUIgetMainWindow(), face.prefix + "MENU"))
        filbo::initFileList();
    else
        reportLastError();
    tickClipboardTarget();
    if (toolBar() == Window::none)
        createToolBar(type);
    else
        fillToolBar(type);
    if (!setWindowIcon(GUIgetMainWindow(), face.icon))
        reportLastError();
    return true;
}

bool followHelpType(EventRecord&)
{
    loadHelpIndex(faceOf(getDesignType()).prefix);
    return true;
}

} // namespace torvane::shell
