// The check of a whole tree.
#include "forms/qem/engine_fixture.hpp"

namespace torvane::test {
namespace {

using Checking = Engine;

// Each body is wrapped in a SHOP form titled "s", so places count from 0 at the title: a PART that
// comes first is reported at [1], an OPEN after FLAT at [2]. The expected texts follow the order
// of the messages, faults first and the place last. An empty list stands for a tree that passes.
TEST_F(Checking, FindsEachFaultAndSaysWhere)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"((OPEN) (FLAT) X (OWNER "o") (PART R1 1 (SIZE 0.5)) (PART R2 1))", {}},
        {"(PART R1)", {"is missing", R"(([1]PART "R1" ) ))"}},
        {"(PITCHED 3600)", {"0 <= 3600 <= 3599", "wrong type or value", "PITCHED [0]3600"}},
        {"(FLAT) (OPEN)", {"out of order", "([2]OPEN )"}},
        {R"((OWNER "a") X (OWNER "b"))", {"only once", "([3]OWNER )"}},
        {R"((NOTE "n" LEFT))", {"not allowed", "[1]LEFT"}},
        {"(PART R1 1) (PART R2 1) (PART R1 1)", {"2 forms have the same name", "([1]PART"}},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        output.clear();
        EXPECT_EQ(QEMformCheckSyntax(model, kw::SHOP, read("(SHOP \"s\" " + content + ")")), expected.empty());
        // This has to stop the test on a mismatch, because the loop below indexes output by the
        // size of expected.
        ASSERT_EQ(output.size(), expected.size());
        for (std::size_t at = 0; at < expected.size(); ++at)
            EXPECT_THAT(output[at], HasSubstr(expected[at]));
    }
}

TEST_F(Checking, EachKindOfRangeHasItsMessage)
{
    using namespace Message;
    // A word, a value it takes, one it refuses and the message for the refusal. The open ends show
    // in the pairs: LOWOPEN takes 10 and refuses 0, HIGHOPEN takes 0 and refuses 10.
    const std::tuple<Word, Value, Value, StringId> cases[] = {
        {word::ABOVE, 1, 0, notAbove},
        {word::UNDER, -1, 0, notBelow},
        {word::UPTO, 0, 0.5, above},
        {word::COUNT, 1, 0, below},
        {word::EXACT, 1, 2, notEqual},
        {word::OPENRANGE, 5, 10, outsideOpen},
        {word::LOWOPEN, 10, 0, outsideOpenBelow},
        {word::HIGHOPEN, 0, 10, outsideOpenAbove},
        {word::SIDE, "top", "left", identifierNotAllowed},
        {word::MOTTO, "open now", "shut", stringNotAllowed},
    };
    QEMallCheckingOn();
    for (const auto& [word, good, bad, message] : cases) {
        EXPECT_TRUE(makeWord(word, good));
        EXPECT_THAT(messagesOf([&] { makeWord(word, bad); }), ElementsAre(message, createWordFailed));
    }
}

TEST_F(Checking, RangesAndNamesCanBeLeftOut)
{
    QEMpartialSyntaxChk();
    QEMnameCheckingOff();
    EXPECT_TRUE(QEMformCheckSyntax(model, kw::SHOP, read(R"((SHOP "s" (PITCHED 3600) (PART A 1) (PART A 1)))")));
    // The switches take no model, so they are not tied to this test and have to be set back. An
    // ASSERT above could return before these calls.
    QEMfullSyntaxChk();
    QEMnameCheckingOn();
}

TEST_F(Checking, AnErrorListHoldsEachFindingWithItsTexts)
{
    const Root shop = read(R"((SHOP "s" (PITCHED 3600) 7))");
    VosEntity list;
    EXPECT_FALSE(QEMformCheckSyntax(model, kw::SHOP, shop, &list));
    EXPECT_THAT(output, IsEmpty());
    // The shop's own finding comes first, the stray 7 at place 2, and then the one inside PITCHED,
    // whose value stands at place 0.
    const auto errors = QEMerrorlstQuery(list);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(QEMerrorQuery(errors[0]), FieldsAre(shop.get(), 2, SizeIs(1)));
    const Finding second = QEMerrorQuery(errors[1]);
    ASSERT_THAT(second, FieldsAre(get(shop, kw::PITCHED), 0, SizeIs(2)));
    EXPECT_THAT(std::string{QEMerrorMessQuery(second.texts[0])}, HasSubstr("3600"));
    QEMfreeErrorLst(list);

    EXPECT_TRUE(QEMformCheckSyntax(model, kw::OPEN, read("(OPEN)"), &list));
    EXPECT_FALSE(list);
}

} // namespace
} // namespace torvane::test
