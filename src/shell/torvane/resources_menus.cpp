// The menus of every type of design, with their help lines and keys.

#include "ids.hpp"

#include "common/help/tables.hpp"
#include "platform/catalogue/templates.hpp"
#include "platform/hovrel/commands.hpp"

namespace torvane::shell {
namespace {

using namespace templates;

// Turns one table of headings and entries into six menu bars, one for each type of design and one
// for a frame without a design, with their help lines, help index and keys. The Contribution at
// the end drives the work. It first has declareHelpLines declare a string for each command and
// pair the two, and packs the pairs once. Then, for each face, dropDownFor filters the headings by
// the bit of that face, and what remains is stored under the prefix of the face. The menu help and
// the help index are the same under each prefix, and the keys are stored once without one.
enum : Flags {
    // Each face has a bit of its own, so an entry can name several: pcb | com | doc is 1 + 4 + 16
    // = 21, and testing it against scm, 2, finds nothing. A new face needs the next free bit, a
    // place in designs if it is a design, and a row in the faces of the Contribution.
    pcb = 1,
    scm = 2,
    com = 4,
    sym = 8,
    doc = 16,
    // The face of a frame that holds no design. It stays out of designs, so an entry marked
    // designs disappears from that menu.
    noDesign = 32,
    // 1 + 2 + 4 + 8 + 16 = 31, the five types of design without the empty frame.
    designs = pcb | scm | com | sym | doc,
    // 31 + 32 = 63, all six faces. Among the entries marked so are New, Open and Exit, which make
    // sense before a design is there.
    everywhere = designs | noDesign
};

// One line of a drop-down menu. The table fills the members by position, so their order must not
// change without the table. The texts are views that own nothing. They stay valid because the
// table is written with string literals.
struct Entry {
    // Zero marks a separator, so no real command may have that number: its entry would lose its
    // text in the menu and get no help line.
    EventId command = 0;
    // The & stands before the letter that picks the entry from the keyboard. Letters need to
    // differ only among entries that one face shows together. In the Add menu both Test &Point and
    // &Pin use P, but the first is for pcb | scm and the second for com | sym, so they never meet.
    std::string_view text;
    // A separator keeps this default, but it has no effect there: dropDownFor tests the command
    // first and places separators by their neighbours, not by their faces.
    Flags faces = everywhere;
    // Does not travel with the menu. declareHelpLines declares it as a string of its own, which is
    // found through the command.
    std::string_view help;
};
// An entry with nothing but defaults. The code recognises it by its command alone.
constexpr Entry separator{};

// One drop-down menu as written for all faces together. A heading without an entry for some face
// is left out of that menu bar: every command under Tools is for pcb, so only the board's menu has
// that heading.
struct Heading {
    std::string_view text;
    std::vector<Entry> entries;
};

// clang-format off
const Heading menuBar[] = {
    {"&File", {
        {ID_NEW,                  "&New...",                     everywhere,      "Start a new board, component or symbol"},
        {ID_OPEN,                 "&Open...",                    everywhere,      "Open a design, or import an archive or an earlier layout"},
        {ID_RELOAD,               "&Reload",                     designs,         "Discard the changes and read the design again"},
        separator,
        {ID_SAVE,                 "&Save",                       designs,         "Save the design"},
        {ID_SAVE_AS,              "Save &As...",                 designs,         "Save the design under another name"},
        separator,
        {ID_IMPORT,               "&Import...",                  pcb | com | doc, "Read an archive or an earlier layout into this design"},
        {ID_EXPORT,               "&Export...",                  pcb | com | doc, "Write the design as a PCB archive"},
        {ID_TITLE,                "Design &Title...",            designs,         "Change the title that reports and plots show"},
        separator,
        {ID_PRINT_SETUP,          "Print Set&up...",             designs,         "Choose the printer and its paper"},
        {ID_PRINT,                "&Print...",                   designs,         "Print the design as it is displayed"},
        separator,
        {ID_EXIT,                 "E&xit",                       everywhere,      "Leave Torvane"},
    }},
    {"&Edit", {
        {ID_CUT,                  "Cu&t",                        designs,         "Move the selection to the clipboard"},
        {ID_COPY,                 "&Copy",                       designs,         "Copy the selection to the clipboard"},
        {ID_PASTE,                "&Paste",                      designs,         "Place a copy of what the clipboard holds"},
        {ID_DELETE,               "&Delete",                     designs,         "Delete the selection"},
        separator,
        {ID_CLIP_TO_MEMORY,       "Use C&lipboard",              designs,         "Cut, copy and paste through the clipboard"},
        {ID_CLIP_TO_FILE,         "Use a &File",                 designs,         "Cut, copy and paste through a file of your choice"},
        separator,
        {ID_GRAB_WINDOW,          "Copy &Window Picture",        designs,         "Copy the picture for use in other programs"},
        separator,
        {ID_POINTER,              "&Select",                     designs,         "Select items, and drag them"},
        {ID_QUERY,                "Pr&operties...",              designs,         "See and change the properties of items"},
        separator,
        {ID_GROUP,                "&Group",                      designs,         "Make the selected items act as one"},
        {ID_UNGROUP,              "&Ungroup",                    designs,         "Dissolve the selected groups"},
        separator,
        {ID_FIX,                  "F&ix",                        designs,         "Keep the selected items from being moved"},
        {ID_UNFIX,                "U&nfix",                      designs,         "Let the selected items be moved again"},
    }},
    {"&View", {
        {ID_REFRESH,              "&Refresh",                    designs,         "Paint the picture again"},
        separator,
        {ID_ZOOM_FIT,             "Zoom to &Fit",                designs,         "Show the whole design"},
        {ID_ZOOM_FRAME,           "Zoom to Fr&ame",              designs,         "Drag a frame around what you want to see"},
        {ID_ZOOM_IN,              "Zoom &In",                    designs,         "Magnify the middle of the picture"},
        {ID_ZOOM_OUT,             "Zoom &Out",                   designs,         "Show more around the middle of the picture"},
        separator,
        {ID_ZOOM_IN_AT,           "Zoom In at &Pointer",         designs,         "Magnify what lies under the pointer"},
        {ID_ZOOM_OUT_AT,          "Zoom O&ut at Pointer",        designs,         "Show more around the pointer"},
        {ID_CENTRE_VIEW,          "&Centre on Pointer",          designs,         "Move what lies under the pointer to the middle"},
        separator,
        {ID_PREVIOUS_VIEW,        "Pre&vious View",              designs,         "Go back to the view before this one"},
        {ID_VIEWS,                "&Named Views...",             designs,         "Keep views by name, and go to them"},
        separator,
        {ID_DISPLAY,              "&Display Options...",         designs,         "Choose what is shown, and in which colours"},
        {ID_SHEET,                "&Sheet...",                   scm,             "Go to another sheet, or add one"},
    }},
    {"&Add", {
        {ID_ADD_COMPONENT,        "&Component...",               pcb | scm,       "Place components from the design or a library"},
        {ID_ADD_DOC_SYMBOL,       "&Documentation Symbol...",    pcb | scm,       "Place a title block, logo or other drawing"},
        {ID_ADD_EDGE_CONNECTOR,   "&Edge Connector...",          pcb | scm,       "Place the pads of an edge connector"},
        {ID_ADD_SIGNAL_CONNECTOR, "&Signal Connector...",        scm,             "Place a supply or ground symbol"},
        {ID_ADD_TEST_POINT,       "Test &Point...",              pcb | scm,       "Place test points"},
        separator,
        {ID_ADD_CONNECTION,       "Co&nnection",                 pcb | scm,       "Join two pins with a connection"},
        {ID_ADD_PIN,              "&Pin...",                     com | sym,       "Place a pin or a row of pins"},
        {ID_ADD_ORIGIN,           "&Origin...",                  com | sym | doc, "Place the origin, or the position of a label"},
        separator,
        {ID_ADD_TEXT,             "&Text...",                    designs,         "Place a text"},
        {ID_ADD_ATTRIBUTE,        "&Attribute...",               pcb | scm,       "Give an item a named value"},
        {ID_ADD_DIMENSION,        "Di&mension",                  pcb,             "Draw a dimension between two points"},
        separator,
        {ID_ADD_RECTANGLE,        "&Rectangle",                  designs,         "Draw a rectangle of the default shape type"},
        {ID_ADD_CIRCLE,           "C&ircle",                     designs,         "Draw a circle of the default shape type"},
        {ID_ADD_POLYGON,          "Pol&ygon",                    designs,         "Draw lines and arcs of the default shape type"},
    }},
    {"A&ctions", {
        {ID_MOVE,                 "&Move",                       designs,         "Move items"},
        {ID_ROTATE,               "&Rotate",                     designs,         "Turn items"},
        {ID_MIRROR,               "M&irror",                     designs,         "Mirror items, or move components to the other side"},
        separator,
        {ID_EDIT_SEGMENT,         "Edit &Segment",               designs,         "Route a connection, or reshape a track or outline"},
        {ID_MODIFY_ARC,           "Modify &Arc",                 designs,         "Bend a segment into an arc, or change an arc"},
        {ID_ARC_TO_LINE,          "Arc to &Line",                designs,         "Straighten an arc"},
        {ID_MITRE,                "Mi&tre Corner",               pcb,             "Cut a corner off at 45 degrees"},
        {ID_FILLET,               "&Fillet Corner",              designs,         "Round a corner"},
        separator,
        {ID_NECK,                 "&Neck Route",                 pcb,             "Narrow a stretch of track to its neck width"},
        {ID_UNROUTE,              "&Unroute...",                 pcb,             "Turn tracks back into connections"},
        separator,
        {ID_HIGHLIGHT_NETS,       "&Highlight Nets...",          pcb,             "Choose nets to show in the highlight colour"},
        {ID_RENUMBER_PINS,        "Renumber &Pins",              com | sym,       "Number the pins in the order that you click them"},
    }},
    {"&Libraries", {
        {ID_COMPONENT_LIBRARY,    "&Components...",              pcb | com | doc, "Manage the library of footprints"},
        {ID_SYMBOL_LIBRARY,       "&Symbols...",                 scm | sym,       "Manage the library of schematic symbols"},
        {ID_DOC_LIBRARY,          "&Documentation Symbols...",   designs,         "Manage the library of documentation symbols"},
        {ID_PARTS_LIBRARY,        "&Parts...",                   designs,         "Manage the parts libraries and their index"},
    }},
    {"&Settings", {
        {ID_ASSIGNMENTS,          "&Assignments...",             designs,         "Edit the pads, widths, text sizes and spacings"},
        {ID_DEFAULTS,             "&Defaults...",                designs,         "Choose what new items start with"},
        separator,
        {ID_LAYERS,               "&Layers...",                  pcb | com | doc, "Add, change and delete layers"},
        {ID_GRIDS,                "&Grids...",                   designs,         "Set the working, screen and named grids"},
        {ID_UNITS,                "&Units...",                   designs,         "Choose the units and their decimal places"},
        {ID_ATTRIBUTE_NAMES,      "Attribute &Names...",         designs,         "Edit the names that attributes can have"},
        separator,
        {ID_PREFERENCES,          "&Preferences...",             everywhere,      "Set how Torvane behaves, and its folders"},
    }},
    {"&Tools", {
        {ID_RULE_CHECK,           "&Design Rule Check...",       pcb,             "Mark where the layout breaks its spacing rules"},
        {ID_CONNECTION_CHECK,     "&Connection Check...",        pcb,             "Compare the nets with those of another design"},
        {ID_CONNECTION_LENGTH,    "Connection &Length",          pcb,             "Show the total length of the connections"},
        separator,
        {ID_RECONNECT,            "&Reconnect...",               pcb,             "Rearrange each net's connections to be shortest"},
        {ID_MERGE_CONNECTIONS,    "&Merge Connections...",       pcb,             "Join tracks that meet, and remove idle vias and stubs"},
        {ID_SWAP,                 "&Gate and Pin Swap...",       pcb,             "Shorten connections by swapping equal gates and pins"},
        separator,
        {ID_RENAME_BY_POSITION,   "Rename by &Position...",      pcb,             "Number the components in order across the board"},
        {ID_RENAME_BY_LIST,       "Re&name by List...",          pcb,             "Rename components from a list of old and new names"},
        separator,
        {ID_AUTO_PLACE,           "&Automatic Placement...",     pcb,             "Place the components that lie off the board"},
        {ID_MAXIMISE_COPPER,      "Ma&ximise Copper",            pcb,             "Grow copper to fill an area around other nets"},
        separator,
        {ID_BATCH_ROUTER,         "&Batch Router...",            pcb,             "Route connections automatically"},
        {ID_ROUTE_EDITOR,         "Route &Editor...",            pcb,             "Hand the board to the route editor"},
        {ID_EXPORT_TO_ROUTER,     "Export &to Router...",        pcb,             "Write the board as a router interchange file"},
        {ID_IMPORT_ROUTES,        "&Import Routes...",           pcb,             "Merge the tracks of a router interchange file"},
    }},
    {"&Output", {
        {ID_ARTWORK,              "&Artwork...",                 pcb,             "Plot the displayed layers for manufacture"},
        {ID_POWER_PLANE,          "&Power Plane...",             pcb,             "Plot a power plane with its reliefs and clearances"},
        {ID_NC_DRILL,             "&NC Drill...",                pcb,             "Write a drill tape"},
        {ID_DRILL_DRAWING,        "&Drill Drawing...",           pcb,             "Plot the holes with their letters"},
        separator,
        {ID_CHECK_PLOT,           "&Check Plot...",              pcb | scm,       "Make a quick plot for checking"},
        {ID_OUTPUT_SPOOL,         "&Send Spool File...",         pcb | scm,       "Send a plot file to a plotter's port"},
        {ID_DESIGN_REFERENCE,     "Design &Reference...",        pcb,             "Set the point by which a plot can be positioned"},
        separator,
        {ID_PARTS_LIST,           "Parts &List...",              pcb | scm,       "List the parts that the design uses"},
        {ID_BOARD_STATUS,         "&Board Status...",            pcb,             "Report the board's size, counts and completeness"},
    }},
    {"&Help", {
        {ID_HELP_CONTENTS,        "&Contents",                   everywhere,      "Show the contents of the help"},
        {ID_HELP_CONTEXT,         "C&urrent Tool",               everywhere,      "Show help for the running tool"},
        separator,
        {ID_HELP_TOOLS,           "&Tools",                      everywhere,      "Explain the buttons of the tool bar"},
        {ID_HELP_MENUS,           "&Menus",                      everywhere,      "Explain the menus"},
        {ID_HELP_KEYS,            "Mouse and &Keys",             everywhere,      "Explain the mouse and the keys"},
        {ID_HELP_TYPED,           "T&yped Commands",             everywhere,      "List the commands that can be typed"},
        {ID_HELP_GLOSSARY,        "&Glossary",                   everywhere,      "Explain the terms that Torvane uses"},
        separator,
        {ID_ABOUT,                "&About Torvane",              everywhere,      "Show the version"},
    }},
};

// The second id in each row is a command of the menu table. The first is the same one, except in
// the rows with an id that ends in _KEY, which let a key press be told from a choice in the menu.
// Ctrl++ and Ctrl+= share their ids because plus and equals are on one key of many keyboards. The
// rows are not filtered by face: F7 is here although Design Rule Check is in the board's menu
// only.
const std::vector<Accelerator> keys = {
    {"Ctrl+N", ID_NEW, ID_NEW},
    {"Ctrl+O", ID_OPEN, ID_OPEN},
    {"Ctrl+S", ID_SAVE, ID_SAVE},
    {"Ctrl+Shift+S", ID_SAVE_AS, ID_SAVE_AS},
    {"Ctrl+P", ID_PRINT, ID_PRINT},
    {"Ctrl+Q", ID_EXIT_KEY, ID_EXIT},
    {"Ctrl+X", ID_CUT, ID_CUT},
    {"Ctrl+C", ID_COPY, ID_COPY},
    {"Ctrl+V", ID_PASTE, ID_PASTE},
    {"Del", ID_DELETE, ID_DELETE},
    {"F2", ID_POINTER, ID_POINTER},
    {"Alt+Enter", ID_QUERY, ID_QUERY},
    {"Ctrl+G", ID_GROUP, ID_GROUP},
    {"Ctrl+Shift+G", ID_UNGROUP, ID_UNGROUP},
    {"F5", ID_REFRESH_KEY, ID_REFRESH},
    {"Ctrl+0", ID_ZOOM_FIT, ID_ZOOM_FIT},
    {"F4", ID_ZOOM_FRAME, ID_ZOOM_FRAME},
    {"Ctrl++", ID_ZOOM_IN_AT_KEY, ID_ZOOM_IN_AT},
    {"Ctrl+=", ID_ZOOM_IN_AT_KEY, ID_ZOOM_IN_AT},
    {"Ctrl+-", ID_ZOOM_OUT_AT_KEY, ID_ZOOM_OUT_AT},
    {"Home", ID_CENTRE_VIEW_KEY, ID_CENTRE_VIEW},
    {"Alt+Left", ID_PREVIOUS_VIEW, ID_PREVIOUS_VIEW},
    {"Ctrl+D", ID_DISPLAY, ID_DISPLAY},
    {"Ctrl+K", ID_ADD_CONNECTION, ID_ADD_CONNECTION},
    {"Ctrl+T", ID_ADD_TEXT, ID_ADD_TEXT},
    {"Ctrl+M", ID_MOVE, ID_MOVE},
    {"Ctrl+R", ID_ROTATE, ID_ROTATE},
    {"Ctrl+I", ID_MIRROR, ID_MIRROR},
    {"Ctrl+E", ID_EDIT_SEGMENT, ID_EDIT_SEGMENT},
    {"Ctrl+L", ID_COMPONENT_LIBRARY, ID_COMPONENT_LIBRARY},
    {"Ctrl+,", ID_PREFERENCES, ID_PREFERENCES},
    {"F7", ID_RULE_CHECK, ID_RULE_CHECK},
    {"F9", ID_BATCH_ROUTER, ID_BATCH_ROUTER},
    {"F1", ID_HELP_CONTEXT, ID_HELP_CONTEXT},
};
// clang-format on

/// The entries that belong to one face, with no separator at either end or beside another.
DropDown dropDownFor(const Heading& heading, Flags face)
{
    // Copies the heading into a string of its own, so the result does not depend on the table.
    DropDown dropDown{std::string{heading.text}};
    // True while a separator has been met but not yet placed. Placing it waits until an entry that
    // belongs to the face follows.
    bool parted = false;
    for (const Entry& entry : heading.entries) {
        if (entry.command == separator.command) {
            // A separator counts only once something has been kept, so none can come first.
            // Several in a row, with the entries between them filtered out, leave the flag true
            // and come out as one.
            parted = !dropDown.entries.empty();
        } else if (hasFlag(entry.faces, face)) {
            // Reads the flag and clears it in one step, so the separator goes in once, directly
            // before the entry that needs it. One that no kept entry follows is never placed. For
            // noDesign, File keeps New and Open, skips all up to Exit with its separators, and
            // ends as New, Open, one separator, Exit.
            if (std::exchange(parted, false))
                dropDown.entries.emplace_back();
            // Only the command and the text go into the menu. The faces have done their work by
            // now.
            dropDown.entries.push_back({entry.command, std::string{entry.text}});
        }
    }
    // The list may be empty if the face has no entry under this heading. The caller must test for
    // that, or the menu bar would show a heading with nothing below it.
    return dropDown;
}

// Does two things at once: it declares the help strings and returns the rows that link commands to
// them. It walks the whole table without a filter, so one result serves all faces. Call it once,
// not for each face, or the same strings would be declared again.
std::vector<MenuHelpRow> declareHelpLines()
{
    std::vector<MenuHelpRow> rows;
    for (const Heading& heading : menuBar)
        for (const Entry& entry : heading.entries)
            if (entry.command != separator.command) {
                // The number of the string follows from the command: ID_EXIT gets firstMenuHelp
                // itself, and a command 3 above ID_EXIT gets firstMenuHelp + 3. So ID_EXIT must be
                // the lowest command in the table, and the numbers from firstMenuHelp up to the
                // highest command must be free for these lines.
                rows.push_back({entry.command, str::firstMenuHelp + entry.command - ID_EXIT});
                // Takes the number back from the row just added, so the row and its string cannot
                // disagree.
                strings({{rows.back().text, entry.help}});
            }
    // The names of recent files are not in the table, so they share this one line, whose number
    // must lie outside the range derived above.
    strings({{str::recentFileHelp, "Open this design"}});
    // Counts through the ids with both ends included, so ID_RECENT_1 to ID_RECENT_5 must be
    // consecutive. Any other command between them would get this help line too.
    for (EventId command = ID_RECENT_1; command <= ID_RECENT_5; ++command)
        rows.push_back({command, str::recentFileHelp});
    return rows;
}

// Everything that does not depend on the face is made before the loop, and the loop adds only what
// is named by a prefix.
const Contribution contribution{[] {
    // Holds rows for all commands of the table, so a face also carries the rows of entries that
    // its menu does not show.
    const std::string menuHelp = packMenuHelp(declareHelpLines());
    // One row names both ends of the topics, tools and last, so a topic added between them needs
    // no change here.
    const std::string helpIndex = packHelpIndex({{HelpTopic::tools, HelpTopic::last, "torvane"}}, "torvane");
    // The prefixes must agree with those that faceOf gives, because the frame forms the names of
    // its menu, menu help and help index from them. Each row has exactly one bit. With two,
    // dropDownFor could mix the entries of two faces in one menu.
    const std::pair<std::string, Flags> faces[] = {{"PCB", pcb}, {"SCM", scm}, {"COM", com},
                                                   {"SYM", sym}, {"DOC", doc}, {"MIN", noDesign}};
    for (const auto& [prefix, face] : faces) {
        std::vector<DropDown> dropDowns;
        for (const Heading& heading : menuBar)
            if (DropDown dropDown = dropDownFor(heading, face); !dropDown.entries.empty())
                dropDowns.push_back(std::move(dropDown));
        // The list is made anew for each face, so it can be moved away here. MIN ends with three
        // headings, File, Settings and Help, while PCB keeps all ten.
        menu(prefix + "MENU", std::move(dropDowns));
        // Stores the same bytes under six names, such as PCBMENUHELP, so that one prefix is enough
        // to find all that belongs to a face.
        data(DataType::menuHelp, prefix + "MENUHELP", menuHelp);
        // The case of this name differs from the two above: it gives PCBhelpIndex beside PCBMENU
        // and PCBMENUHELP.
        data(DataType::helpIndex, prefix + "helpIndex", helpIndex);
    }
    // Stands outside the loop because the keys are the same for all faces and their name has no
    // prefix.
    accelerators("ACCEL", keys);
}};

} // namespace
} // namespace torvane::shell
