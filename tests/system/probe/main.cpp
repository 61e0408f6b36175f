// A frame with a menu, bars and a picture, which writes each event that it gets as a line of events.txt.

#include "platform/catalogue/templates.hpp"
#include "platform/gui/gui.hpp"

#include <fstream>

using namespace torvane;

namespace {

// The numbers by which the status bar's fields are addressed, counting up from 1 to 5.
enum Field { light = 1, prompt, commandLine, position, names };

// Set by `makeBars`, which has to run before the network starts, since the handlers write to this
// bar.
Window statusBar;

void note(const std::string& line)
{
    // Opened and closed for each line, so that the line is in the file at once and a reader can
    // follow while the probe runs. Lines of an earlier run in the same folder stay in front.
    std::ofstream{"events.txt", std::ios::app} << line << '\n';
}

bool noteEvent(EventRecord& event)
{
    note(tsprintfNT("%d %d %d", event.id, argumentOf<int>(event), event.word));
    return false;
}

bool notePosition(EventRecord& event)
{
    // Under the transform that `main` installs, a design position has the same numbers as the
    // pixel in the graphics window.
    note(tsprintfNT("%d at %d,%d", event.id, event.pointer.x, event.pointer.y));
    return false;
}

bool showPosition(EventRecord& event)
{
    // Moves go to the status bar and not to the file, which they would flood.
    return GUIsetToolText(statusBar, position, tsprintfNT("%d, %d", event.pointer.x, event.pointer.y));
}

void showCommandLine(bool shown, std::string_view text = {})
{
    // The prompt and the command line share one place, so exactly one of them is shown. Hiding the
    // command line also empties it, since the text is then left at its default.
    GUIsetToolText(statusBar, commandLine, text);
    showToolField(statusBar, prompt, !shown);
    showToolField(statusBar, commandLine, shown);
    // Comes last, when the field that is to take the focus is already visible.
    shown ? focusToolField(statusBar, commandLine) : focusWindow(GUIgetMainWindow());
}

bool beginTyping(EventRecord& event)
{
    // The character that opens the command line becomes its first one and would otherwise be lost:
    // typing "g" opens it with "g" in it.
    showCommandLine(true, std::string(1, static_cast<char>(argumentOf<int>(event))));
    return true;
}

bool followTyping(EventRecord& event)
{
    // A line end at the end of the text means that Enter was pressed. "move 5" arrives as eight
    // characters, and the last two are cut off before it is noted.
    const std::string line = GUIgetToolTextStr(statusBar, commandLine);
    if (line.ends_with("\r\n"))
        note("typed " + line.substr(0, line.size() - 2));
    // Losing the focus closes the field as well, but without a note. The text was read above
    // because closing clears it.
    if (line.ends_with("\r\n") || event.word == FieldNotice::focusLost)
        showCommandLine(false);
    return true;
}

bool paint(EventRecord& event)
{
    const Drawing drawing{event.window, Drawing::InvalidRegion{}};
    setBrush(drawing, rgb(0, 160, 0));
    drawRectangle(drawing, {100, 100}, {200, 200});
    // Twelve columns, 60 pixels apart, draw the same shapes with pens of width 0 to 11. The first
    // starts at x = 40 and the last at 700. The lines grow steeper, from level to a drop of 88
    // pixels, and the ellipses grow from 2 to 35 pixels across.
    for (int width = 0; width < 12; ++width) {
        setPen(drawing, Pen{rgb(240, 200, 60), width});
        const int x = 40 + 60 * width;
        drawLine(drawing, {x, 260}, {x + 40, 260 + 8 * width});
        drawArc(drawing, {x, 380}, {x + 40, 420}, {x + 40, 390}, {x + 20, 420});
        drawEllipse(drawing, {x, 450}, {x + 2 + 3 * width, 452 + 3 * width});
        drawPolygon(drawing, std::array<Point, 3>{{{x, 520}, {x + 40, 530}, {x + 10, 570}}});
    }
    return true;
}

void declare(Network network)
{
    // Each entry uses the same state and stays in it, so events are answered in whatever order
    // they come. This group is noted with its argument and word, the next with the pointer's
    // position.
    for (const EventId event : std::to_array<EventId>({EV_CANCEL, EV_CURSOR_KEY, ID_SAVE, ID_MOVE, EV_CLOSE_REQUEST}))
        onEvent(network, {0, event, nullptr, noteEvent, stay});
    for (const EventId event :
         std::to_array<EventId>({EV_POINTER_PRESS, EV_POINTER_TOGGLE, EV_POINTER_SEGMENT, EV_POINTER_FINISH,
                                 EV_DRAG_START, EV_DRAG_TOGGLE_SEGMENT, EV_DRAG_END, ID_ZOOM_IN_AT_KEY}))
        onEvent(network, {0, event, nullptr, notePosition, stay});
    onEvent(network, {0, EV_POINTER_MOVE, nullptr, showPosition, stay});
    onEvent(network, {0, EV_CHARACTER, nullptr, beginTyping, stay});
    onEvent(network, {0, EV_COMMAND_FIELD, nullptr, followTyping, stay});
    onEvent(network, {0, EV_WINDOW_PAINT, nullptr, paint, stay});
    onEvent(network, {0, ID_EXIT, nullptr, [](EventRecord&) { return GUIquitEventLoop(), true; }, stay});
}

void makeBars(Window frame)
{
    const Window tools = *GUIcreateToolBar(BarKind::tools, frame);
    GUIaddToolBitmap(tools, {ID_MOVE, 1, ToolBehaviour::latching, true});
    GUIaddToolSpace(tools);
    GUIaddToolBitmap(tools, {ID_SAVE, 1, ToolBehaviour::momentary});

    statusBar = *GUIcreateToolBar(BarKind::status, frame);
    GUIaddToolTrafficLight(statusBar, light);
    GUIaddToolText(statusBar, prompt, "Click the first corner of the rectangle", 20, 30);
    // Applies to the tool added next, so it must stand between the prompt and the edit field that
    // is to lie over it.
    GUIoverlayNextTool(statusBar);
    GUIaddToolEdit(statusBar, commandLine, 100);
    GUIaddToolText(statusBar, position, " ", 8, 12);
    GUIaddToolText(statusBar, names, "Grid 25||Top Copper||Width 10||GND", 400, 400);
    // Starts in the state that `showCommandLine(false)` restores: prompt visible, command line
    // hidden.
    showToolField(statusBar, commandLine, false);
}

} // namespace

int main()
{
    // The templates are registered in memory before anything looks them up: the accelerators are
    // loaded just below, and the menu is named when the frame is made.
    templates::bitmap(1, "probe.svg", "Probe");
    templates::menu("MENU", {{"&File", {{ID_SAVE, "&Save"}, {}, {ID_EXIT, "E&xit"}}}});
    templates::accelerators("KEYS", {{"Ctrl+S", ID_SAVE, ID_SAVE}, {"Ctrl++", ID_ZOOM_IN_AT_KEY, ID_SAVE}});
    if (!GUIinit() || !GUIloadAccelerator("KEYS"))
        return EXIT_FAILURE;
    const Window frame = *GUIcreateWindow({.menu = "MENU", .title = "Probe"});
    showWindow(frame);
    makeBars(frame);
    const Window graphics = *GUIcreateWindow({.kind = WindowKind::graphics, .parent = frame});
    showWindow(graphics);
    GUIsetTransformCallback([](Window, Point pixel) { return DsPoint{pixel.x, pixel.y}; });
    loadAndStartTN({getUniqueSetId(), getUniqueNetworkId()}, Window::any, declare, "Probe");
    GUIsetHelpHandler([] { note("help"); });
    GUIprocessPaintEvents();
    // Written once the windows stand, the network listens and the first paint is done. A reader
    // can turn window pixels into screen positions with it: if the corner is at 300,200, then
    // pixel 100,100 is at 400,300.
    const Point origin = clientToScreen(graphics, {});
    note(tsprintfNT("%d %d %d", origin.x, origin.y, getWindowRect(frame).width()));
    GUIeventLoop();
    return GUIexit();
}
