// Shapes, texts and error markers.
#include "store.hpp"

namespace torvane::keldds {
namespace {

// Turns shapes, texts and error markers into packed 16-bit records and back. A shape is a
// four-word head and then segments of one to five words, written by packSegment and read back by
// unpackSegment. New records go into the store through append or appendFixed, and the offset or
// index those give identifies the item. Reading goes through Record, which throws BadData past the
// end.
constexpr Field shapeCode{5, 5}, itemLayer{10, 6};
constexpr Field segmentKind{0, 3}, anticlockwise{3}, half{4}, filled{12};
constexpr int shapeHeadWords = 4;

enum Segment { line, newY, newX, slant, arc, closeByY, closeByX };

constexpr Field textCode{0, 4}, textMirrored{4}, textTurns{7, 3};
constexpr int textHeadWords = 4;

constexpr Field errorLayer{0, 6}, errorType{6, 7};
constexpr int errorWords = 3;

// A centre writes nothing by itself: for points P, C, Q the step from P to C is skipped, and the
// step from C to Q writes the arc word, Q and C.
void packSegment(Words& words, ShapePoint from, DsPoint to)
{
    // Arc is 4, anticlockwise adds 8 and a half adds 16, so an anticlockwise half is 28.
    const int arcWord = arc | anticlockwise.holding(from.stroke == Stroke::anticlockwiseArc ||
                                                    from.stroke == Stroke::anticlockwiseHalf);
    switch (from.stroke) {
    case Stroke::end: return pack(words, {line, to.x, to.y});
    case Stroke::vertical: return pack(words, {newY, to.y});
    case Stroke::horizontal: return pack(words, {newX, to.x});
    case Stroke::slanted: return pack(words, {slant, to.x, to.y});
    case Stroke::clockwiseArc:
    case Stroke::anticlockwiseArc: return pack(words, {arcWord, to.x, to.y, from.at.x, from.at.y});
    case Stroke::clockwiseHalf:
    case Stroke::anticlockwiseHalf: return pack(words, {arcWord | half.mask(), to.x, to.y});
    default: return;
    }
}

/// Gives the number of words that the segment took.
int unpackSegment(Record record, int at, std::vector<ShapePoint>& points)
{
    // Copies, not references, because leave grows the vector and may move its points.
    const DsPoint start = points.front().at;
    const DsPoint here = points.back().at;
    const auto leave = [&](Stroke stroke, DsPoint to) {
        points.back().stroke = stroke;
        points.push_back({to, Stroke::end});
    };
    const int word = record[at];
    switch (segmentKind.of(word)) {
    case line:
    case slant: leave(Stroke::slanted, record.point(at + 1)); return 3;
    case newY: leave(Stroke::vertical, {here.x, record[at + 1]}); return 2;
    case newX: leave(Stroke::horizontal, {record[at + 1], here.y}); return 2;
    // From (30, 40) with the start at (0, 0) this goes by way of (30, 0).
    case closeByY:
        leave(Stroke::vertical, {here.x, start.y});
        leave(Stroke::horizontal, start);
        return 1;
    case closeByX:
        leave(Stroke::horizontal, {start.x, here.y});
        leave(Stroke::vertical, start);
        return 1;
    case arc:
        if (half.of(word)) {
            leave(anticlockwise.of(word) ? Stroke::anticlockwiseHalf : Stroke::clockwiseHalf, record.point(at + 1));
            return 3;
        }
        leave(Stroke::centre, record.point(at + 3));
        leave(anticlockwise.of(word) ? Stroke::anticlockwiseArc : Stroke::clockwiseArc, record.point(at + 1));
        return 5;
    default: throw BadData{};
    }
}

} // namespace

void resetAngle(ShapePoint& from, DsPoint to)
{
    // Relies on vertical, horizontal and slanted being neighbours in Stroke; other strokes stay as
    // they are. Two equal points count as vertical, since x is compared first.
    if (from.stroke >= Stroke::vertical && from.stroke <= Stroke::slanted)
        from.stroke = from.at.x == to.x ? Stroke::vertical : from.at.y == to.y ? Stroke::horizontal : Stroke::slanted;
}

void packShape(Words& words, const ShapeItem& shape)
{
    // The words may already hold other records, so the length is set in this record's own first
    // word once its size is known.
    const int first = static_cast<int>(words.size());
    const DsPoint start = shape.points.at(0).at;
    pack(words, {0, shapeCode.holding(shape.code) | itemLayer.holding(shape.layer), start.x, start.y});
    for (std::size_t next = 1; next < shape.points.size(); ++next)
        packSegment(words, shape.points[next - 1], shape.points[next].at);
    // The filled bit sits in the first segment's word: a filled newY is 4096 + 1 = 4097. A shape
    // of one point has no segment and no place for it.
    if (const int segment = first + shapeHeadWords; segment < std::ssize(words))
        setWord(words, segment, words[segment] | filled.holding(shape.filled));
    setWord(words, first, words.size() - first);
}

std::vector<ShapeItem> unpackShapes(Record run)
{
    std::vector<ShapeItem> shapes;
    for (const int offset : run.offsets()) {
        const Record record = run.recordAt(offset);
        ShapeItem shape{shapeCode.of(record[1]),
                        itemLayer.of(record[1]),
                        record.size() > shapeHeadWords && filled.of(record[shapeHeadWords]),
                        {{record.point(2), Stroke::end}},
                        offset};
        for (int at = shapeHeadWords; at < record.size();)
            at += unpackSegment(record, at, shape.points);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

int addShapeToDS(int array, const ShapeItem& shape)
{
    Words record;
    packShape(record, shape);
    // Offsets stay below 32768, so offset 12 in the second array gives 32780, which no shape in
    // the first can have.
    for (const int second : {0, 1})
        if (const int offset = append(array + second, record); offset != none)
            return second * arrayWords + offset;
    return none;
}

std::vector<ShapeItem> getShapes(int array)
{
    std::vector<ShapeItem> shapes = unpackShapes(arrayOf(array));
    for (ShapeItem& shape : unpackShapes(arrayOf(array + 1)))
        shapes.emplace_back(std::move(shape)).number += arrayWords;
    return shapes;
}

void packTextItem(Words& words, const TextItem& text)
{
    const int first = static_cast<int>(words.size());
    // Code 2, mirrored, one turn and layer 3 give 2 + 16 + 128 + 3072 = 3218.
    pack(words, {0,
                 textCode.holding(text.code) | textMirrored.holding(text.mirrored) | textTurns.holding(text.turns) |
                     itemLayer.holding(text.layer),
                 text.position.x, text.position.y});
    packText(words, text.text);
    setWord(words, first, words.size() - first);
}

TextItem unpackTextItem(Record record)
{
    const int flags = record[1];
    return {record.text(textHeadWords), record.point(2),     textCode.of(flags),
            itemLayer.of(flags),        textTurns.of(flags), textMirrored.of(flags) != 0};
}

int addTexItemToDS(const TextItem& text)
{
    Words record;
    packTextItem(record, text);
    // The length is read back through 14 bits, so 16383 words is the most; 16384 would read as 0.
    return std::ssize(record) > textLength.mask() ? none : append(Array::texts, record);
}

TextItem getTexItem(int offset)
{
    return unpackTextItem(arrayOf(Array::texts).recordAt(offset, textLength));
}

int addErrItemToDS(const ErrorItem& error)
{
    Words record;
    pack(record, {errorLayer.holding(error.layer) | errorType.holding(error.type), error.position.x, error.position.y});
    return appendFixed(Array::errors, record);
}

std::vector<ErrorItem> getErrItems()
{
    std::vector<ErrorItem> errors;
    const Record all = arrayOf(Array::errors);
    // A leftover of one or two words at the end makes point throw BadData.
    for (int at = 0; at < all.size(); at += errorWords)
        errors.push_back({errorType.of(all[at]), errorLayer.of(all[at]), all.point(at + 1)});
    return errors;
}

} // namespace torvane::keldds
