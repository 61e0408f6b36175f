// Gives each technology code that is needed its counterpart in the target.
#include "job.hpp"
#include "questions.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/tollam.hpp"

#include <algorithm>

namespace torvane::transfer {
namespace {

using Kind = AssignmentKind;

// One kind of code with the texts and dialog template used to ask about it. The default template
// serves the kinds that show a single value.
struct Series {
    Kind kind;
    StringId caption;
    StringId usedFor;
    std::string_view templateName = "TRANSFER_GET_ALT_ASS";
};

// Codes are transferred in this order. Layer pairs come before the via codes they refer to, which
// is why their via codes are filled in at the end of `transferCodes`.
constexpr Series allSeries[] = {
    {Kind::Copper, str::copperCodes, str::copper},
    {Kind::Crosshatch, str::crosshatchCodes, str::hatchedFills},
    {Kind::LayerPair, str::layerPairs, str::viaSpans},
    {Kind::LineWidth, str::lineWidthCodes, str::lines},
    {Kind::Pad, str::padCodes, str::pads, "TRANSFER_GET_ALT_ASS_3"},
    {Kind::Route, str::routeCodes, str::connections},
    {Kind::Text, str::textCodes, str::texts, "TRANSFER_GET_ALT_ASS_3"},
    {Kind::Via, str::viaCodes, str::vias, "TRANSFER_GET_ALT_ASS_3"},
};

void showValues(Dialog dialog, Length width)
{
    setDlgCoord(dialog, control::firstValue, width);
}

// Takes every value type without an overload of its own, and needs a member `width`. A type that
// lacks one, or should show more, needs its own overload.
void showValues(Dialog dialog, const auto& routeOrCopper)
{
    showValues(dialog, routeOrCopper.width);
}

void showValues(Dialog dialog, const Crosshatch& hatch)
{
    // Only this width is shown, but the whole record is added.
    showValues(dialog, hatch.width1);
}

void showValues(Dialog dialog, const LayerPair& pair)
{
    setWindowString(dialog, control::firstLabel, str::layers);
    // A pair of layers 1 and 4 reads "1 - 4".
    setText(dialog, control::firstValue, tsprintfNT("%d - %d", pair.first, pair.second));
}

void showValues(Dialog dialog, const PadCode& pad)
{
    setWindowString(dialog, control::firstLabel, str::padSize);
    setWindowString(dialog, control::secondLabel, str::padShape);
    setWindowString(dialog, control::thirdLabel, str::padHole);
    setDlgCoord(dialog, control::firstValue, pad.width);
    setText(dialog, control::secondValue, getPadShapeName(pad.shape));
    setDlgCoord(dialog, control::thirdValue, pad.drill);
}

void showValues(Dialog dialog, const TextCode& size)
{
    // The second label is not set, so the height appears under the caption that the template gives
    // it.
    setWindowString(dialog, control::firstLabel, str::textWidth);
    setWindowString(dialog, control::thirdLabel, str::textLineWidth);
    setDlgCoord(dialog, control::firstValue, size.width);
    setDlgCoord(dialog, control::secondValue, size.height);
    setDlgCoord(dialog, control::thirdValue, size.lineWidth);
}

/// A code's values, read from the source, in the two forms in which they are used while the target is current.
struct Values {
    DialogRoutine show;
    std::function<Code(std::string_view name)> addAs;
};

// Both closures hold copies of the value and of `add`, so they still work after the source has
// ceased to be current.
template <class Value>
Values plainValues(const Value& value, auto add)
{
    return {[=](Dialog dialog) { showValues(dialog, value); }, [=](std::string_view name) { return add(name, value); }};
}

// Reads the value for all layers and each layer's deviating variant now, while the source is
// current. The closure that runs later only writes.
template <class Value>
Values layeredValues(const Job& job, Code code, Value (*get)(Code, Layer), auto add, auto put)
{
    std::map<Layer, Value> variants;
    // The variants are keyed by the target's layer. If two source layers translate to the same
    // one, `emplace` keeps the first.
    for (const Layer layer : each(nextLayerItem))
        if (const Value variant = get(code, layer); variant.definedOnLayer)
            variants.emplace(translateLayer(job.tables, layer), variant);
    // Variants of layers without a counterpart have gathered under this key and must not be
    // written.
    variants.erase(PseudoLayer::None);
    return plainValues(get(code, PseudoLayer::All), [=](std::string_view name, const Value& own) {
        const Code added = add(name, own);
        const auto putVariant = [&](const auto& variant) { return put(added, variant.first, variant.second); };
        // The code has to exist before its variants can be put. A variant that fails gives none as
        // well, so the caller does not record an incomplete code.
        return added != none && std::ranges::all_of(variants, putVariant) ? added : none;
    });
}

/// A layer pair's via code may come later, so the pair is added without, and waits in `pending`.
Values layerPairValues(Code code, std::map<Code, Code>& pending)
{
    // `pending` is captured by reference and must outlive the returned values; it belongs to
    // `transferCodes`. Its keys are pairs of the target, its values via codes of the source.
    return plainValues(getAssLpc(code), [&pending](std::string_view name, LayerPair pair) {
        const Code sourceViaCode = std::exchange(pair.viaCode, none);
        const Code added = addAssLpc(name, pair);
        if (added != none)
            pending[added] = sourceViaCode;
        return added;
    });
}

// Call this with the source current. It brings the different value types into the one form that
// `matchCode` can use, and line widths take the default branch.
Values readValues(const Job& job, Kind kind, Code code, std::map<Code, Code>& pendingPairs)
{
    switch (kind) {
    case Kind::Copper: return layeredValues(job, code, getAssCop, addAssCop, putAssCop);
    case Kind::Pad: return layeredValues(job, code, getAssPad, addAssPad, putAssPad);
    case Kind::Route: return layeredValues(job, code, getAssRou, addAssRou, putAssRou);
    case Kind::Via: return layeredValues(job, code, getAssVia, addAssVia, putAssVia);
    case Kind::Crosshatch: return plainValues(getAssCh(code), addAssCh);
    case Kind::Text: return plainValues(getAssTex(code), addAssTex);
    case Kind::LayerPair: return layerPairValues(code, pendingPairs);
    default: return plainValues(getAssLwid(code), addAssLwid);
    }
}

// Runs with the target current, so the choices offered are the target's codes, while the values
// described are those read from the source.
Code askAboutCode(const Series& series, const std::string& name, const Values& values)
{
    const auto describe = [&](Dialog dialog) {
        setWindowString(dialog, control::subject, series.usedFor);
        setText(dialog, control::name, name);
        values.show(dialog);
    };
    const auto add = [&](Dialog) {
        const Code added = values.addAs(name);
        if (added == none)
            reportLastError();
        return added;
    };
    const auto offerExisting = [&](Dialog dialog) {
        refreshAssCombo(dialog, control::choices, series.kind, none, CodeSet::assignable);
    };
    return askAboutMissing({series.templateName, series.caption, describe, add, offerExisting});
}

Code matchCode(const Job& job, const Series& series, Code code, std::map<Code, Code>& pendingPairs)
{
    // Name and values must be read before the scope below makes the target current. Otherwise the
    // code number would be looked up in the wrong design.
    const std::string name = getAssName(series.kind, code);
    const Values values = readValues(job, series.kind, code, pendingPairs);

    const DesignScope inTarget{job.target};
    // The codes that every design has take the source's values in a fresh target.
    const Code namesake = findAssName(series.kind, name);
    // In a target that is not fresh a namesake is used as it stands, even if its values differ. In
    // a fresh one a predefined namesake falls through to `addAs`, and any other is used.
    if (namesake != none && !(job.fresh && isAssPredefined(series.kind, namesake)))
        return namesake;
    // A fresh target never leads to a question.
    return job.fresh || isAutoAdding() ? values.addAs(name) : askAboutCode(series, name, values);
}

} // namespace

bool transferCodes(Job& job)
{
    std::map<Code, Code> pendingPairs;
    for (const Series& series : allSeries) {
        beginSeries(series.caption);
        for (const Code code : each(nextAssCode, series.kind)) {
            // Unless everything is transferred, only marked codes are given a counterpart.
            if (!job.all && !job.marks.codes.contains({series.kind, code}))
                continue;
            const Code counterpart = matchCode(job, series, code, pendingPairs);
            // None means that adding failed or the question brought no code. The transfer stops
            // there, and codes added earlier are not taken back here.
            if (counterpart == none)
                return false;
            recordTranslation(job.tables, series.kind, code, counterpart);
        }
    }

    const DesignScope inTarget{job.target};
    // All via codes are translated by now. If a pair was added as 7 with source via code 3, and 3
    // became 9, then pair 7 gets 9. Pairs matched to a namesake are not in the map and keep the
    // via code they have.
    for (const auto& [code, sourceViaCode] : pendingPairs) {
        LayerPair pair = getAssLpc(code);
        pair.viaCode = translateHandle(job.tables, Kind::Via, sourceViaCode);
        if (!putAssLpc(code, pair))
            return false;
    }
    return true;
}

} // namespace torvane::transfer
