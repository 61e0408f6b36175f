// Picking what lies inside a box.
#include "database/stromel/picking/picking.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

struct BoxSearch {
    DsRect box;
    std::vector<ItemRef> inside;
    ItemRef takenWhole; ///< The latest item that lies wholly inside, whose parts go with it.

    template <class Record>
    void consider(const PickablePiece& piece, const Record& record)
    {
        const ItemRef whole = refTo(piece.ref.itemClass, piece.ref.handle);
        if (piece.standsForOwner || whole == takenWhole)
            return;
        const bool isSymbol = std::is_same_v<Record, Symbol>;
        if (contains(box, isSymbol ? getSymbolBasicBounds(whole.itemClass, whole.handle) : getBounds(record))) {
            const bool isItem = piece.ref == whole || (std::is_same_v<Record, Shape> && piece.kind == ItemClass::None);
            if (isItem)
                takenWhole = whole;
            // A box that catches a few pads of a component was not meant for them.
            if (piece.ref.sub1 != ItemClass::Pin || pickModeOf(ItemClass::Pin) == PickMode::InSymbols)
                inside.push_back(isItem ? whole : piece.ref);
        } else if constexpr (requires { record.points; }) {
            if (pickSet().frameSegments && piece.kind == ItemClass::None && whole.itemClass != ItemClass::Connection)
                forEachOutlineSegment(record.points, [&](const OutlineSegment& segment) {
                    if (contains(box, boundsOf(segment)))
                        inside.emplace_back(piece.ref).sub3 = segment.number;
                });
        }
    }
};

} // namespace

bool enumPickThroughBox(const DsRect& box, ItemVisitor visit)
{
    BoxSearch search{normalised(box)};
    forEachPickablePiece(search.box, [&](const PickablePiece& piece) {
        std::visit([&](const auto* record) { search.consider(piece, *record); }, piece.record);
    });
    // The visitor may change the design, so it runs only when the search is over.
    return std::ranges::all_of(search.inside, visit);
}

} // namespace torvane::inline stromel
