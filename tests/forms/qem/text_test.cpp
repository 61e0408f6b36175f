// Reading and writing keyword text.
#include "forms/qem/engine_fixture.hpp"

#include "platform/catalogue/catalogue.hpp"

#include <random>

namespace torvane::test {
namespace {

using Text = Engine;

TEST_F(Text, ReadsEveryKindOfValue)
{
    // Items need no space between them where a bracket or a quote parts them. A real line break
    // inside the string is dropped, while the escape \n becomes one. The & lets an identifier
    // begin with a digit and is not part of its value.
    const Root root = read("\r\n( x(pt 3 -4)-7 +1.5 2e3\"s\\\"\\n\xE9\r\nt\"ab &1c -2147483648 ())\r\n");
    EXPECT_EQ(flat(root), "(X (PT 3 -4) -7 1.5 2000 \"s\\\"\\n\xE9t\" AB &1C -2147483648 ())");
    // The value 2e3 stays a real although it is written as 2000.
    EXPECT_EQ(QEMentityTypeQuery(vos::VOSformGetEntity(root, 3)), EntityType::real);
    EXPECT_EQ(QEMstringGetTxtPtr(vos::VOSformGetEntity(root, 4)), "s\"\n\xE9t");
    EXPECT_EQ(QEMidentifierGetTxtPtr(vos::VOSformGetEntity(root, 6)), "1C");
}

TEST_F(Text, LaysFormsOutByDepthAndBreaksLongLines)
{
    // A nested form starts a new line, indented by its depth, and a form that was broken over
    // lines closes on a line of its own. Reals are written with six significant digits. In the
    // next case the eleventh value no longer fits and moves to a new line.
    EXPECT_EQ(formText(model, read("(A 1 (B \"x\") 2 1234567.0)")), "\n(A 1\n (B \"x\") 2 1.23457e+06\n)\n\n");
    EXPECT_EQ(formText(model, read("(A (B 1 2 3 4 5 6 7 8 9 10 11))")),
              "\n(A\n (B 1 2 3 4 5 6 7 8 9 10\n   11\n )\n)\n\n");

    File file = openFile(pathOf("cut"), FileMode::create);
    // With a depth of 1 the forms below the root keep their keyword, and ".." stands for their
    // contents.
    ASSERT_TRUE(QEMformWrite(model, read("(A 1 (B 2 (C)))"), file, true, 1) && closeFile(file));
    EXPECT_EQ(readText(pathOf("cut")), "\n(A 1\n (B .. )\n)\n\n");
}

TEST_F(Text, FollowsTheModelsSettings)
{
    QemDataModel coded{.name = "CODED", .text = {true, false, LetterCase::keep}};
    QEMinitDataModel(coded);
    // Characters are coded here by numbers between percent signs: 72 and 105 give "Hi", the empty
    // pair after them gives nothing, and the backslash is an ordinary character. In the last
    // string 34 and 37 are the quote and the percent sign themselves, and the open %9 is ended by
    // the end of the string. Writing closes it and puts spaces for commas.
    const Root root{QEMformRead(coded, "(a b &c-d \"%72 105%%%!\\\" (pt 1 2) \"a%34,37%b%9\")")};
    EXPECT_EQ(QEMstringGetTxtPtr(vos::VOSformGetEntity(root, 2)), "Hi!\\");
    EXPECT_EQ(formText(coded, root), "\n(A b &c-d \"Hi!\\\" (pt 1 2) \"a%34 37%b%9%\")\n\n");
}

TEST_F(Text, EveryCharacterOfAStringSurvives)
{
    std::string all;
    // Code 0 is left out. The line breaks in this range survive only if they are written as
    // escapes, since raw ones are dropped when read.
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    const Root root{makeForm(kw::OWNER, all)};
    EXPECT_EQ(getText(read(formText(model, root)), word::TITLE), all);
}

/// Whether two trees have the same keywords and the same values in the same places.
bool sameTree(VosEntity a, VosEntity b)
{
    // Values are compared by handle, which relies on equal values sharing one. The order of the
    // items counts.
    if (!isForm(a) || !isForm(b))
        return a == b;
    const auto first = vos::VOSformGetPtrEntities(a), second = vos::VOSformGetPtrEntities(b);
    return keyOf(a) == keyOf(b) && std::ranges::equal(first, second, sameTree);
}

TEST_F(Text, ARandomTreeReadsBackAsItWasWritten)
{
    std::mt19937 random;
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const auto anyInteger = [&] { return static_cast<std::int32_t>(random()); };
    // Keywords and identifiers that begin with a digit are written with "&" before them.
    const std::string_view keywords[] = {"K", "9L", "&X"};
    const std::string_view identifiers[] = {"A", "B_2", "1C", "D9"};
    // A lambda cannot name itself, so it is handed in as self for the recursion. Forms stop at
    // depth 8, well short of the nesting the reader refuses.
    const auto fill = [&](auto& self, VosEntity form, int depth) -> void {
        for (int count = below(12); count > 0; --count) {
            std::string text;
            // A real does not belong in this draw: it is written with six digits, so 1234567.0
            // would come back as another value and the trees would differ.
            switch (below(5)) {
            case 0: vos::VOSformAddInt(form, atEnd, anyInteger()); break;
            case 1:
                for (int length = below(20); length > 0; --length)
                    text += static_cast<char>(1 + below(255));
                vos::VOSformAddString(form, atEnd, text);
                break;
            case 2: vos::addEntity(form, atEnd, vos::VOSidCreate(identifiers[below(4)])); break;
            case 3: vos::addEntity(form, atEnd, vos::VOSpointCreate({anyInteger(), anyInteger()})); break;
            default:
                if (depth < 8)
                    self(self, vos::VOSformAddForm(form, atEnd, vos::VOSkeyCreate(keywords[below(3)])), depth + 1);
            }
        }
    };
    for (const bool coding : {false, true}) {
        QemDataModel spelling{.name = coding ? "CODED" : "ESCAPED", .text = {coding, true, LetterCase::upper}};
        QEMinitDataModel(spelling);
        for (int round = 0; round < 100; ++round) {
            const Root root{vos::VOSformCreate({}, vos::VOSkeyCreate(keywords[below(3)]))};
            fill(fill, root, 0);
            // The layout must not matter to the reader, so each tree is read back from both the
            // indented and the flat text.
            for (const bool indent : {true, false}) {
                const std::string text = formText(spelling, root, indent);
                ASSERT_TRUE(sameTree(Root{QEMformRead(spelling, text)}, root)) << text;
            }
        }
    }
}

TEST_F(Text, MalformedTextNamesItsLineAndLeavesNoForm)
{
    std::string deep = "\n";
    for (int level = 0; level < 51; ++level)
        deep += "(A 1 ";
    const std::pair<std::string, StringId> cases[] = {
        {"(A (B 1)\n(C", Message::formNotClosed},
        {"(A (B))\n(A)", Message::dataAfterForm},
        {deep + std::string(51, ')'), Message::nestedTooDeep},
        {"(A (B)\n2147483648)", Message::badNumber},
        {"(A\n(PT 1 -99999999999999999999999))", Message::badNumber},
        {"(A\n1e999)", Message::badNumber},
        {"(A\n.)", Message::badNumber},
        {"(A\n12ab)", Message::badCharacterAfterNumber},
        {"(A\n(PT))", Message::pointWithoutX},
        {"(A\n(PT 1 x))", Message::pointWithoutY},
        {"(A\n(PT 1 2 3))", Message::pointNotClosed},
        {"(A \"x\n\\\")", Message::endInString},
        {"(A\n" + std::string(254, 'x') + ")", Message::identifierTooLong},
        {std::string{"(A (B)\n\0\xFF\x01)", 11}, Message::badIdentifier},
        {" \n", Message::noForm},
        {"\n\x89"
         "bytes (A)",
         Message::dataBeforeForm},
        {"\n) (A)", Message::strayFormEnd},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // Writes the file anew for each of its two runs, so that both start from the same text.
        const auto attempt = [&] {
            File file = openFile(writeText("bad", text), FileMode::read);
            EXPECT_FALSE(QEMformRead(model, file));
        };
        EXPECT_EQ(runTrapped(attempt), message);
        EXPECT_THAT(output.back(), StartsWith("Line No 2 - "));
        // Now the trap returns, so other messages may follow the cause. The last must be the one
        // for the read as a whole.
        const auto messages = messagesOf(attempt);
        EXPECT_THAT(messages, Contains(message));
        EXPECT_EQ(messages.back(), Message::readFailed);
        EXPECT_EQ(livingForms(), 0);
    }
}

TEST_F(Text, ALongStringIsCutAndItsRestSkipped)
{
    // The part beyond 1999 characters holds a bracket, an escaped quote and a line break. All are
    // skipped up to the real closing quote, so TOP is still read as the second item. The message
    // names the line where the string starts, not where it ends.
    const Root root = read("(NOTE\n\"" + std::string(1999, 'x') + " (\\\"\n\" TOP)");
    EXPECT_EQ(getText(root, word::TITLE), std::string(1999, 'x'));
    EXPECT_EQ(QEMformEntityCount(root), 2);
    EXPECT_THAT(output, ElementsAre(HasSubstr("starts on line 2")));
}

TEST_F(Text, AFormTooLongForTheStoreIsNamedWithItsLimit)
{
    std::string text = "\n(A";
    for (int count = 0; count < vos::maxEntities; ++count)
        text += "(B)";
    // Exactly the limit is accepted. It is the one entry more, added below, that is refused.
    const Root full = read(text + "\n)");
    EXPECT_EQ(QEMformEntityCount(full), vos::maxEntities);
    // The full form is still alive, so the count after the failed read is compared with this one
    // and not with 0.
    const int living = livingForms();

    EXPECT_EQ(runTrapped([&] { QEMformRead(model, text + " 1\n)"); }), Message::formTooFull);
    EXPECT_THAT(output, ElementsAre("Line No 3 - The A section from line 2 has more than 65534 entries, the most that "
                                    "one section can hold. The file is too large to be read."));
    EXPECT_EQ(livingForms(), living);
}

TEST_F(Text, ReadsIntoAFormAndHandsOverTheFirstEntity)
{
    const Root shop{makeForm(kw::SHOP, "s")};
    // The first entity goes to the caller, who owns it, and the rest are added to the shop.
    const Root first{QEMformRead(model, "(OPEN) (NOTE \"n\") X", shop)};
    EXPECT_EQ(flat(first), "(OPEN)");
    EXPECT_EQ(runTrapped([&] { QEMformRead(model, "(OPEN) (NOTE", shop); }), Message::formNotClosed);
    // The read that broke off has left nothing behind in the shop, not even the OPEN that was
    // complete.
    EXPECT_EQ(flat(shop), "(SHOP \"s\" (NOTE \"n\") X)");
}

TEST_F(Text, AFullDiscAbortsTheWrite)
{
    const Root root{makeForm(kw::OWNER, std::string(100'000, 'x'))};
    // The file is opened first, so that the full disc meets the write and not the opening.
    File file = openFile(pathOf("full"), FileMode::create);
    const FullDisc disc;
    EXPECT_EQ(runTrapped([&] { QEMformWrite(model, root, file); }), AbortCode::cannotWrite);
    EXPECT_EQ(getLastError(), SystemError::discFull);
}

TEST_F(Text, ScrambledTextIsReadBack)
{
    File file = openFile(pathOf("secret"), FileMode::create);
    // The three settings lead the file as characters: '!' itself, then the characters 2 and 3
    // above the space, which are '"' and '#'.
    auto scrambler = startScrambling(file, '!', 2, 3);
    for (const char c : std::string_view{"x(A\n\"~\xE9\" 12)"})
        writeScrambled(file, *scrambler, c);
    closeFile(file);
    // 'x' is 88 above the space: 1 + 2 + 88 gives '{'; then 88 + 0 + 8 wraps to '!'.
    EXPECT_THAT(readText(pathOf("secret")), StartsWith("!\"#{!"));

    file = openFile(pathOf("secret"), FileMode::read);
    ASSERT_TRUE(QEMdecryptOn(file));
    // The x stands before the form and has to be taken off first, since the reader refuses data
    // ahead of the opening bracket. QEMformRead goes on from the next character.
    EXPECT_EQ(readDescrambled(), 'x');
    const Root root{QEMformRead(model, file)};
    EXPECT_EQ(readDescrambled(), -1);
    QEMdecryptOff();
    EXPECT_EQ(flat(root), "(A \"~\xE9\" 12)");

    // A scrambled text that is already in memory is made plain as it is read, and a plain one is read as it stands.
    file = openFile(pathOf("short"), FileMode::create);
    scrambler = startScrambling(file, '~', 0, 1);
    for (const char c : std::string_view{"(A 12)"})
        writeScrambled(file, *scrambler, c);
    closeFile(file);
    file = openFile(pathOf("short"), FileMode::read);
    ASSERT_TRUE(QEMdecryptOn(file));
    // Takes the text as it stands in the file, still scrambled. Reading it below works only while
    // QEMdecryptOn is in force.
    const std::string scrambled = vos::readRestOfFile(file).value_or("");
    EXPECT_NE(scrambled, "(A 12)");
    EXPECT_EQ(flat(read(scrambled)), "(A 12)");
    QEMdecryptOff();
    EXPECT_EQ(flat(read("(A 12)")), "(A 12)");

    // A space stands for 0. The settings 0 and 1 were accepted above, so it is the 0 in third
    // place that is refused here.
    file = openFile(writeText("no cycle", "!  "), FileMode::read);
    EXPECT_FALSE(QEMdecryptOn(file));
}

TEST_F(Text, EveryMessageHasItsText)
{
    // First and last number of each stretch, both included; a single number is given twice. A new
    // message outside these stretches is not covered until the table is extended.
    const std::pair<int, int> stretches[] = {{2, 2},     {5, 16},    {20, 22},   {30, 30},   {40, 41},   {50, 52},
                                             {70, 71},   {80, 83},   {90, 91},   {100, 100}, {110, 111}, {120, 120},
                                             {130, 132}, {140, 140}, {146, 146}, {150, 153}, {160, 161}, {170, 180},
                                             {190, 195}, {200, 200}, {300, 320}};
    for (const auto& [first, last] : stretches)
        for (int number = first; number <= last; ++number)
            EXPECT_NE(loadString(61000 + number), "") << number;
}

} // namespace
} // namespace torvane::test
