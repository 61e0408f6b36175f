// Symbol libraries and their files.
#include "platform/catalogue/error_texts.hpp"
#include "platform/modules/modules.hpp"
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

constexpr LibraryType type = LibraryType::Component;

/// A library with DIL, DIL (WIDE) and AXIAL.
struct Libraries : Test {
    // Initialisation follows this order: the data structure is set up, then a design of the
    // library's type is opened, and only then can Board fill it with definitions.
    const std::string path = pathOf("parts.clb");
    const bool started = initDataStructure();
    const DesignHandle design = newDesign(designTypeOf(type));
    Board board;

    Libraries()
    {
        // Each step runs only if the one before succeeded. The entries go in out of order, which
        // lets later tests see that the library sorts them. Nothing is held open afterwards; each
        // test opens the library as it needs.
        EXPECT_TRUE(createLibrary(path, type) && openLibraryWrite(path, type) && writeLibrary() &&
                    writeSymdefToLibrary(board.inlineDefinition(4), "DIL", "WIDE") &&
                    writeSymdefToLibrary(board.inlineDefinition(3), "DIL", "") &&
                    writeSymdefToLibrary(board.inlineDefinition(2), "AXIAL", "") && closeLibrary());
    }

    // Reopens the file each time, so it shows what is on disc. Entries read as
    // reference/alternate, which makes an empty alternate end in a slash, as in DIL/. The library
    // must be closed when this is called, and it is closed again on return.
    std::vector<std::string> contents() const
    {
        std::vector<std::string> names;
        EXPECT_TRUE(openLibraryRead(path, type));
        for (auto name = getFirstReferenceName(); name; name = getNextReferenceName(*name))
            for (auto alternate = getFirstAlternateName(*name); alternate;
                 alternate = getNextAlternateName(*name, *alternate))
                names.push_back(*name + '/' + *alternate);
        closeLibrary();
        return names;
    }
};

TEST_F(Libraries, TablesAndDefinitionsComeBackWithTheirNumbers)
{
    EXPECT_THAT(contents(), ElementsAre("AXIAL/", "DIL/", "DIL/WIDE"));
    const PadCode pad = getAssPad(board.pad);
    const ScratchDesign scratch{designTypeOf(type)};
    ASSERT_TRUE(openLibraryRead(path, type));
    // A definition can be read before the library's code tables are in the design, and its pin
    // count does not depend on them.
    EXPECT_EQ(getSymdefNumPins(readSymdefFromLibrary("DIL", "WIDE")), 4) << "even before its codes are there";
    EXPECT_EQ(readSymdefFromLibrary("DIL", "NARROW"), none);
    ASSERT_TRUE(readLibrary());
    EXPECT_EQ(getAssPad(board.pad), pad);
    EXPECT_EQ(getLayerSwapLayer(board.topSilk), board.bottomSilk);
    EXPECT_TRUE(findLibraryUsedAss().pad[board.pad]);
    // Of the codes here, the definitions use the pad but not the copper line, so a code that is
    // merely in the table does not count as used.
    EXPECT_FALSE(findLibraryUsedAss().copper[board.copperLine]);
    EXPECT_FALSE(removeSymdefFromLibrary("DIL", {}));
    EXPECT_EQ(getLastError(), DatabaseError::LibraryReadOnly);
}

TEST_F(Libraries, EveryDefinitionIsReadInSortedOrder)
{
    const ScratchDesign scratch{designTypeOf(type)};
    ASSERT_TRUE(openLibraryRead(path, type));
    ASSERT_TRUE(readEverySymdefFromLibrary());
    // The definitions now belong to the scratch design, so they can be walked after the library is
    // closed.
    closeLibrary();
    std::vector<std::string> read;
    for (Handle symdef = nextSymdefItem(none); symdef != none; symdef = nextSymdefItem(symdef))
        read.push_back(getSymdefReferenceName(symdef) + '/' + getSymdefAlternate(symdef) + ' ' +
                       std::to_string(getSymdefNumPins(symdef)));
    EXPECT_THAT(read, ElementsAre("AXIAL/ 2", "DIL/ 3", "DIL/WIDE 4"));
}

TEST_F(Libraries, AnEmptyAlternateIsOneEntryAndNoneIsAll)
{
    // An empty string names the one entry without an alternate, so DIL/WIDE stays. With nullopt
    // every DIL entry still there would go.
    ASSERT_TRUE(openLibraryWrite(path, type) && removeSymdefFromLibrary("DIL", "") && closeLibrary());
    EXPECT_THAT(contents(), ElementsAre("AXIAL/", "DIL/WIDE"));
    ASSERT_TRUE(openLibraryWrite(path, type) && removeSymdefFromLibrary("DIL", std::nullopt) && closeLibrary());
    EXPECT_THAT(contents(), ElementsAre("AXIAL/"));
}

TEST_F(Libraries, AFailedWriteIsToldAndLeavesTheOldFile)
{
    ASSERT_TRUE(openLibraryWrite(path, type) && removeSymdefFromLibrary("AXIAL", {}));
    {
        // The removal itself succeeds; the file is written on closing, so that is where a full
        // disc shows. Callers must therefore check the result of closeLibrary.
        const FullDisc full{100};
        EXPECT_FALSE(closeLibrary());
    }
    EXPECT_THAT(contents(), SizeIs(3));
}

TEST_F(Libraries, AKillAtAnyMomentOfAWriteLeavesTheOldOrTheNewFileWhole)
{
    ASSERT_TRUE(openLibraryWrite(path, type));
    // Many entries make the write long enough to be caught in the middle. With the fixture's three
    // the library holds 303, and 302 once AXIAL is removed, so the count alone tells which file
    // was found.
    for (int count = 0; count < 300; ++count)
        ASSERT_TRUE(writeSymdefToLibrary(board.inlineDefinition(2 + count % 20), "PART" + std::to_string(count), ""));
    ASSERT_TRUE(closeLibrary());

    const std::string old = readText(path);
    const auto removeOne = [&] {
        return openLibraryWrite(path, type) && removeSymdefFromLibrary("AXIAL", {}) && closeLibrary();
    };
    int newer = 0;
    const int interrupted = killDuring(path, removeOne, 40, [&] {
        const std::size_t count = contents().size();
        ASSERT_THAT(count, AnyOf(302, 303));
        newer += count == 302;
        // Restores the library with AXIAL in it, or the next removal would have nothing to remove.
        writeText("parts.clb", old);
    });
    EXPECT_GT(interrupted, 0);
    EXPECT_GT(newer, 1); // besides the first write, which is not killed
}

TEST_F(Libraries, EachKindOfWrongFileHasItsOwnError)
{
    // Offset of the version byte in the header. It must be judged before the checksum, because the
    // altered files below are not given a new one and would otherwise count as damaged.
    constexpr std::size_t versionAt = 12;
    const std::string whole = readText(path);
    const auto withByte = [&](std::size_t at, char byte) { return std::string{whole}.replace(at, 1, 1, byte); };
    const std::pair<std::string, ErrorCode> cases[] = {
        {pathOf("nowhere/missing.clb"), SystemError::fileNotFound},
        {writeText("text.clb", "Not a library at all, but long enough to be one."), DatabaseError::ForeignFile},
        {writeText("cut.clb", whole.substr(0, whole.size() - 1)), DatabaseError::DamagedFile},
        {writeText("changed.clb", withByte(100, static_cast<char>(~whole[100]))), DatabaseError::DamagedFile},
        {writeText("old.clb", withByte(versionAt, 0)), DatabaseError::OldComponentLibrary},
        {writeText("new.clb", withByte(versionAt, 99)), DatabaseError::NewerFile},
    };
    for (const auto& [file, error] : cases) {
        EXPECT_FALSE(openLibraryRead(file, type)) << file;
        EXPECT_EQ(getLastError(), error) << file;
    }
    // The file is intact here; only the type asked for does not match.
    EXPECT_FALSE(openLibraryRead(path, LibraryType::Symbol));
    EXPECT_EQ(getLastError(), DatabaseError::WrongDesignType);
}

TEST_F(Libraries, EveryErrorOfTheDatabaseHasAText)
{
    // The texts come from this module, so it is loaded before the handler is used.
    ASSERT_TRUE(loadLibrary("RESOURCE.DLL"));
    const ErrorTextHandler textOf = findErrorHandler(databaseModule);
    ASSERT_TRUE(textOf);
    // Steps through the codes one by one, so it relies on them being consecutive between these two
    // ends. A code added beyond NotInLibrary is not covered until the end is moved.
    for (ErrorCode code = DatabaseError::NoDesign; code <= DatabaseError::NotInLibrary; ++code)
        EXPECT_NE(textOf(code), "") << code;
    EXPECT_THAT(textOf(DatabaseError::BoardRefused), HasSubstr("board outline"));
}

} // namespace
} // namespace torvane::test
