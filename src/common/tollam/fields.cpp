// Reads, checks and writes the fields of dialogs, and words their errors.
#include "common/tollam/fields.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/ids.hpp"
#include "common/utility/utility.hpp"
#include "database/stromel/designs.hpp"
#include "database/stromel/units.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/mollet/mollet.hpp"

#include <cstdlib>
#include <limits>

namespace torvane::inline tollam {
namespace {

// Turns the text of a dialog control into a checked value and back. The readers for lengths,
// angles, scales and names all run through readField, which fetches and cuts the text, passes it
// to a small parser, and on refusal lets refuseField show the last error. A parser therefore has
// to leave the last error set whenever it gives false. Lengths and angles share one path, with a
// Quantity supplying what differs. A failed range check also leaves its limits in brokenLimits,
// because errorText is later handed nothing but a code and needs them for the message.
constexpr int numberLength = 20;
// A longer text loses its tail before it is parsed, without an error: 123456.789 is read as
// 123456.7.
constexpr int orientationLength = 8;

// The two out-of-range codes are left out on purpose: their text contains the limits, so errorText
// builds it before it turns to this table.
constexpr ErrorRow errorTable[] = {
    {DialogError::noBoardName, str::noBoardName},
    {DialogError::scaleTooLarge, str::scaleTooLarge},
    {DialogError::scaleTooSmall, str::scaleTooSmall},
    {DialogError::badScaleEnd, str::badScaleEnd},
    {DialogError::badScaleStart, str::badScaleStart},
    {DialogError::badScaleSeparator, str::badScaleSeparator},
    {DialogError::noReferenceName, str::noReferenceName},
    {DialogError::negativeValue, str::negativeValue},
    {DialogError::emptyField, str::badValue},
    {DialogError::badValue, str::badValue},
};

/// Those of the last range check that failed.
struct Limits {
    int minimum = 0;
    int maximum = 0;
} brokenLimits;

/// How coordinates and angles differ.
struct Quantity {
    // On failure it must set the last error, since rangedValue tells a number that is too large
    // from a malformed text by it.
    std::optional<int> (*parse)(std::string_view);
    std::string (*format)(int);
    // Doubles as the key by which errorText finds the formatter for the broken limits.
    ErrorCode outOfRange;
};

constexpr Quantity coordinates{userUnitStringToDsu, dsuToUserUnitString, DialogError::coordOutOfRange};
constexpr Quantity angles{angleStringToAngle, angleToAngleString, DialogError::angleOutOfRange};

/// A limit as the user may type it. Where the shown precision rounds the limit outside the range, the nearest value
/// inside whose text the field accepts is shown instead, so that the message never offers what it refuses.
std::string limitText(const Quantity& quantity, Limits limits, bool lowest)
{
    // The value as the user would get it by typing the message's text back in, with the rounding
    // that this brings.
    const auto shown = [&](std::int64_t value) { return quantity.parse(quantity.format(static_cast<int>(value))); };
    // A text that the parser refuses counts as beyond the limit, so the search moves on past it.
    const auto notBeyondLimit = [&](std::int64_t value) {
        const auto text = shown(value);
        return text && (lowest ? *text >= limits.minimum : *text <= limits.maximum);
    };
    // 64 bits, because the distance between two int limits can be larger than an int holds.
    const std::int64_t limit = lowest ? limits.minimum : limits.maximum;
    std::int64_t outside = limit;
    std::int64_t inside = lowest ? limits.maximum : limits.minimum;
    // Either the limit survives its own rounding, or even the far end does not, and then there is
    // no turn to search for.
    if (notBeyondLimit(limit) || !notBeyondLimit(inside))
        return quantity.format(static_cast<int>(limit));
    // Going inward from the limit, the texts first lie beyond it and then not: halving finds the turn.
    while (std::abs(inside - outside) > 1) {
        // Suppose texts were rounded to tens, half up, and the range were 14 to 100. The limit 14
        // shows as 10, which is too low. The middles 57, 35, 24, 19, 16 and 15 all read back as 20
        // or more, so the search ends with 15 inside, shown as 20.
        const std::int64_t middle = outside + (inside - outside) / 2;
        (notBeyondLimit(middle) ? inside : outside) = middle;
    }
    // The search looked at one limit only, so the other is checked here. With texts in tens and a
    // range of 14 to 16, the value found reads back as 20, above the maximum, and the plain limit
    // is shown instead.
    const auto text = shown(inside);
    const bool accepted = text && *text >= limits.minimum && *text <= limits.maximum;
    return quantity.format(static_cast<int>(accepted ? inside : limit));
}

std::string errorText(ErrorCode code)
{
    // Uses the limits of the latest failed range check, so a range error has to be worded before
    // another check overwrites them.
    for (const Quantity& quantity : {coordinates, angles})
        if (code == quantity.outOfRange)
            return formatString(str::outOfRange, limitText(quantity, brokenLimits, true),
                                limitText(quantity, brokenLimits, false));
    return scanErrorTable(errorTable, code);
}

/// Hands the first characters of a field to `take`, which stores the value or sets the last error.
bool readField(Dialog dialog, ControlId field, int length, Flags rules, Callback<bool(std::string_view)> take)
{
    // The control is tested first, so `take` never runs for one that the template lacks.
    if (!hasControl(dialog, field) || take(getText(dialog, field).substr(0, static_cast<std::size_t>(length))))
        return true;
    // The error stays set even when quiet, so the caller can still ask for the reason. refuseField
    // itself gives false, which makes both branches a refusal.
    return !hasFlag(rules, FieldRule::quiet) && refuseField(dialog, field);
}

/// A text's value for a field with a range, in which a number too far from 0 for any value lies beyond every limit on
/// its side.
std::optional<std::int64_t> rangedValue(std::string_view text, const Quantity& quantity)
{
    // An ordinary number returns here; the rest deals with a failed parse and depends on the error
    // it left.
    if (const auto value = quantity.parse(text))
        return *value;
    if (getLastError() != DatabaseError::BadValue)
        return std::nullopt;
    using Farthest = std::numeric_limits<std::int64_t>;
    // The result lies outside any pair of int limits, so takeQuantity reports a range error and
    // not a malformed value. A text that yields no number here counts as 0 and lands on the upper
    // side.
    return parseRealOrInfinity(text).value_or(0) < 0 ? Farthest::min() : Farthest::max();
}

bool takeQuantity(std::string_view text, const Quantity& quantity, Flags rules, std::optional<Limits> limits,
                  int& value)
{
    // Emptiness is settled before parsing, and noValue is stored without passing the sign and
    // range checks.
    if (text.empty()) {
        if (!hasFlag(rules, FieldRule::allowEmpty))
            return fail(DialogError::emptyField);
        value = noValue;
        return true;
    }
    // Without limits, a number that the parser cannot hold ends as badValue; with them it becomes
    // an out-of-range error that can name the limits.
    const auto parsed = limits ? rangedValue(text, quantity) : std::optional<std::int64_t>{quantity.parse(text)};
    if (!parsed)
        return fail(DialogError::badValue);
    // Comes before the range check, so without allowNegative a value of -5 is reported as negative
    // whatever the limits are.
    if (*parsed < 0 && !hasFlag(rules, FieldRule::allowNegative))
        return fail(DialogError::negativeValue);
    if (limits && (*parsed < limits->minimum || *parsed > limits->maximum)) {
        // Has to be stored before the failure is reported, as the message is made from it.
        brokenLimits = *limits;
        return fail(quantity.outOfRange);
    }
    // The cast loses nothing: the value came from an int, or it has just been found between two
    // int limits.
    value = static_cast<int>(*parsed);
    return true;
}

bool readQuantity(Dialog dialog, ControlId field, const Quantity& quantity, Flags rules, int& value)
{
    return readField(dialog, field, numberLength, rules,
                     [&](std::string_view text) { return takeQuantity(text, quantity, rules, std::nullopt, value); });
}

bool readWithin(Dialog dialog, ControlId field, const Quantity& quantity, Limits limits, Flags rules, int& value)
{
    return readField(dialog, field, numberLength, rules, [&](std::string_view text) {
        // Here the limits alone decide about the sign: with -10 to 10, a value of -5 passes
        // without the caller asking for negatives. The caller's own rules still reach readField,
        // so quiet keeps its effect.
        return takeQuantity(text, quantity, FieldRule::allowNegative, limits, value);
    });
}

/// Stores a name that was found valid.
bool takeName(std::string_view text, bool valid, std::string& name)
{
    // Callers work out `valid` before the call, so a refused text never touches the name.
    if (valid)
        name = text;
    return valid;
}

bool writeField(Dialog dialog, ControlId field, std::string_view text)
{
    setText(dialog, field, text);
    return hasControl(dialog, field);
}

std::nullopt_t refuseScale(ErrorCode code)
{
    // The error is set together with the empty result, because getDlgScale just passes the failure
    // on to readField.
    setLastError(code);
    return std::nullopt;
}

} // namespace

void initTollam()
{
    // Ties errorText to the module number that is built into the DialogError codes.
    registerErrorHandler(tollamModule, errorText);
}

bool refuseField(Dialog dialog, ControlId field)
{
    // Wording a range error parses texts again, and a failed parse sets the last error. Saving it
    // first lets the caller still find the original reason after the message.
    const SavedError reason = saveLastError();
    reportLastError();
    selectField(dialog, field);
    restoreLastError(reason);
    return false;
}

bool getDlgCoord(Dialog dialog, ControlId field, Length& value, Flags rules)
{
    return readQuantity(dialog, field, coordinates, rules, value);
}

bool getDlgCoordMinMax(Dialog dialog, ControlId field, Length& value, Length minimum, Length maximum, Flags rules)
{
    return readWithin(dialog, field, coordinates, {minimum, maximum}, rules, value);
}

bool getDlgAngle(Dialog dialog, ControlId field, Angle& value, Flags rules)
{
    return readQuantity(dialog, field, angles, rules, value);
}

bool getDlgAngleMinMax(Dialog dialog, ControlId field, Angle& value, Angle minimum, Angle maximum, Flags rules)
{
    return readWithin(dialog, field, angles, {minimum, maximum}, rules, value);
}

bool getDlgOrient(Dialog dialog, ControlId field, Angle& value, Flags rules)
{
    return readField(dialog, field, orientationLength, rules, [&](std::string_view text) {
        // The 0 becomes a filled optional, so an empty field passes as success. Negative angles
        // are accepted whatever the rules say; of these only quiet matters here.
        const auto angle = text.empty() ? 0 : angleStringToAngle(text);
        value = angle.value_or(value);
        return angle.has_value();
    });
}

bool getDlgScale(Dialog dialog, ControlId field, ScaleRatio& scale, double minimum, double maximum, Flags rules)
{
    return readField(dialog, field, numberLength, rules, [&](std::string_view text) {
        if (text.empty()) {
            scale = {};
            return true;
        }
        const auto parsed = decomposeScaleString(text);
        if (!parsed)
            return false;
        // Caught ahead of the division: 5:0 is reported as too large and 0:0 as too small.
        if (parsed->denominator == 0)
            return fail(parsed->numerator == 0 ? DialogError::scaleTooSmall : DialogError::scaleTooLarge);
        // Divides as doubles, since 1:2 in integers would give 0. Both bounds are allowed, so 1:2
        // passes a minimum of 0.5.
        const double ratio = static_cast<double>(parsed->numerator) / parsed->denominator;
        if (ratio > maximum || ratio < minimum)
            return fail(ratio > maximum ? DialogError::scaleTooLarge : DialogError::scaleTooSmall);
        scale = *parsed;
        return true;
    });
}

std::optional<ScaleRatio> decomposeScaleString(std::string_view text)
{
    // getNumber moves `text` past what it read. For 1:2 it takes the 1 and leaves :2, the
    // separator is dropped, and the second call takes the 2.
    const auto numerator = getNumber(text);
    if (!numerator)
        return refuseScale(DialogError::badScaleStart);
    // Fails for an exhausted text too, so there is a character for remove_prefix to drop.
    if (text.find_first_of(" /:") != 0)
        return refuseScale(DialogError::badScaleSeparator);
    text.remove_prefix(1);
    const auto denominator = getNumber(text);
    // A blank ends the scale and what follows is ignored: 1:2 x is accepted, 1:2x is not.
    if (!denominator || (!text.empty() && text.front() != ' '))
        return refuseScale(DialogError::badScaleEnd);
    return ScaleRatio{*numerator, *denominator};
}

std::string composeScaleString(ScaleRatio scale)
{
    // Writes the colon form, one of those that decomposeScaleString reads back.
    return tsprintfNT("%d:%d", scale.numerator, scale.denominator);
}

bool getDlgPartName(Dialog dialog, ControlId field, std::string& name, Flags rules)
{
    return readField(dialog, field, NameLength::part, rules, [&](std::string_view text) {
        const std::string_view part = trimBlanks(text, TextEnds::end);
        // The rule for empty fields looks at the untrimmed text, so a field of blanks goes to
        // validPartName as an empty name.
        return takeName(part, (text.empty() && hasFlag(rules, FieldRule::allowEmpty)) || validPartName(part), name);
    });
}

bool getDlgPcbName(Dialog dialog, ControlId field, std::string& name, Flags rules)
{
    return readField(dialog, field, NameLength::pcb, rules, [&](std::string_view text) {
        // Gives success outside a PCB-class design without calling takeName, which is why the name
        // stays as it was.
        if (text.empty())
            return !isDesignClassPcb() || fail(DialogError::noBoardName);
        text = trimBlanks(text, TextEnds::end);
        return takeName(text, validPcbName(text), name);
    });
}

bool getDlgPinName(Dialog dialog, ControlId field, std::string& name, bool& numeric, Flags rules)
{
    return readField(dialog, field, NameLength::pin, rules, [&](std::string_view text) {
        const std::string_view pin = trimBlanks(text, TextEnds::end);
        // For an empty field validPinName is not called: the name becomes empty and `numeric`
        // keeps its old value.
        return takeName(pin, text.empty() || validPinName(pin, numeric), name);
    });
}

bool getDlgSymRefName(Dialog dialog, ControlId field, std::string& name, Flags rules)
{
    return readField(dialog, field, NameLength::reference, rules, [&](std::string_view text) {
        if (text.empty() && !hasFlag(rules, FieldRule::allowEmpty))
            return fail(DialogError::noReferenceName);
        // Unlike the part, PCB and pin names, this text is not trimmed, so trailing blanks are
        // checked and stored with it.
        return takeName(text, text.empty() || validRefName(text), name);
    });
}

bool setDlgCoord(Dialog dialog, ControlId field, Length value)
{
    return writeField(dialog, field, dsuToUserUnitString(value));
}

bool setDlgAngle(Dialog dialog, ControlId field, Angle value)
{
    return writeField(dialog, field, angleToAngleString(value));
}

bool setDlgScale(Dialog dialog, ControlId field, ScaleRatio scale)
{
    return writeField(dialog, field, composeScaleString(scale));
}

} // namespace torvane::inline tollam
