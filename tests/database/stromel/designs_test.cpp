// Open designs, their marks and backups, and their files.

#include "database/stromel/files/container.hpp"
#include "support/board/board.hpp"
#include "support/board/reference_board.hpp"
#include "support/sandbox/sandbox.hpp"

#include <csignal>
#include <sys/resource.h>

namespace torvane::test {
namespace {

// The members depend on their order: part and via are placed on board, and route joins both on net
// A.
struct Designs : Test {
    Board board;
    const Handle part = board.component("R1", {1000_thou, 1000_thou});
    const NodeRef via = board.via({2000_thou, 1000_thou});
    const Handle route = board.route("A", board.top, Board::pin(part, 1), via);
};

TEST_F(Designs, EachKeepsItsOwnItemsAndAClosedOneCannotBeSelected)
{
    const DesignHandle first = getDesignHandle();
    const DesignHandle second = newDesign(DesignType::Schematic);
    // A new design is selected at once, so the first one's connection is not seen from here.
    EXPECT_EQ(nextConItem(none), none);
    ASSERT_TRUE(closeDesign());
    EXPECT_EQ(getDesignType(), DesignType::NoDesign);
    // With no design open, adding fails with none and queries give empty answers.
    EXPECT_EQ(addNetItem("A"), none);
    EXPECT_EQ(getSelectionOverview().itemCount, 0);

    ASSERT_TRUE(selectDesign(first));
    EXPECT_FALSE(selectDesign(second));
    EXPECT_FALSE(selectDesign(none));
    {
        // The scratch design is current only inside this block; afterwards the first design is
        // selected again, as the net lookup below needs.
        const ScratchDesign scratch{DesignType::Component};
        EXPECT_EQ(getDesignType(), DesignType::Component);
    }
    EXPECT_EQ(getNetName(getConNet(route)), "A");
}

TEST_F(Designs, OnlyEditsSetTheMarks)
{
    // Building the fixture was itself a series of edits, so the marks are cleared first.
    putDesignStatus({});
    // Selection, highlighting, workspace flags, display and the dynamic state are ways of working
    // on a design, not changes to it. Fixing a connection, further down, does count as an edit.
    setItemSelection(refTo(ItemClass::Route, route), true);
    setNetHighlighted(getConNet(route), true);
    putConWorkspaceFlags(route, 4);
    setConDisplayed(route, false);
    setItemDynamic(ItemClass::Route, route, true);
    ASSERT_TRUE(writeDesign("a.pcb"));
    EXPECT_FALSE(getDesignStatus().modified);

    setConFixed(route, true);
    EXPECT_TRUE(getDesignStatus().modified && getDesignStatus().changedSinceBackup);
}

TEST_F(Designs, ResetClearsTheNameAndReadLeavesItButTakesTheFilesType)
{
    // The handle is remembered because the file must carry the numbering past it, although the via
    // itself is gone before the write.
    const Handle deleted = board.via({3000_thou, 1000_thou}).item;
    delViaItem(deleted);
    putDesignTitle("One\r\nTwo");
    putDesignName("/boards/mine.pcb");
    ASSERT_TRUE(writeDesign("a.pcb"));
    ASSERT_TRUE(resetDesign());
    EXPECT_EQ(getDesignName(), "");
    EXPECT_FALSE(getDesignStatus().modified);
    EXPECT_EQ(nextViaItem(none), none);

    // The file is read into a schematic with a name of its own, to see which side wins: type and
    // title come from the file, the name stays, and the design counts as modified.
    newDesign(DesignType::Schematic);
    putDesignName("kept");
    ASSERT_TRUE(readDesign("a.pcb"));
    EXPECT_EQ(getDesignType(), DesignType::Pcb);
    EXPECT_EQ(getDesignName(), "kept");
    EXPECT_EQ(getDesignTitle(), "One\r\nTwo");
    EXPECT_TRUE(getDesignStatus().modified);
    // A new via gets a higher handle than the deleted one, so a stale handle does not come to mean
    // another item after a round trip.
    EXPECT_GT(board.via({3000_thou, 1000_thou}).item, deleted);
}

TEST_F(Designs, ABackupWaitsUntilItIsDueAndSafe)
{
    // Static, so that the handler can count without capturing anything.
    static int backups = 0;
    nominateSecurityDumpHandler([] {
        ++backups;
        // Stands for a finished backup: the status is replaced as a whole, which leaves
        // changedSinceBackup at its default while modified stays set.
        putDesignStatus({.modified = true});
    });
    // Each of these three offers meets a different obstacle: backups not enabled yet, a design
    // declared unsafe, and an item still in its dynamic state.
    offerSecurityDump();
    enableSecurityDump();
    setDesignSafeToDump(false);
    offerSecurityDump();
    setDesignSafeToDump(true);
    setItemDynamic(ItemClass::Via, via.item, true);
    offerSecurityDump();
    EXPECT_EQ(backups, 0);

    // Deleting the via removes the dynamic item, so the next offer makes a backup. The offer after
    // that must not make another.
    delViaItem(via.item);
    offerSecurityDump();
    offerSecurityDump();
    EXPECT_EQ(backups, 1);
}

TEST_F(Designs, ADamagedFileIsRefusedAndTheOpenDesignUntouched)
{
    ASSERT_TRUE(writeDesign("good.pcb"));
    const std::string good = readText("good.pcb");
    // Cleared so that the check near the end can tell whether a refused read touched the open
    // design.
    putDesignStatus({});
    // An ASSERT in a lambda leaves only the lambda, which is why the loop below also asks
    // HasFailure. The last error is reset first, so that one left by an earlier call cannot
    // satisfy the check.
    const auto expectRefused = [](const std::string& bytes) {
        setLastError(0);
        ASSERT_FALSE(readDesign(writeText("bad.pcb", bytes)));
        ASSERT_THAT(getLastError(),
                    AnyOf(DatabaseError::DamagedFile, DatabaseError::ForeignFile, DatabaseError::NewerFile));
    };
    for (std::size_t index = 0; index < good.size() && !HasFailure(); ++index) {
        SCOPED_TRACE(index);
        // Every possible cut, from an empty file to one lacking just its last byte.
        expectRefused(good.substr(0, index));
        std::string changed = good;
        // Flips a single bit, a different one from byte to byte: index 10 flips bit 2, a change of
        // 4.
        changed[index] ^= static_cast<char>(1 << index % 8);
        expectRefused(changed);
    }
    expectRefused(good + '\0');
    EXPECT_EQ(typeOfDesignFile(writeText("foreign.pcb", "Just some notes on a board, and long enough for a header")),
              DesignType::None);
    EXPECT_FALSE(readDesign("missing.pcb"));
    EXPECT_EQ(getLastError(), SystemError::fileNotFound);
    ASSERT_TRUE(createLibrary("parts.lib", LibraryType::Component));
    EXPECT_FALSE(readDesign("parts.lib"));
    EXPECT_EQ(getLastError(), DatabaseError::WrongDesignType);

    EXPECT_FALSE(getDesignStatus().modified);
    ASSERT_TRUE(writeDesign("again.pcb"));
    // Equal bytes show that the design is as it was, and also that writing the same design twice
    // gives the same file. EXPECT_TRUE avoids printing both files on a failure.
    EXPECT_TRUE(readText("again.pcb") == good);
}

// writeContainer wraps the changed body afresh, so the damage gets past the container's checksum
// and reaches the code that reads the records.
TEST_F(Designs, AWrongBodyUnderARightChecksumIsRefusedOrGivesASoundDesign)
{
    const Handle copper = board.copper(board.top, {0, 0, 500_thou, 500_thou});
    // The copper, its terminal, the connection and the grouping put more kinds of record into the
    // body.
    board.connect("", Board::terminal(copper, {100_thou, 100_thou}), via);
    setItemSelection(refTo(ItemClass::Copper, copper), true);
    groupSelection();
    groupSelection();
    ASSERT_TRUE(writeDesign("good.pcb"));
    const std::string body = store::readContainer("good.pcb")->body;

    int refusals = 0;
    for (std::size_t index = 0; index < body.size(); ++index) {
        std::string changed = body;
        // Every third byte has its top bit flipped, a large change; the others have their lowest,
        // which moves a number by one and is harder to notice.
        changed[index] ^= static_cast<char>(index % 3 == 0 ? 0x80 : 1);
        ASSERT_TRUE(store::writeContainer("bad.pcb", DesignType::Pcb, changed));
        // Either outcome is allowed, since some changes still give a valid design. What must hold
        // after each is that the invariants are intact.
        refusals += !readDesign("bad.pcb");
        ASSERT_EQ(checkInvariants(), "") << index;
    }
    EXPECT_GT(refusals, 0);
}

TEST_F(Designs, AWriteThatFailsOrIsKilledLeavesTheOldFile)
{
    const std::string path = writeText("a.pcb", "old");
    {
        const FullDisc full{100};
        EXPECT_FALSE(writeDesign(path));
    }
    const auto writeUntilKilled = [&] {
        // Soft and hard limit on file size, in bytes. The write that passes 100 bytes brings
        // SIGXFSZ, and the handler turns it into SIGKILL, so the process dies mid-write with no
        // chance to tidy up.
        const rlimit room{100, 100};
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        setrlimit(RLIMIT_FSIZE, &room);
        writeDesign(path);
    };
    // EXPECT_EXIT runs the statement in a child process, so neither the limit nor the kill reaches
    // this one, which then looks at the file.
    EXPECT_EXIT(writeUntilKilled(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readText(path), "old");
}

TEST(DesignFiles, AKillAtAnyMomentOfAWriteLeavesTheOldOrTheNewFileWhole)
{
    // Save and the automatic backup both write through writeDesign.
    Board board = buildReferenceBoard(250);
    const std::string path = pathOf("board.pcb");
    ASSERT_TRUE(writeDesign(path));
    const std::string old = readText(path);
    const int before = countItems(ItemClass::Via);
    // The extra via is what tells the new file from the old one.
    board.via({100_thou, 100_thou});

    int newer = 0;
    const int interrupted = killDuring(
        path, [&] { return writeDesign(path); }, 40,
        [&] {
            {
                // Reading into a scratch design leaves the board with the extra via open, ready
                // for the next write.
                const ScratchDesign scratch{DesignType::Pcb};
                ASSERT_TRUE(readDesign(path));
                const int vias = countItems(ItemClass::Via);
                ASSERT_THAT(vias, AnyOf(before, before + 1));
                newer += vias > before;
            }
            // Puts the old file back, so that every attempt starts from the same state.
            writeText("board.pcb", old);
        });
    // Without a write that was really interrupted, the test would have shown nothing.
    EXPECT_GT(interrupted, 0);
    EXPECT_GT(newer, 1); // besides the first write, which is not killed
}

TEST(Schematics, BlocksBusesAndSignalsSurviveAFile)
{
    newDesign(DesignType::Schematic);
    Shape block, bus;
    block.points = bus.points = rectangleOutline({0, 0, 500_thou, 500_thou});
    ASSERT_TRUE(addBlockItem(block) && addBusItem(bus));
    // The handles are known only once the items are added, so the ends are made here. Adding the
    // terminals then fills in their item numbers, which the calls below use.
    NodeRef blockEnd{block.handle}, busEnd{bus.handle};
    Junction terminal;
    terminal.position = {500_thou, 100_thou};
    Text words;
    words.text = "D0";
    ASSERT_TRUE(addBlockTerminal(blockEnd, terminal) && addBusTerminal(busEnd, terminal));
    ASSERT_TRUE(putBlockName(block.handle, words) && addBusSignal(bus.handle, words) &&
                putBlockTerminalSignal(block.handle, blockEnd.item, words) && putBlockRefLayer(block.handle, 3));
    const Handle connection = addConToNet(addNetItem("D0"), blockEnd, busEnd, none);

    ASSERT_TRUE(writeDesign("a.sch") && readDesign("a.sch"));

    EXPECT_EQ(checkInvariants(), "");
    EXPECT_EQ(getBlockRefLayer(block.handle), 3);
    std::vector<ItemClass> pieces;
    // The walk gives the item itself first, as None, and then its pieces: four entries for the
    // block, three for the bus. The callback returns true to go on.
    for (const ItemRef& owner : {refTo(ItemClass::Block, block.handle), refTo(ItemClass::Bus, bus.handle)})
        enumWholeItem(
            owner, [&](const ItemRef& ref) { return pieces.push_back(ref.sub1), true; }, EnumFlag::OwnedPieces);
    EXPECT_THAT(pieces,
                ElementsAre(ItemClass::None, ItemClass::BlockName, ItemClass::BlockTerminal, ItemClass::TerminalSignal,
                            ItemClass::None, ItemClass::BusTerminal, ItemClass::BusSignal));
    SegmentBuffer signal;
    // The same signal reached through the general record interface: read into a buffer, changed,
    // put back, and then seen by the block's own getter.
    ASSERT_TRUE(getDsItem({true, ItemClass::Block, block.handle, ItemClass::TerminalSignal, blockEnd.item}, signal));
    std::get<Text>(signal).text = "D1";
    ASSERT_TRUE(putDsItem(signal));
    EXPECT_EQ(getBlockTerminalSignal(block.handle, blockEnd.item)->text, "D1");

    // A connection cannot outlive the terminal it ends on, so it goes with the block.
    ASSERT_TRUE(delBlockItem(block.handle));
    EXPECT_FALSE(isItemDefined(ItemClass::Connection, connection));
}

} // namespace
} // namespace torvane::test
