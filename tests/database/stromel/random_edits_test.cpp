// Thousands of random edits, checked against the invariants, brute-force oracles and a trip through a file.

#include "geometry/geometry/rects.hpp"
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

#include <random>

namespace torvane::test {
namespace {

// Makes long runs of random edits on one design and checks the whole after each of them. Tests
// hand run() a step; it calls the step, then the invariant check, and at intervals compares
// searches with a plain scan and sends the design through a file. The edits draw their items and
// numbers from one seeded generator and read the design afresh, so that they need no model of
// their own. Edits that may leave a net in separate pieces are kept to the second test.
constexpr ItemClass editedClasses[] = {ItemClass::Component, ItemClass::Via,  ItemClass::Junction, ItemClass::Copper,
                                       ItemClass::Figure,    ItemClass::Text, ItemClass::Route};

std::vector<Handle> itemsOf(ItemClass itemClass)
{
    // A copy of the handles, so that a caller can index it and is not walking the design while
    // changing it.
    std::vector<Handle> items;
    for (const Handle item : each(nextItem, itemClass))
        items.push_back(item);
    return items;
}

/// All that the public calls tell of the edited items.
struct Contents {
    std::vector<SegmentBuffer> records;
    std::vector<std::tuple<Handle, std::string, int>> nets;
    std::vector<Handle> groups;

    // Handles are compared along with the rest, so a design read back is equal only if its items,
    // nets and groups kept their handles.
    bool operator==(const Contents&) const = default;
};

Contents contents()
{
    Contents all;
    // Each piece gets a fresh record at the end of the list. A piece that cannot be read returns
    // false, which ends the walk and fails the check below.
    const auto keep = [&](const ItemRef& ref) { return getDsItem(ref, all.records.emplace_back()); };
    for (const ItemClass itemClass : editedClasses)
        for (const Handle item : itemsOf(itemClass)) {
            EXPECT_TRUE(enumWholeItem(refTo(itemClass, item), keep, EnumFlag::Attributes | EnumFlag::OwnedPieces));
            all.groups.push_back(findGroup(itemClass, item));
        }
    for (const Handle net : each(nextNetItem))
        all.nets.emplace_back(net, getNetName(net), getNetNumCons(net));
    for (const Handle group : each(nextGroupItem))
        all.groups.push_back(findGroup(ItemClass::Group, group));
    return all;
}

struct RandomEdits : TestWithParam<unsigned> {
    Board board;
    std::mt19937 random{GetParam()};
    int symbolCount = 0;

    // Attribute 0 needs a name before annotate() and select() make use of it.
    void SetUp() override { ASSERT_TRUE(putUdaName(getUdaArray(0), "Note")); }

    // Gives 0 to limit - 1. The limit must not be 0, which is why anyOf() asks for an empty list
    // first.
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }
    DsPoint anywhere() { return {1000_thou + below(5000_thou), 1000_thou + below(5000_thou)}; }
    DsRect anyRect() { return rectBetween(anywhere(), anywhere()); }

    Handle anyOf(ItemClass itemClass)
    {
        const std::vector<Handle> items = itemsOf(itemClass);
        return items.empty() ? none : items[below(items.size())];
    }

    // The handle is none when the design has no item of the drawn class. The edits pass that on as
    // it is, so the calls also get to refuse it.
    ItemRef anyItem()
    {
        const ItemClass itemClass = editedClasses[below(std::size(editedClasses))];
        return refTo(itemClass, anyOf(itemClass));
    }

    NodeRef anyNode()
    {
        const int kind = below(6);
        // A draw of 0 without any copper falls through to the line below and is treated as a
        // component, like 3, 4 and 5.
        if (const Handle copper = anyOf(ItemClass::Copper); kind == 0 && copper != none)
            return Board::terminal(copper, anywhere());
        const ItemClass itemClass = kind == 1 ? ItemClass::Via : kind == 2 ? ItemClass::Junction : ItemClass::Component;
        const Handle item = anyOf(itemClass);
        // Falling back to a new via means that there is a node to give even in an empty design.
        if (item == none)
            return board.via(anywhere());
        return itemClass == ItemClass::Component ? Board::pin(item, below(2)) : NodeRef{none, item, itemClass};
    }

    void add()
    {
        switch (below(12)) {
        case 0: board.component("U" + std::to_string(++symbolCount), anywhere()); break;
        case 1: board.via(anywhere()); break;
        case 2: Board::junction(anywhere(), board.top); break;
        case 3: board.copper(board.top, anyRect(), {anyRect()}); break;
        case 4: board.figure(board.topSilk, anyRect()); break;
        case 5: board.text(board.topSilk, anywhere(), "Text"); break;
        case 6:
        case 7: board.connect("", anyNode(), anyNode()); break;
        // Draws 8 to 11 land here, so a third of the additions are routes.
        default: board.route("", board.top, anyNode(), anyNode(), {anywhere(), anywhere()});
        }
    }

    void move()
    {
        SegmentBuffer record;
        if (!getDsItem(anyItem(), record))
            return;
        // Turning also shifts a route's end points, but the put sets them back on its nodes.
        rotateBuffer(below(fullTurn), record, centreOfRect(headOf(record).bounds));
        if (auto* route = std::get_if<Connection>(&record); route && below(2)) {
            // One in four of these is unrouted and so leaves the Route class. The new point goes
            // after the first, between the two ends that a route has at least.
            route->routed = below(4) != 0;
            route->layer = board.bottom;
            route->points.insert(route->points.begin() + 1, pointAt<RoutePoint>(anywhere()));
        }
        EXPECT_TRUE(putDsItem(record));
    }

    void select()
    {
        ItemRef ref = anyItem();
        ref.state = below(3) != 0;
        // Gives -5 to 6: a negative number stands for a whole cut-out, and a high one may be past
        // the item's last segment.
        ref.sub3 = below(12) - 5;
        if (below(4) == 0)
            ref = {ref.state, ref.itemClass, ref.handle, below(2) ? ItemClass::Pin : getUdaArray(0), 0};
        // In one call of three the earlier selection is kept, so that mixed selections build up.
        setItemSelection(ref, below(3) == 0);
    }

    void annotate()
    {
        const ItemRef owner = anyItem();
        Text note;
        note.position = anywhere();
        note.code = board.lettering;
        note.text = "Note";
        // When the add is refused, as for an item that has the note already, the note is deleted
        // instead, so notes come and go.
        if (!addExtraAttrib(owner.itemClass, owner.handle, getUdaArray(0), note))
            delExtraAttrib(owner.itemClass, owner.handle, getUdaArray(0));
    }

    // These calls can leave a net that is not one joined set: a ring deletion may leave it empty,
    // and addConToNet() may add an island. A test that uses them cannot call
    // expectNetsAreTheJoinedSets().
    void rehook()
    {
        switch (below(4)) {
        case 0: changeConNode(anyOf(ItemClass::Route), ConEnd{below(2)}, anyNode()); break;
        case 1: replaceNode(anyNode(), anyNode()); break;
        case 2: addConToNet(anyOf(ItemClass::Net), anyNode(), anyNode(), board.track); break;
        default: delRingConnection(anyOf(ItemClass::Route));
        }
    }

    void edit()
    {
        const ItemRef item = anyItem();
        // Draws 12 to 19 add, 8 in 20, against 3 in 20 that delete, so the design tends to grow
        // during a run.
        switch (below(20)) {
        case 0:
        case 1: move(); break;
        case 2:
        case 3: delItem(item.itemClass, item.handle); break;
        case 4: delConItem(anyOf(ItemClass::Route)); break;
        case 5:
        case 6:
        case 7: select(); break;
        // The casts give both branches the type void, as the conditional operator needs.
        case 8: below(3) ? void(groupSelection()) : void(ungroupSelection()); break;
        case 9: below(2) ? deselectAll() : void(fixDsItem(item, below(2))); break;
        case 10: annotate(); break;
        case 11: addGroupMember(anyOf(ItemClass::Group), item.itemClass, item.handle); break;
        default: add();
        }
    }

    void expectSearchesAgreeWithBruteForce()
    {
        const DsRect rect = anyRect();
        std::vector<Handle> found;
        for (const ItemClass itemClass : editedClasses) {
            std::vector<Handle> expected;
            for (const Handle item : itemsOf(itemClass)) {
                // The scan joins the bounds of every piece, attributes and sub-items included, as
                // a search has to find an item by any of them.
                DsRect reach = emptyRect;
                SegmentBuffer piece;
                enumWholeItem(
                    refTo(itemClass, item),
                    [&](const ItemRef& ref) {
                        getDsItem(ref, piece);
                        addRectToRect(headOf(piece).bounds, reach);
                        return true;
                    },
                    EnumFlag::Attributes | EnumFlag::OwnedPieces | EnumFlag::SubItems);
                if (overlaps(reach, rect))
                    expected.push_back(item);
            }
            findItemsInRect(itemClass, rect, found);
            // The lists are compared in order, so a search must give items in the order of
            // nextItem(). It must also replace what found held from the class before.
            ASSERT_EQ(found, expected) << getItemClassName(itemClass);
        }
    }

    /// Two connections share a net exactly when a chain of connections joins them.
    static void expectNetsAreTheJoinedSets()
    {
        // Maps a node to another of its set; a node without an entry is the root. Only a root is
        // ever given an entry, and only to a different root, so the links cannot form a ring.
        std::map<NodeRef, NodeRef> joinedTo;
        const auto rootOf = [&](NodeRef node) {
            // Terminals that differ only in item count as one node, so connections that end on
            // them are joined.
            if (node.kind == ItemClass::CopperTerminal)
                node.item = none;
            while (joinedTo.contains(node))
                node = joinedTo[node];
            return node;
        };
        for (const Handle connection : each(nextConItem))
            if (const auto [start, end] = getConNodes(connection); rootOf(start) != rootOf(end))
                joinedTo.emplace(rootOf(start), rootOf(end));
        std::set<std::pair<NodeRef, Handle>> pairs;
        std::set<NodeRef> roots;
        for (const Handle connection : each(nextConItem)) {
            pairs.emplace(rootOf(getConNodes(connection).start), getConNet(connection));
            roots.insert(rootOf(getConNodes(connection).start));
        }
        // One set with two nets gives 2 pairs for 1 root and fails here. Two sets sharing one net
        // give 2 pairs for 2 roots, but then the next line finds 1 net for 2 roots.
        ASSERT_EQ(pairs.size(), roots.size());
        ASSERT_EQ(std::ssize(roots), countItems(ItemClass::Net));
    }

    static void expectSameAfterWriteAndRead()
    {
        // Records carry selection flags, so a selection left standing could make the two contents
        // differ.
        deselectAll();
        const Contents before = contents();
        ASSERT_TRUE(writeDesign("first.pcb"));
        ASSERT_TRUE(readDesign("first.pcb"));
        ASSERT_TRUE(contents() == before);
        // Writing again from what was read must give the same text, which also covers what
        // contents() does not look at. The run then goes on in the design that was read.
        ASSERT_TRUE(writeDesign("second.pcb"));
        ASSERT_TRUE(readText("first.pcb") == readText("second.pcb"));
    }

    void run(int count, Callback<void(int)> step)
    {
        // A failed ASSERT leaves only the function it stands in, so the loop itself has to ask
        // whether to stop.
        for (int number = 1; number <= count && !HasFailure(); ++number) {
            step(number);
            ASSERT_EQ(checkInvariants(), "") << "after edit " << number;
            if (number % 50 == 0)
                expectSearchesAgreeWithBruteForce();
            if (number % 500 == 0)
                expectSameAfterWriteAndRead();
        }
    }
};

TEST_P(RandomEdits, KeepNetsEqualToWhatIsJoined)
{
    run(randomAntics(1500), [&](int number) {
        edit();
        if (number % 10 == 0)
            expectNetsAreTheJoinedSets();
    });
}

TEST_P(RandomEdits, WithRehookingKeepTheInvariantsAndCanAllBeDeleted)
{
    // About one edit in eight is a rehook.
    run(randomAntics(1500), [&](int) { below(8) ? edit() : rehook(); });

    for (const ItemClass itemClass : editedClasses)
        for (const Handle item : each(nextItem, itemClass))
            ASSERT_TRUE(delItem(itemClass, item));
    EXPECT_EQ(checkInvariants(), "");
    // Counts are not negative, so a sum of 0 means that neither is left. Nets are left out because
    // a ring deletion may leave empty ones.
    EXPECT_EQ(countItems(ItemClass::Group) + countItems(ItemClass::CopperTerminal), 0);
    EXPECT_FALSE(isAnythingSelected());
}

// Both tests run once for each seed, each time with a new fixture whose generator starts from it.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ValuesIn(randomSeeds({1, 2})));

} // namespace
} // namespace torvane::test
