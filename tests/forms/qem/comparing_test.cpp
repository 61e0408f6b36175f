// Equality, deltas, merging and filtered reading.
#include "forms/qem/engine_fixture.hpp"

#include <numeric>
#include <random>

namespace torvane::test {
namespace {

using Comparing = Engine;

/// A valid tree from so few values that two of them share much.
Root randomShop(std::mt19937& random)
{
    // Gives 0 to limit - 1, so below(2) is a coin toss and below(3) == 0 holds about one time in
    // three.
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto text = [&] { return below(2) ? "a" : "b"; };
    // Adds up to three notes. The note is made in the initialiser of the if and so is added in any
    // case; only its SIDE is left to chance.
    const auto addNotes = [&](VosEntity form) {
        for (int count = below(4); count > 0; --count)
            if (const VosEntity note = addForm(form, kw::NOTE, text()); below(3) == 0)
                put(note, word::SIDE, below(2) ? sym::TOP : sym::BOTTOM);
    };
    Root shop{makeForm(kw::SHOP, text())};
    addNotes(shop);
    if (below(2))
        addForm(shop, kw::OPEN);
    if (below(2))
        attach(shopModel(), shop, below(2) ? makeForm(kw::FLAT) : makeForm(kw::PITCHED, below(2)));
    if (below(2))
        addForm(shop, kw::OWNER, text());
    // The two names differ and each is used at most once, which keeps the tree valid under the
    // rule that parts may not share a name. A part is left out when below(3) gives 0.
    for (const char* name : {"R1", "R2"})
        if (below(3))
            addNotes(addForm(shop, kw::PART, name, 1 + below(2)));
    for (int count = below(3); count > 0; --count)
        put(shop, word::TAG, text());
    const VosEntity path = addForm(shop, kw::PATH, DsPoint{});
    for (int count = below(3); count > 0; --count)
        put(path, word::CORNER, DsPoint{below(2), 0});
    return shop;
}

/// The tree as a text in which the order of repeated items does not show.
std::string canonical(VosEntity entity)
{
    // A value is shown by its handle, which relies on equal values having equal handles. The space
    // after it keeps neighbours apart, so that 1 and 23 do not look like 12 and 3.
    if (!isForm(entity))
        return std::to_string(entity.handle) + ' ';
    std::vector<std::string> parts;
    for (const VosEntity each : items(entity))
        parts.push_back(canonical(each));
    // The corners of a path have a meaning in their order, so a PATH is left as it stands.
    // Elsewhere the sort makes the notes "a", "b" and "b", "a" give the same text.
    if (!is(entity, kw::PATH))
        std::ranges::sort(parts);
    return std::accumulate(parts.begin(), parts.end(), '(' + std::string{vos::VOSformGetPtrKeyword(entity)}) + ')';
}

TEST_F(Comparing, ADeltaTurnsOneTreeIntoTheOtherAndBack)
{
    // The generator has its default seed, so each run goes through the same trees and a failing
    // round can be repeated.
    std::mt19937 random;
    for (int round = 0; round < 300; ++round) {
        const Root before = randomShop(random);
        const Root after = randomShop(random);
        SCOPED_TRACE(flat(before) + " to " + flat(after));
        const std::string oldText = canonical(before), newText = canonical(after);
        // Two equal trees give an empty delta, which the checks below hold against the canonical
        // texts as an independent judge of equality.
        const Root delta{*QEMcreateDeltaForm(model, before, after)};
        ASSERT_EQ(QEMareFormsEqual(model, before, after), oldText == newText);
        ASSERT_EQ(bool{delta}, oldText != newText);
        if (!delta)
            continue;

        const Root copy{QEMformCopy(before)};
        // The delta is applied to a copy and then to the original tree. The second pass shows that
        // a delta is not used up by being applied, forwards or backwards.
        for (const VosEntity target : {copy.get(), before.get()}) {
            ASSERT_TRUE(QEMrecombineDelta(model, delta, target, Direction::forwards));
            ASSERT_EQ(canonical(target), newText);
            ASSERT_TRUE(QEMformCheckSyntax(model, kw::SHOP, target));
            ASSERT_TRUE(QEMrecombineDelta(model, delta, target, Direction::backwards));
            ASSERT_EQ(canonical(target), oldText);
        }
        // Neither making the delta nor applying it may take anything out of the tree it was made
        // from.
        ASSERT_EQ(canonical(after), newText);
    }
    EXPECT_THAT(output, IsEmpty());
}

TEST_F(Comparing, ADeltaHoldsAndReportsEachChange)
{
    // The NOTE stands after the parts here and before them in the other tree. It does not appear
    // in the delta, since the order of repeated items is no change. PART R1 is matched by its
    // name, so its entry holds just the exchange of 1 for 2, while UNCHANGED stands in the place
    // of the title.
    const Root before = read(R"((SHOP "s" (FLAT) (PART R1 1) (PART R2 1) (NOTE "same")))");
    const Root after = read(R"((SHOP "s" (PITCHED 5) (NOTE "same") (PART R1 2) NEW))");
    const Root delta{*QEMcreateDeltaForm(model, before, after)};
    EXPECT_EQ(flat(delta), R"((DELTA "SHOP" 1 (SHOP (UNCHANGED) (EXCHANGE (FLAT) (PITCHED 5)) )"
                           R"((PART R1 (EXCHANGE 1 2)) (DELETE (PART R2 1)) (ADD NEW))))");

    File file = openFile(pathOf("report"), FileMode::create);
    // The file has to be closed before its text is read back below. The report names kinds and not
    // values, so the change from 1 to 2 reads as an INTEGER replaced by an INTEGER, and the indent
    // grows by one space with the depth.
    ASSERT_TRUE(QEMreportDeltaForm(model, delta, file) && closeFile(file));
    EXPECT_EQ(readText(pathOf("report")), "Within SHOP\n"
                                          " A FLAT has been REPLACED by a PITCHED\n"
                                          " Within PART \"R1\"\n"
                                          "  A INTEGER has been REPLACED by a INTEGER\n"
                                          " A PART \"R2\" has been DELETED\n"
                                          " A NEW has been ADDED\n");

    // This tree has no PART R2, so the DELETE in the delta finds nothing to remove. The cause is
    // reported first and the failed operation after it.
    const Root other = read(R"((SHOP "s" (FLAT) (PART R1 1)))");
    EXPECT_THAT(messagesOf([&] { QEMrecombineDelta(model, delta, other, Direction::forwards); }),
                ElementsAre(Message::nothingToDelete, Message::applyDeltaFailed));
    EXPECT_THAT(messagesOf([&] { QEMcreateDeltaForm(model, before, get(before, kw::FLAT)); }),
                ElementsAre(Message::deltaKeywordsDiffer, Message::createDeltaFailed));
}

TEST_F(Comparing, IgnoredKeywordsMayDiffer)
{
    const Root a = read(R"((SHOP "s" (PART R1 1 (NOTE "a"))))");
    const Root b = read(R"((SHOP "s" (PART R1 1 (NOTE "b"))))");
    // The entry is in small letters and still matches NOTE, and it also reaches a NOTE nested in a
    // PART. Ignoring OWNER below does not cover the NOTE, so there the trees differ.
    EXPECT_TRUE(QEMareFormsEqual(model, a, b, *QEMinitEqual(model, "(IGNORE note)")));
    EXPECT_FALSE(QEMareFormsEqual(model, a, b, *QEMinitEqual(model, "(IGNORE OWNER)")));
    EXPECT_THAT(messagesOf([&] { QEMinitEqual(model, "(IGNORE NOTE 5)"); }),
                ElementsAre(Message::badIgnoreEntry, Message::ignoreListFailed));
}

TEST_F(Comparing, MergingMovesWhatOnlyTheSourceHas)
{
    const Root target = read(R"((SHOP "mine" (FLAT) (PART R1 1)))");
    const Root source = read(R"((SHOP "theirs" (OPEN) (PITCHED 1) (PART R1 1 (SIZE 2)) (PART R2 1) X))");
    // The titles differ, and FLAT and PITCHED compete for one place. Both clashes are reported,
    // yet the merge succeeds and the target keeps its own values.
    EXPECT_THAT(messagesOf([&] { EXPECT_TRUE(QEMmergeForms(model, target, source)); }),
                ElementsAre(Message::valuesDiffer, Message::kindsDiffer));
    EXPECT_EQ(flat(target), R"((SHOP "mine" (OPEN) (FLAT) (PART R1 1 (SIZE 2)) (PART R2 1) X))");
    // What the target lacked has been moved and not copied, down to the SIZE inside R1. The source
    // is left with what clashed or was already there.
    EXPECT_EQ(flat(source), R"((SHOP "theirs" (PITCHED 1) (PART R1 1) X))");
}

TEST_F(Comparing, AFilterTakesOnlyWhatItNames)
{
    const std::string text = R"x((A 1 (B X 5 6) "a \" )" (B Y 6 (C)) (PT 1 2) (B) (C 7 (D 8))))x";
    const VosEntity x = makeWord(word::TAG, "X");
    // The number takes that many items from the start, and the nested filters pick forms by
    // keyword and leading values. In the third case 2 counts the X, giving (B X 5). In the fourth
    // the X form matches the first filter and appears once, while the other two fall to the bare
    // "B". In the fifth the nested filter overrules the count, so (B X 5 6) shrinks to (B X), but
    // B Y does not match and comes whole.
    const std::pair<Filter, std::string> cases[] = {
        {{"A", {}, 1}, "(A 1)"},
        {{"A", {}, 2, false, {{"C", {}, 1}}}, "(A 1 (B X 5 6) (C 7))"},
        {{"A", {}, 0, false, {{"B", {x}, 2}}}, "(A (B X 5))"},
        {{"A", {}, 0, false, {{"B", {x}, 0, true}, {"B"}}}, "(A (B X 5 6) (B) (B))"},
        {{"A", {}, 4, false, {{"B", {x}}}}, R"x((A 1 (B X) "a \" )" (B Y 6 (C))))x"},
        {{"A", {}, 0, true}, text},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(flat(Root{QEMfilterRead(model, filter, text)}), expected);

    // The limit of one item is used up by the first (B), so the second is skipped. Its text must
    // still be followed to its end, and a skipped string or form that breaks off is a fault.
    const std::pair<std::string, StringId> faults[] = {{"(C)", Message::wrongRootKeyword},
                                                       {"(A (B) (B \"x", Message::endInSkippedString},
                                                       {"(A (B) (B", Message::endInSkippedForm}};
    for (const auto& [bad, message] : faults)
        EXPECT_EQ(runTrapped([&] { QEMfilterRead(model, {"A", {}, 1}, bad); }), message);
}

} // namespace
} // namespace torvane::test
