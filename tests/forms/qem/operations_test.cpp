// Building, changing and reading trees through a model.
#include "forms/qem/engine_fixture.hpp"

namespace torvane::test {
namespace {

using Operations = Engine;

TEST_F(Operations, TheModelAnswersByIdAndByText)
{
    EXPECT_EQ(QEMdmGetKwIndex(model, "PATH"), kw::PATH);
    // The look-up by text is exact: small letters do not find PATH.
    EXPECT_EQ(QEMdmGetKwIndex(model, "path"), ModelId::none);
    EXPECT_EQ(QEMconstGetTxtPtr(model, word::ROOF), "ROOF");
    EXPECT_EQ(QEMdmGetScIndex(model, "TOP"), sym::TOP);
    EXPECT_EQ(QEMdmGetStrcText(model, QEMdmGetStrcIndex(model, "open now")), "open now");
    // A look-up of 10.5 lands on the constant 10. ANGLE below is a word of the model but not a
    // keyword, hence the null pointer.
    EXPECT_EQ(QEMdmGetNumcValue(model, QEMdmGetNumcIndex(model, 10.5)), 10);
    EXPECT_EQ(QEMdmGetKwPtr(model, word::ANGLE), nullptr);
    EXPECT_THAT(QEMdmGetNfList(model), ElementsAre(kw::PART.id));
    EXPECT_EQ(QEMkwIdxRelateToKwIdx(model, kw::FLAT, kw::SHOP), ItemKind::optional);
    EXPECT_EQ(QEMkwIdxRelateToKwIdx(model, kw::FLAT, kw::PART), std::nullopt);

    // The rule for A refers to a name that has no rule, and the model is refused when it is set
    // up, before a form is made with it.
    const Rule rules[] = {{IdKind::keyword, "A", "UNDECLARED"}};
    QemDataModel faulty{.name = "FAULTY", .rules = rules};
    EXPECT_THROW(QEMinitDataModel(faulty), std::logic_error);
}

TEST_F(Operations, ItemsTakeTheirPlacesInWhateverOrderTheyCome)
{
    QEMallCheckingOn();
    const Root shop{makeForm(kw::SHOP, "s")};
    // The items come in a jumbled order and the model decides where they go: OPEN is added fourth
    // and still stands right after the title.
    put(shop, word::TAG, "tag");
    addForm(shop, kw::OWNER, "me");
    addForm(shop, kw::PITCHED, 300);
    addForm(shop, kw::OPEN);
    addForm(shop, kw::SIZE, 2);
    put(addForm(shop, kw::NOTE, "n"), word::SIDE, sym::TOP);
    EXPECT_EQ(flat(shop), R"((SHOP "s" (OPEN) (SIZE 2) (PITCHED 300) TAG (OWNER "me") (NOTE "n" TOP)))");

    // FLAT and PITCHED fill the same place, so this replaces the roof. The second OWNER likewise
    // replaces the first.
    addForm(shop, kw::FLAT);
    addForm(shop, kw::OWNER, "you");
    put(shop, word::TITLE, "t");
    // The hint of 0 lies before the title, where no tag may stand. The shop now holds "t", OPEN,
    // SIZE, FLAT and TAG at 0 to 4, so the new tag goes in at 4 and the old one moves to 5.
    EXPECT_EQ(QEMformInsertEntity(model, shop, makeWord(word::TAG, "first"), 0), 4);
    // The order of these calls matters. Removing SIZE moves the old tag from 5 to 4, the position
    // named below; without it 4 would be FIRST. The required title stays in place and no message
    // is given.
    QEMgenericFormDeleteSubItem(model, kw::SHOP, shop, kw::SIZE);
    QEMgenericFormDeleteSubItem(model, kw::SHOP, shop, word::TITLE);
    QEMgenericFormDeleteSubItem(model, kw::SHOP, shop, word::TAG, 4);
    EXPECT_EQ(flat(shop), R"((SHOP "t" (OPEN) (FLAT) FIRST (OWNER "you") (NOTE "n" TOP)))");
    EXPECT_THAT(output, IsEmpty());
}

TEST_F(Operations, SettingAnOptionalItemKeepsModelOrderWhateverTheHint)
{
    const Root shop = read(R"((SHOP "s" (SIZE 1)))");
    // SIZE stands at 1, the same place as the hint. OPEN belongs before it and so takes 1, and
    // SIZE moves on to 2.
    EXPECT_EQ(QEMformSetItem(model, kw::SHOP, shop, kw::OPEN, makeForm(kw::OPEN), 1), 1);
}

TEST_F(Operations, AFormThatReplacesAValueIsDestroyedWithItsOwner)
{
    const Root sign{makeForm(kw::SIGN, "closed")};
    // LEGEND takes a string or an OWNER form. Here the form takes the string's place, and the
    // fixture's count of living forms shows whether destroying the sign destroys it too.
    put(sign, word::LEGEND, makeForm(kw::OWNER, "me"));
    EXPECT_EQ(flat(sign), R"((SIGN (OWNER "me")))");
}

TEST_F(Operations, ReadsTypedValuesAndWalksItems)
{
    const Root shop =
        read(R"((SHOP "s" (PITCHED 45) A (PART R1 3 (NOTE "n" TOP)) B (PART R2 4) (PATH (PT 1 2) (PT 3 4))))");
    EXPECT_EQ(getInteger(shop, kw::PITCHED), 45);
    EXPECT_EQ(getChoice(shop, word::ROOF), kw::PITCHED);
    EXPECT_EQ(getText(shop, kw::OWNER, "nobody"), "nobody");
    EXPECT_EQ(getPoint(get(shop, kw::PATH), word::START), (DsPoint{1, 2}));
    EXPECT_EQ(QEMpointGetValue(*itemsAfterRequired(model, get(shop, kw::PATH)).begin()), (DsPoint{3, 4}));
    // The count goes into nested forms and finds 45, 3 and 4. The coordinates of the points are
    // not counted as integers.
    EXPECT_EQ(QEMformCountAllType(model, shop, EntityType::integer), 3);
    EXPECT_EQ(QEMformCountType(model, shop, kw::PART), 2);

    const VosEntity note = get(findNamed(shop, kw::PART, "r1"), kw::NOTE);
    EXPECT_EQ(getChoice(note, word::SIDE), sym::TOP);
    EXPECT_EQ(QEMformGetParent(model, note, kw::SHOP), shop.get());
    // The numbers in brackets are places within the parent: PART is item 3 of the shop, NOTE is
    // item 2 of the part, and the 1 passed in marks TOP within the note.
    EXPECT_EQ(QEMentityPath(model, note, 1), R"((SHOP ([3]PART "R1" ([2]NOTE [1]TOP ) ) ) )");
    EXPECT_EQ(QEMdmFormGetAddress(model, note), R"(Form Address :- NOTE 2::PART "R1"::SHOP 0)");

    // The search begins at the given position and leaves the place of the match in it. From 3 it
    // passes over the A at 2 and finds B at 4.
    Position position = 3;
    EXPECT_EQ(QEMgenericFormGetSubItem(model, kw::SHOP, shop, word::TAG, position), makeWord(word::TAG, "B"));
    EXPECT_EQ(position, 4);
    position = 0;
    // The first part, at 3, has the count 3 and is refused by the test, so the search goes on to
    // the one at 5.
    QEMgenericFormGetKeyedSubItem(model, kw::SHOP, shop, kw::PART, position,
                                  [](VosEntity part) { return getInteger(part, word::COUNT) == 4; });
    EXPECT_EQ(position, 5);

    std::string tags;
    for (const VosEntity tag : items(shop, word::TAG))
        tags += QEMidentifierGetTxtPtr(tag);
    EXPECT_EQ(tags, "AB");
    // Forms are removed while the walk is going on. When PART R2 goes, PATH moves into its place,
    // and the walk must not step over it.
    for (const VosEntity entity : items(shop))
        if (is(entity, kw::PART) || is(entity, kw::PATH))
            removeForm(model, entity);
    EXPECT_EQ(flat(shop), R"((SHOP "s" (PITCHED 45) A B))");
}

TEST_F(Operations, NamedFormsAreFoundAfterEveryKindOfChange)
{
    const Root shop{makeForm(kw::SHOP, "s")};
    std::vector<VosEntity> parts;
    for (int number = 0; number < 40; ++number) {
        const std::string name = "R" + std::to_string(number);
        // Asking for the name before it exists makes sure that a search without a result is not
        // remembered past the insertion that follows.
        EXPECT_FALSE(findNamed(shop, kw::PART, name));
        parts.push_back(addForm(shop, kw::PART, name, 1));
        EXPECT_EQ(findNamed(shop, kw::PART, name), parts.back());
    }
    removeForm(model, parts[5]);
    EXPECT_FALSE(findNamed(shop, kw::PART, "R5"));
    EXPECT_EQ(findNamed(shop, kw::PART, "R6"), parts[6]);
    // R3 now shares its name with parts[30], which is possible because checking is off. The search
    // gives the earlier of the two.
    put(parts[3], word::PARTDEF, "R30");
    EXPECT_FALSE(findNamed(shop, kw::PART, "R3"));
    EXPECT_EQ(findNamed(shop, kw::PART, "R30"), parts[3]);
    // With R5 gone, parts[3] stands at 4 and parts[30] at 30. Starting at 10 therefore passes the
    // renamed part and finds the other.
    Position position = 10;
    EXPECT_EQ(QEMgenericFormGetNamedForm(model, kw::SHOP, kw::PART, shop, QEMformGetNmId(parts[3]), position),
              parts[30]);
}

TEST_F(Operations, MisuseGivesItsMessagesAndChangesNothing)
{
    using namespace Message;
    const std::string text = R"((SHOP "s" (OPEN) (NOTE) (SIGN (OWNER "o"))))";
    const Root shop = read(text);
    const VosEntity open = get(shop, kw::OPEN);
    const VosEntity five = vos::VOSintCreate(5);
    // Turned on after the read, since the tree holds a NOTE without its title on purpose for one
    // of the cases below.
    QEMallCheckingOn();
    const std::pair<std::function<void()>, std::vector<StringId>> cases[] = {
        {[&] { makeWord(word::ANGLE, 3600); }, {outsideClosed, createWordFailed}},
        {[&] { makeWord(word::TAG, "a b"); }, {badIdentifierText, createWordFailed}},
        {[&] { makeForm(kw::PITCHED, vos::VOSintCreate(-1)); }, {badRequiredItem, createFormFailed}},
        {[&] { makeForm(kw::PITCHED, makeForm(kw::FLAT)); }, {badRequiredItem, createFormFailed}},
        {[&] { makeForm(kw::PART, "R1"); }, {requiredItemMissing, createFormFailed}},
        {[&] { addForm(open, kw::FLAT); }, {noSuchItem, insertFailed}},
        {[&] { put(shop, kw::OPEN, open); }, {notDetached, setItemFailed}},
        {[&] { put(shop, word::TITLE, five); }, {wrongType, unfitForItem, setItemFailed}},
        {[&] { put(shop, word::TAG, five); }, {unfitForRepeatedItem, insertFailed}},
        {[&] { QEMformInsertEntity(model, shop, five); }, {noItemAccepts, insertFailed}},
        {[&] { QEMformInsertSubItem(model, kw::PART, shop, kw::NOTE, five); }, {wrongKeyword, insertFailed}},
        {[&] { QEMgenericFormDeleteSubItem(model, kw::SHOP, shop, kw::NOTE, 1); }, {noItemAtPosition, deleteFailed}},
        {[&] { QEMformDetach(model, get(get(shop, kw::SIGN), kw::OWNER)); }, {requiredItemDetached, detachFailed}},
        {[&] { QEMformKill(open); }, {notDetached, killFailed}},
        {[&] { QEMformCopy(five); }, {notForm, copyFailed}},
        {[&] { get(get(shop, kw::NOTE), word::TITLE); }, {requiredItemMissing, getItemFailed}},
        {[&] { getInteger(shop, word::TITLE); }, {wrongType, getItemFailed}},
    };
    // The work runs twice: under a trap that returns, to gather the messages from the cause to the
    // failed operation, and then under one that stops it, where 0 would mean that it ran through.
    // The tree must be unchanged after both. Forms made for a refused call, such as the FLAT given
    // to PITCHED, must not survive either, or the fixture's count would fail.
    for (const auto& [work, messages] : cases) {
        EXPECT_EQ(messagesOf(work), messages);
        EXPECT_NE(runTrapped(work), 0);
        EXPECT_EQ(flat(shop), text);
    }
}

TEST_F(Operations, CopiesCarryTheirOwnProperties)
{
    const Root note{makeForm(kw::NOTE, "n")};
    const VosEntity title = get(note, word::TITLE);
    // The last argument marks the number as the handle of an entity and not a plain integer. The
    // copy is made before the property becomes 7, so it must keep the title.
    QEMformSetProp(note, 1, static_cast<std::int32_t>(title.handle), true);
    const Root copy{QEMformCopy(note)};
    QEMformSetProp(note, 1, 7);
    EXPECT_EQ(QEMformGetProp(copy, 1, vos::Tag::string), title.handle);
    EXPECT_EQ(QEMformGetProp(note, 1), 7);
    EXPECT_EQ(QEMformGetProp(note, 2), std::nullopt);
}

TEST_F(Operations, SlotsDoNotRunOutOverAHundredLargeTrees)
{
    // Makes 600,000 notes in total, while 6,000 live at a time. The Root ends with each cycle, so
    // the slots of its tree have to be used again.
    for (int cycle = 0; cycle < 100; ++cycle) {
        const Root shop{makeForm(kw::SHOP, "s")};
        for (int count = 0; count < 6000; ++count)
            ASSERT_TRUE(addForm(shop, kw::NOTE, "n"));
    }
}

} // namespace
} // namespace torvane::test
