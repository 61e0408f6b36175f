// The strings and dialogs of the import and export commands.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::trandel {
namespace {

using namespace templates;

// Supplies the strings and the three dialog templates that the import and export code asks for by
// number or by name. Both import dialogs come from this one function, which places whatever nodes
// the library form adds between the file name and the map group. Templates and handlers meet only
// through the template names and control numbers, so a change to either has to be made on both
// sides.
template <class... Nodes>
Node importOptions(Nodes... ofLibrary)
{
    using namespace importing;
    return column(labelled("File:", field(fileName, 44)), ofLibrary...,
                  group("Names of layers, codes and symbols", checkBox(useMap, "Use a map file"),
                        row(labelled("Map file:", edit(mapFile, 36)), button(browseMap, "Browse...")),
                        row(button(generateMap, "Generate Map..."), button(editMap, "Edit Map..."), stretch())),
                  checkBox(keepUnused, "Keep unused layers and codes"), buttons(ok(), cancel(), helpButton(help)));
}

// No code refers to this object by name; it is there only to hand over the lambda with the strings
// and dialogs.
const Contribution contribution{[] {
    // Every number in the str namespace has its row here. The %s in the editor message takes the
    // path that openInEditor passes, and the question about replacing must fit its three answers:
    // Yes replaces, No merges and Cancel does nothing.
    strings({
        {str::importTitle, "Import Design"},
        {str::earlierProductFiles, "Layouts and libraries of the earlier product"},
        {str::importedArchives, "Archives"},
        {str::archive, "Design archive"},
        {str::mapFiles, "Map files"},
        {str::mapTitle, "Choose Map File"},
        {str::exportTitle, "Export Design"},
        {str::netLists, "Net list"},
        {str::gateLists, "Gate list"},
        {str::formatNotAvailable, "Designs cannot be written in this format."},
        {str::unknownFile, "The file is neither a design nor an archive of one, so it cannot be imported."},
        {str::otherDesignType,
         "The file holds another type of design than the one that is open. Open it with File > Open instead."},
        {str::replaceQuestion,
         "Replace the current design with the imported one?\nChoose No to add it to the current design."},
        {str::generateTitle, "Generate Map File"},
        {str::noEditor, "No text editor could be started. Open %s in an editor of your own."},
        {str::assignmentsTitle, "Choose the Layout That Has the Library's Codes"},
        {str::notEarlierLayout,
         "The codes must come from a layout of the earlier product. Choose one that was made with this library."},
        {str::earlierLayouts, "Layouts of the earlier product"},
        {str::importing, "Importing Design"},
        {str::exporting, "Exporting Design"},
        {str::archiving, "Archiving"},
    });

    // Without extra nodes the dialog has no assignments field, which is why askImportOptions fills
    // that field, and takeOptions reads it, only for a library.
    dialog("TRANDEL_IMPORT_QR4", "Import Earlier Layout", importOptions());
    // The control names are qualified because the using directive inside importOptions does not
    // reach this lambda.
    dialog("TRANDEL_IMPORT_QR4_LIB", "Import Earlier Library",
           importOptions(group("Sizes of pads, lines and texts",
                               row(labelled("From layout:", edit(importing::assignmentsFile, 36)),
                                   button(importing::browseAssignments, "Choose...")))));

    using namespace exporting;
    // Only the exporting names are opened in this lambda, since help and fileName exist in both
    // namespaces and would be ambiguous with both open. The fourteen check boxes and three radio
    // buttons match the rows of the tables in export_dialog.cpp; one added here alone would be
    // shown, but its state would never reach the export options.
    dialog(
        "TRANDEL_EXPORT_PCB", "Export Design",
        column(labelled("Design:", field(designName, 40)), labelled("To file:", field(fileName, 40)),
               labelled("Format:", field(format, 40)),
               group("Items", row(column(checkBox(symdefs, "Symbol definitions"), checkBox(parts, "Parts"),
                                         checkBox(components, "Components"), checkBox(testPoints, "Test points"),
                                         checkBox(docSymbols, "Documentation symbols")),
                                  column(checkBox(nets, "Nets"), checkBox(routes, "Routes"), checkBox(copper, "Copper"),
                                         checkBox(board, "Board outline"), checkBox(areas, "Areas")),
                                  column(checkBox(figures, "Figures"), checkBox(texts, "Texts"),
                                         checkBox(errorMarkers, "Error markers"), checkBox(display, "Display settings"),
                                         stretch()))),
               group("Layers and codes", radio(allDefinitions, "All"),
                     radio(usedDefinitions, "Those in use, and the defaults"),
                     radio(referencedDefinitions, "Only those that the exported items need")),
               buttons(button(everything, "Everything"), ok(), cancel(), helpButton(help))));
}};

} // namespace
} // namespace torvane::trandel
