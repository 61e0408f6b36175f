// The pictures of the tool bar and the frame, and the About box.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::shell {
namespace {

using namespace templates;

// Declares the pictures of the tool bar buttons with a short text for each, five frame icons, and
// the About box, all from one lambda handed to a Contribution. The tool bar's ToolButton entries
// carry the same Bitmap numbers, so a number is what ties a button to its picture here.
const Contribution contribution{[] {
    bitmap(Bitmap::pointer, "pointer.svg", "Select");
    bitmap(Bitmap::move, "move.svg", "Move");
    bitmap(Bitmap::rotate, "rotate.svg", "Rotate");
    bitmap(Bitmap::mirror, "mirror.svg", "Mirror");
    bitmap(Bitmap::editSegment, "edit_segment.svg", "Route, or edit a segment");
    bitmap(Bitmap::modifyArc, "modify_arc.svg", "Modify an arc");
    bitmap(Bitmap::arcToLine, "arc_to_line.svg", "Turn an arc into a line");
    bitmap(Bitmap::query, "query.svg", "Properties");
    bitmap(Bitmap::cut, "cut.svg", "Cut");
    bitmap(Bitmap::copy, "copy.svg", "Copy");
    bitmap(Bitmap::paste, "paste.svg", "Paste");
    bitmap(Bitmap::component, "component.svg", "Add a component");
    bitmap(Bitmap::docSymbol, "doc_symbol.svg", "Add a documentation symbol");
    bitmap(Bitmap::testPoint, "test_point.svg", "Add a test point");
    bitmap(Bitmap::connection, "connection.svg", "Add a connection");
    bitmap(Bitmap::text, "text.svg", "Add a text");
    bitmap(Bitmap::attribute, "attribute.svg", "Add an attribute");
    bitmap(Bitmap::dimension, "dimension.svg", "Add a dimension");
    // A schematic's tool bar puts this picture on ID_ADD_COMPONENT, the command that shows
    // Bitmap::component on a board. One command thus has two pictures and two texts.
    bitmap(Bitmap::symbol, "symbol.svg", "Add a symbol");
    // Goes with blockButton, which is not one of the ID_ commands of the menus.
    bitmap(Bitmap::block, "block.svg", "Block");
    bitmap(Bitmap::signalConnector, "signal_connector.svg", "Add a signal connector");
    bitmap(Bitmap::edgeConnector, "edge_connector.svg", "Add an edge connector");
    bitmap(Bitmap::pin, "pin.svg", "Add a pin");
    bitmap(Bitmap::origin, "origin.svg", "Add an origin");
    // The hint holds for the three buttons that shapeTool makes, so keep these texts in step with
    // its last field.
    bitmap(Bitmap::rectangle, "rectangle.svg", "Add a rectangle (right click: shape defaults)");
    bitmap(Bitmap::circle, "circle.svg", "Add a circle (right click: shape defaults)");
    bitmap(Bitmap::polygon, "polygon.svg", "Add a polygon (right click: shape defaults)");
    bitmap(Bitmap::refresh, "refresh.svg", "Refresh the picture");
    bitmap(Bitmap::zoomFrame, "zoom_frame.svg", "Zoom to a frame");
    bitmap(Bitmap::zoomIn, "zoom_in.svg", "Zoom in");
    bitmap(Bitmap::zoomOut, "zoom_out.svg", "Zoom out");

    icon(Icon::program, "torvane.svg");
    icon(Icon::board, "frame_board.svg");
    icon(Icon::component, "frame_component.svg");
    icon(Icon::schematic, "frame_schematic.svg");
    icon(Icon::symbol, "frame_symbol.svg");

    // No button shows the banner, so it has no text. The dialog below refers to it by its number.
    bitmap(Bitmap::banner, "splash.svg");
    dialog("About_Torvane", "About Torvane", column(picture(Bitmap::banner), text("Version 1.1"), buttons(ok())));
}};

} // namespace
} // namespace torvane::shell
