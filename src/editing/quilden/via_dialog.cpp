// The properties of vias.

#include "dialogs.hpp"
#include "writing.hpp"

#include "editing/tolvin/tolvin.hpp"

#include <algorithm>

namespace torvane::quilden {
namespace {

// Shows what the selected vias have in common and writes the edited values back to each. showVias
// notes all the vias into one ViaFields before the sheet opens, and the sheet's routines refer to
// it, so it must outlive runSheet. From there fill puts the fields into the controls, and write
// applies them via by via. The layer pairs on offer are limited by the layers that the vias'
// routes span.
struct ViaFields {
    Field<bool> fixed;
    Field<Code> code, layerPair;
    PositionFields position;
    NetFields net;
    std::optional<tolvin::LayerSpan> connected; ///< Over all the vias.
};

NodeRef nodeOf(const ItemRef& via)
{
    return {none, via.handle, ItemClass::Via};
}

void note(ViaFields& fields, const ItemRef& item)
{
    const auto via = recordOf<Via>(item);
    fields.fixed.note(via.fixed);
    fields.code.note(via.viaCode);
    fields.layerPair.note(via.layerPair);
    fields.position.note(via.position);
    fields.net.note(getNodeNet(nodeOf(item)));
    // The layers that the routes span are taken over all the selected vias, since the pair chosen is given to each.
    if (const auto span = tolvin::findMinAndMaxLayers(nodeOf(item))) {
        // For the first via with a span, value_or gives that span itself, so the limits start from
        // real layers. Spans of 1 to 2 and 3 to 4 then make 1 to 4.
        const tolvin::LayerSpan others = fields.connected.value_or(*span);
        fields.connected = {std::min(span->lowest, others.lowest), std::max(span->highest, others.highest)};
    }
}

std::string physicalLayerName(int physical)
{
    const Layer layer = findElecLayerForPhysicalLayer(physical);
    return layer == none ? loadString(str::noElectricalLayer) : getLayerName(layer);
}

void showPairLayers(Dialog dialog)
{
    const std::optional<Code> code = chosenValue(dialog, id::layerPair);
    setText(dialog, id::pairFirst, code ? physicalLayerName(getAssLpc(*code).first) : marker());
    setText(dialog, id::pairSecond, code ? physicalLayerName(getAssLpc(*code).second) : marker());
}

void takePair(Dialog dialog)
{
    showPairLayers(dialog);
    // A pair without a via code of its own leaves the chosen code as it is.
    if (const std::optional<Code> code = chosenValue(dialog, id::layerPair); code && getAssLpc(*code).viaCode != none)
        selectRowByData(dialog, id::code, getAssLpc(*code).viaCode);
}

void fill(Form& form, ViaFields& fields)
{
    const auto& connected = fields.connected;
    form.check(id::fixed, fields.fixed);
    form.code(fields.code, AssignmentKind::Via);
    form.code(fields.layerPair, AssignmentKind::LayerPair, id::layerPair, [&](Code code) {
        // A pair must reach over all the layers that the routes span: for 2 to 3, the pair 1 to 4
        // is offered and 3 to 4 is not. If no via has a span, there is no limit.
        const LayerPair pair = getAssLpc(code);
        return !connected || (pair.first <= connected->lowest && pair.second >= connected->highest);
    });
    // Comes after the pairs are listed, since it reads the chosen row.
    showPairLayers(form.dialog);
    setText(form.dialog, id::lowestConnected, physicalLayerName(connected ? connected->lowest : none));
    setText(form.dialog, id::highestConnected, physicalLayerName(connected ? connected->highest : none));
    form.position(fields.position);
    fields.net.bindName(form);
    fields.net.bindClass(form);
}

bool write(const ViaFields& fields, const Items& vias)
{
    RenameLog log;
    const auto change = [&](Via& via) {
        fields.code.apply(via.viaCode);
        fields.layerPair.apply(via.layerPair);
        fields.position.apply(via.position);
    };
    // Stops at the first via that fails, so the later ones are not tried.
    return std::ranges::all_of(vias, [&](const ItemRef& item) {
        return withRoutesFollowing({nodeOf(item)}, [&] { return editItem<Via>(item, change); }) &&
               fields.net.apply(getNodeNet(nodeOf(item)), log) && applyFixed(fields.fixed, item);
    });
}

} // namespace

void showVias(Window owner, const Items& vias)
{
    ViaFields fields;
    for (const ItemRef& via : vias)
        note(fields, via);
    Form form;
    runSheet(owner, form,
             {.templateName = "QUILDEN_VIA",
              .title = str::via,
              .items = vias,
              .fill = [&](Form&) { fill(form, fields); },
              .enable =
                  [&](const Form&, bool free) {
                      form.enable({id::code, id::layerPair, id::x, id::y, id::name}, free);
                  },
              .write = [&] { return write(fields, vias); },
              .on = {selected(id::layerPair, takePair)}});
}

} // namespace torvane::quilden
