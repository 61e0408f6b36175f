// Recording the differences of two trees as a delta, and reporting one in words.
#include "forms/qem/pairing.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

/// What a delta's root holds.
enum DeltaPosition { modelName, modelVersion, topForm };

// Compares two trees pair by pair, keeps the differences as a form, and prints such a form as
// indented lines. deltaOfForms and deltaOfPair call each other down the trees: a form with changes
// below it is recorded under its own keyword, and an added, deleted or exchanged entity as a
// change form. Change forms borrow from the two trees, while the forms around them belong to the
// delta. The Recording passes down by reference, and its flag decides at the end whether the delta
// is handed out. changesOf unwraps the root for reporting and for applying.
constexpr std::size_t longestQuoted = 50;

struct Recording {
    const QemDataModel& model;
    DeltaKeys keys;
    bool sound = true; ///< The store has refused nothing.
};

void append(Recording& recording, VosEntity form, VosEntity entity)
{
    Root untilOwned{entity};
    // The insertion stands first so that it runs even after an earlier refusal; the second operand
    // then keeps the flag false for good.
    recording.sound = insertOwned(form, atEnd, entity) && recording.sound;
}

/// A form that borrows the trees' entities: set over placeholders, they are not destroyed with it.
VosEntity changeForm(Key key, std::initializer_list<VosEntity> borrowed)
{
    const VosEntity change = vos::VOSformCreate({}, key);
    if (change)
        for (Position position = 0; const VosEntity entity : borrowed) {
            // The placeholder is what gets added; the borrowed entity then overwrites it and keeps
            // its owner in its own tree. Adding the entity directly would make the store destroy
            // it along with the delta.
            vos::VOSformAddInt(change, atEnd, 0);
            vos::VOSformSetEntity(change, position++, entity);
        }
    return change;
}

VosEntity deltaOfForms(Recording& recording, VosEntity a, VosEntity b);

/// Nothing when the pair is unchanged.
std::optional<VosEntity> deltaOfPair(Recording& recording, const Pair& pair)
{
    // Holds for the same entity on both sides. Past this test a side without an entity means an
    // addition or a deletion.
    if (pair.a == pair.b)
        return {};
    if (!pair.a)
        return changeForm(recording.keys.added, {pair.b});
    if (!pair.b)
        return changeForm(recording.keys.deleted, {pair.a});
    // Two entities that are not of one keyword have no inner pairs to compare, so the old one goes
    // to position 0 and the new one to position 1.
    if (!ofOneKeyword(pair.a, pair.b))
        return changeForm(recording.keys.exchanged, {pair.a, pair.b});
    const VosEntity delta = deltaOfForms(recording, pair.a, pair.b);
    // An empty result also comes back when the store refuses to create the form; the flag in the
    // recording tells that apart from equality.
    return delta ? std::optional{delta} : std::nullopt;
}

/// No entity when the forms are equal.
VosEntity deltaOfForms(Recording& recording, VosEntity a, VosEntity b)
{
    Root delta{vos::VOSformCreate({}, keyOf(a))};
    if (!delta) {
        recording.sound = false;
        return {};
    }
    const KeywordRow* row = rowOf(recording.model, a);
    // In a named form the first pair is the name. It is recorded even when unchanged, so that the
    // report can say which form the changes lie within.
    bool atName = row && row->named;
    bool changed = false;
    for (const Pair& pair : pairEntities(recording.model, a, b)) {
        if (const auto change = deltaOfPair(recording, pair)) {
            changed = true;
            append(recording, delta, *change);
        } else if (pair.a && atName) {
            // A form is copied because appending sets its owner, and the original still belongs to
            // its tree.
            append(recording, delta, isForm(pair.a) ? QEMformCopy(pair.a) : pair.a);
        } else if (pair.a && (pair.pairing == Pairing::required || pair.pairing == Pairing::byPosition)) {
            // Marks keep the later entries at their positions, which applying a delta counts on.
            // If only the third of three required items changed, the entries are unchanged,
            // unchanged, exchanged. Unchanged optional items get no mark.
            append(recording, delta, changeForm(recording.keys.unchanged, {}));
        }
        atName = false;
    }
    // Names and unchanged marks alone do not make a delta, so forms that differ in nothing give no
    // entity.
    return changed ? delta.release() : VosEntity{};
}

std::string shortened(std::string_view text, std::string_view ellipsis)
{
    // A text of 49 characters stays whole; one of 60 gives its first 50 and the ellipsis.
    return text.size() < longestQuoted ? std::string{text}
                                       : std::string{text.substr(0, longestQuoted)}.append(ellipsis);
}

std::string description(const QemDataModel& model, VosEntity entity)
{
    switch (typeOf(entity)) {
    case EntityType::integer: return "INTEGER";
    case EntityType::point: return "POINT";
    case EntityType::string: return '"' + shortened(QEMstringGetTxtPtr(entity), " ..") + '"';
    case EntityType::identifier: return shortened(QEMidentifierGetTxtPtr(entity), " ..");
    case EntityType::form: break;
    default: return "";
    }
    const std::string keyword{vos::VOSformGetPtrKeyword(entity)};
    const KeywordRow* row = rowOf(model, entity);
    return row && row->named ? keyword + " \"" + shortened(model.nameText(entity), "..") + '"' : keyword;
}

bool report(const QemDataModel& model, const DeltaKeys& keys, VosEntity entry, const std::string& indent, File& file)
{
    const auto held = [&](Position position) { return description(model, vos::VOSformGetEntity(entry, position)); };
    // Plain data here is a recorded name and needs no line. An empty delta also ends here, so
    // equal trees report nothing and succeed.
    if (!isForm(entry) || hasKey(entry, keys.unchanged))
        return true;
    if (hasKey(entry, keys.added))
        return printTextFile(file, "%sA %s has been ADDED\n", indent, held(0));
    if (hasKey(entry, keys.deleted))
        return printTextFile(file, "%sA %s has been DELETED\n", indent, held(0));
    if (hasKey(entry, keys.exchanged))
        return printTextFile(file, "%sA %s has been REPLACED by a %s\n", indent, held(0), held(1));
    // What is left is a form with changes below it, which must have a keyword of this model. Its
    // entries are reported one space further in, up to the first that fails.
    if (!rowOf(model, entry))
        return fault(entry, Message::wrongKeyword, vos::VOSformGetPtrKeyword(entry));
    return printTextFile(file, "%sWithin %s\n", indent, description(model, entry)) &&
           std::ranges::all_of(vos::VOSformGetPtrEntities(entry),
                               [&](VosEntity below) { return report(model, keys, below, indent + ' ', file); });
}

} // namespace

VosEntity changesOf(const QemDataModel& model, VosEntity delta)
{
    // The name is compared as an entity, which relies on equal strings sharing one in the store. A
    // delta of another model or version gives no entity, and both callers count that as success
    // with nothing to do.
    const bool ours = entityAt(delta, modelName) == vos::findString(model.name) &&
                      QEMintegerGetValue(entityAt(delta, modelVersion)) == model.version;
    return ours ? entityAt(delta, topForm) : VosEntity{};
}

std::optional<VosEntity> QEMcreateDeltaForm(const QemDataModel& model, VosEntity oldForm, VosEntity newForm)
{
    if (requireOneKeyword(oldForm, newForm, Message::deltaKeywordsDiffer)) {
        Recording recording{model};
        Root top{deltaOfForms(recording, oldForm, newForm)};
        // Equal trees give no top and so no root. The call then returns an optional that holds an
        // empty entity, while an optional without a value means failure.
        Root delta{top ? vos::VOSformCreate({}, recording.keys.root) : VosEntity{}};
        // The order must follow DeltaPosition, by which changesOf reads the root again.
        if (top)
            for (const VosEntity entity :
                 {vos::VOSstringCreate(model.name), vos::VOSintCreate(model.version), top.release()})
                append(recording, delta, entity);
        if (recording.sound)
            return delta.release();
    }
    failed(Message::createDeltaFailed);
    return {};
}

bool QEMreportDeltaForm(const QemDataModel& model, VosEntity delta, File& file)
{
    if (requireForm(delta) && report(model, {}, changesOf(model, delta), "", file))
        return true;
    return failed(Message::reportDeltaFailed);
}

} // namespace torvane::qem
