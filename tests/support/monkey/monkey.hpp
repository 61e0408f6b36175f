// A user who acts at random: long runs of gestures and commands on the whole program, which must keep the database
// sound. A tool joins in by adding its own antics to the list.
#pragma once

#include "support/program/program.hpp"

#include <random>

namespace torvane::test {

/// The monkey's choices. A seed always gives the same ones. When TORVANE_RANDOM_TRACE names a file, every run writes
/// there a line for each antic, with the choices made in it and the targets they gave, so that two runs that part can
/// be compared to find the step where they do.
struct Monkey {
    std::mt19937 random;
    DsRect playground;

    /// From 0 to one less than the count.
    int below(std::size_t count);
    DsPoint anywhere();
    /// A pin, a via, or a corner or the middle of a segment; now and then, anywhere.
    DsPoint target();
    /// A little way from a point, within the playground.
    DsPoint near(DsPoint point);
    Keys keys();
};

struct Antic {
    std::string name;
    std::function<void(Monkey&)> act;
};

/// Chooses the command, unless it is grey or absent.
Antic commandAntic(std::string name, EventId command);
Antic typedAntic(std::string line);

/// Pointing, selecting, zooming, and the tools and commands that never change which pins a net joins.
std::vector<Antic> reshapingAntics();
/// Those, with Delete and the clipboard.
std::vector<Antic> editingAntics();
/// Those, with the tools that draw connections, shapes and dimensions.
std::vector<Antic> addingAntics();
/// Those, with the add tools that start with a dialog, and Query. `meddleWith` is to answer their dialogs.
std::vector<Antic> dialogAntics();
/// Those, with the tools that add pins, rows of pins and origins to a component's or symbol's design.
std::vector<Antic> footprintAntics();
/// Works a few controls of an open dialog, presses OK, and cancels it if it stays open.
void meddleWith(Monkey& monkey, Dialog dialog);

/// Performs so many antics and then leaves every tool. After each antic the invariants must hold, `isSound` must pass
/// and no command may have said that its code or dialog is missing; a failure lists the last antics.
void letLoose(
    Monkey monkey, const std::vector<Antic>& antics, int count,
    const std::function<bool()>& isSound = [] { return true; });

} // namespace torvane::test
