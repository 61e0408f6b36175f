// The dialogs of the defaults, for each type of design.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::assigns {
namespace {

using namespace templates;

// The frame shared by the dialogs here: the parts stacked in the order given, with the buttons
// below. The name is what a dialog is run by, as `editRouteDefaults` does with
// "ASSIGNS_DEFAULTS_ROUTES", so the two must agree.
template <class... Nodes>
void defaultsDialog(std::string_view name, std::string_view caption, Nodes... parts)
{
    dialog(name, caption, column(std::move(parts)..., buttons(ok(), cancel(), helpButton(helpControl))));
}

// The extra rows go between the code and the mirror box. With none, as for schematics, the group
// has just those two.
template <class... Nodes>
Node textGroup(Nodes... more)
{
    return group("Text", labelled("Code:", combo(defaults::textCode)), std::move(more)...,
                 checkBox(defaults::textMirror, "Mirrored"));
}

// Built like `textGroup`, with the attribute ids and without a mirror box, so both can stand in
// one dialog.
template <class... Nodes>
Node labelGroup(Nodes... more)
{
    return group("Labels and attributes", labelled("Code:", combo(defaults::attributeCode)), std::move(more)...);
}

// Further buttons go to the right of Shapes, and the stretch at the end takes up the rest of the
// row.
template <class... Nodes>
Node moreButtons(Nodes... more)
{
    return row(button(defaults::shapes, "&Shapes..."), std::move(more)..., stretch());
}

// The id is left to the caller because texts, attributes and shapes each have a layer of their
// own, and two of these rows can meet in one dialog.
Node layerChoice(ControlId id)
{
    return labelled("Layer:", combo(id));
}

// The dialogs share their ids even where the captions differ: `defaults::routeCode` is a route
// code for a PCB and a connection code in a schematic, and `defaults::pinCode` a pad or a terminal
// code. Changing the use of an id therefore touches several dialogs.
void declareDesignDefaults()
{
    // A function and not a stored node, since nodes are moved into their dialog and this row is
    // needed in two.
    const auto letteringOnLayers = [] {
        return row(textGroup(layerChoice(defaults::textLayer)), labelGroup(layerChoice(defaults::attributeLayer)));
    };
    const auto pinNames = [] {
        return group("Pin names", labelled("Angle:", edit(pinnames::angle, 8)),
                     labelled("Offset:", edit(pinnames::offset, 8)));
    };
    // The route code chosen here is also in the route defaults, and `editRouteDefaults` updates
    // this combo after its OK.
    defaultsDialog("ASSIGNS_DEFAULTS_PCB", "Defaults", labelled("Route code:", combo(defaults::routeCode)),
                   checkBox(defaults::symbolMirror, "Place components on the bottom side"),
                   textGroup(layerChoice(defaults::textLayer)), moreButtons(button(defaults::routes, "&Routes...")));
    defaultsDialog("ASSIGNS_DEFAULTS_SCM", "Defaults", labelled("Connection code:", combo(defaults::routeCode)),
                   labelled("Junction code:", combo(defaults::junctionCode)),
                   labelled("Free end code:", combo(defaults::danglerCode)),
                   checkBox(defaults::symbolMirror, "Place symbols mirrored"), row(textGroup(), pinNames()),
                   moreButtons());
    // One of three sides is chosen for the pins, by radio buttons that stand in the same row.
    defaultsDialog("ASSIGNS_DEFAULTS_COM", "Defaults",
                   group("Pins", labelled("Pad code:", combo(defaults::pinCode)),
                         row(radio(defaults::throughSide, "Through"), radio(defaults::topSide, "Top side"),
                             radio(defaults::bottomSide, "Bottom side"), stretch())),
                   letteringOnLayers(), moreButtons());
    // Neither group gets a layer here, unlike those for components and document symbols.
    defaultsDialog("ASSIGNS_DEFAULTS_SYM", "Defaults", labelled("Terminal code:", combo(defaults::pinCode)),
                   row(textGroup(), labelGroup()), moreButtons());
    defaultsDialog("ASSIGNS_DEFAULTS_DOC", "Defaults", letteringOnLayers(), moreButtons());

    // Filled, linked and stored by the functions of `route_defaults.cpp`: choosing a pair there
    // moves both layers, and choosing a layer moves the pair.
    defaultsDialog(
        "ASSIGNS_DEFAULTS_ROUTES", "Route Defaults",
        group("Tracks", labelled("Route code:", combo(routing::code)),
              labelled("Teardrop angle:", edit(routing::teardropAngle, 8)), checkBox(routing::neck, "Start necked")),
        group("Layers", labelled("First layer:", combo(routing::firstLayer)),
              labelled("Second layer:", combo(routing::secondLayer)),
              labelled("Layer pair:", combo(routing::layerPair)), labelled("Via code:", combo(routing::via))));
}

// The caller gives the types its design knows; the cut-out is added after them and the style is
// the same throughout. The width is chosen as a code, not typed as a number.
template <class... Nodes>
Node typeAndStyle(Nodes... types)
{
    return row(group("Draw", std::move(types)..., radio(shapes::cutout, "Cut-out")),
               group("Style", labelled("Width:", combo(shapes::code)), layerChoice(shapes::layer),
                     checkBox(shapes::closed, "Closed"), labelled("Fill:", combo(shapes::fill))));
}

void declareShapeDefaults()
{
    constexpr std::string_view caption = "Shape Defaults";
    // The only shape dialog with uses for an area. That group has an id of its own, so code can
    // address it as a whole.
    defaultsDialog(
        "ASSIGNS_DEFAULTS_SHAPES_PCB", caption,
        typeAndStyle(radio(shapes::board, "Board outline"), radio(shapes::copper, "Copper"),
                     radio(shapes::area, "Area"), radio(shapes::figure, "Figure")),
        group("The area is for", grid(3, checkBox(shapes::placement, "Placement"), checkBox(shapes::routing, "Routing"),
                                      checkBox(shapes::profile, "Profile"), checkBox(shapes::keepOut, "No components"),
                                      checkBox(shapes::noTracks, "No tracks"), checkBox(shapes::noVias, "No vias")))
            .numbered(shapes::areaGroup));
    defaultsDialog(
        "ASSIGNS_DEFAULTS_SHAPES_SCM", caption,
        typeAndStyle(radio(shapes::figure, "Figure"), radio(shapes::block, "Block"), radio(shapes::bus, "Bus")));
    // Copper has a different id here than in the PCB dialog, although the caption is the same.
    defaultsDialog("ASSIGNS_DEFAULTS_SHAPES_COM", caption,
                   typeAndStyle(radio(shapes::outline, "Outline"), radio(shapes::symbolCopper, "Copper")));
    defaultsDialog("ASSIGNS_DEFAULTS_SHAPES_SYM", caption,
                   typeAndStyle(radio(shapes::outline, "Outline"), radio(shapes::detail, "Detail")));
    defaultsDialog("ASSIGNS_DEFAULTS_SHAPES_DOC", caption, typeAndStyle(radio(shapes::outline, "Outline")));
}

// Handing the declarations to an object at namespace scope ties them to the program's static
// initialisation, so no other code has to call them by name. A new declaring function must be
// added to this list.
const Contribution contribution{[] {
    declareDesignDefaults();
    declareShapeDefaults();
}};

} // namespace
} // namespace torvane::assigns
