// The tool bar, whose buttons go down and come up only as the program says.

#include "frame.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

// Shows tool buttons whose state follows the program: a click only queues the button's command,
// and GUIsetToolState or latchTool later puts the button down. Each bar keeps a list that pairs a
// button's description with its QAction, and lookups by command go through it. Functions given a
// Window act on that bar, while findTool, latchTool and rightClickTool act on the main frame's.
// Latching tools form one group, in which putting one down raises the others.
constexpr int iconSide = 22;
constexpr int barPadding = 14;

struct Tool {
    ToolButton button;
    // Belongs to the tool bar, which created it.
    QAction* action;
};

class ToolBar : public QToolBar {
public:
    explicit ToolBar(QWidget* parent) : QToolBar(parent)
    {
        setIconSize({iconSide, iconSide});
        // The picture below keeps its size while the bar is emptied and filled.
        setFixedHeight(iconSide + barPadding);
        layout()->setSpacing(0);
    }

    // The result points into the list, so it must not be kept across adding a tool or emptying the
    // bar.
    const Tool* find(EventId command) const
    {
        const auto found = std::ranges::find(tools, command, [](const Tool& tool) { return tool.button.command; });
        return found == tools.end() ? nullptr : &*found;
    }

    void latch(EventId command)
    {
        for (const Tool& tool : tools)
            if (tool.button.behaviour == ToolBehaviour::latching)
                tool.action->setChecked(tool.button.command == command);
    }

    std::vector<Tool> tools;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // Between buttons actionAt gives null, and separators are not in the list, so neither
        // finds a tool.
        if (const auto tool = std::ranges::find(tools, actionAt(event->pos()), &Tool::action); tool != tools.end())
            rightClickTool(tool->button.command);
    }
};

ToolBar* mainBar()
{
    return mainFrame() ? widgetAs<ToolBar>(mainFrame()->toolBar) : nullptr;
}

const Tool* mainTool(EventId command)
{
    return mainBar() ? mainBar()->find(command) : nullptr;
}

} // namespace

QWidget* makeToolBar(Frame* frame)
{
    return new ToolBar{frame};
}

QAction* findTool(EventId command)
{
    const Tool* tool = mainTool(command);
    return tool ? tool->action : nullptr;
}

void latchTool(EventId command)
{
    // A momentary or unknown command leaves the latched tool as it is.
    if (const Tool* tool = mainTool(command); tool && tool->button.behaviour == ToolBehaviour::latching)
        mainBar()->latch(command);
}

void rightClickTool(EventId command)
{
    // The enabled state is tested here because this path does not go through the action's trigger,
    // which ignores disabled actions by itself.
    if (const Tool* tool = mainTool(command); tool && tool->button.takesRightClick && tool->action->isEnabled())
        queueCommand(command, fromRightClick);
}

} // namespace qt

using namespace qt;

bool GUIaddToolBitmap(Window bar, const ToolButton& button)
{
    auto* toolBar = widgetAs<ToolBar>(bar);
    if (!toolBar)
        return fail(SystemError::invalidHandle);
    const templates::Picture* picture = templates::findBitmap(button.bitmap);
    if (!picture)
        return false;
    QAction* action = toolBar->addAction(loadIcon(picture->file), toQt(picture->tip));
    action->setCheckable(true);
    // For a button that is up, the click checks it and toggle() unchecks it again. Toggling does
    // not emit triggered, so this does not call itself.
    QObject::connect(action, &QAction::triggered, [action, command = button.command] {
        action->toggle(); // Undoes the toolkit's own change.
        queueCommand(command);
    });
    toolBar->tools.push_back({button, action});
    return true;
}

bool GUIaddToolSpace(Window bar)
{
    auto* toolBar = widgetAs<ToolBar>(bar);
    return toolBar ? toolBar->addSeparator() != nullptr : fail(SystemError::invalidHandle);
}

void GUIemptyToolBar(Window bar)
{
    if (auto* toolBar = widgetAs<ToolBar>(bar)) {
        // Emptied before the actions are deleted, so no entry is left with a dangling pointer.
        toolBar->tools.clear();
        qDeleteAll(toolBar->actions());
    }
}

void GUIreleaseCurrentTool(Window bar)
{
    // Latches a command that no tool should carry, so every latching tool comes up and momentary
    // ones stay as they are.
    if (auto* toolBar = widgetAs<ToolBar>(bar))
        toolBar->latch(EventId{});
}

void GUIsetToolState(Window bar, EventId command, ToolState state)
{
    auto* toolBar = widgetAs<ToolBar>(bar);
    const Tool* tool = toolBar ? toolBar->find(command) : nullptr;
    if (!tool)
        return;
    tool->action->setEnabled(state != ToolState::grey);
    // A momentary tool follows the state both ways. A latching one only goes down here; it comes
    // up when another is latched or the current tool is released.
    if (tool->button.behaviour == ToolBehaviour::momentary)
        tool->action->setChecked(state == ToolState::pressed);
    else if (state == ToolState::pressed)
        toolBar->latch(command);
}

} // namespace torvane::inline gui
