// Reads the keywords and values of a device description file. Whatever is wrong throws `DescriptionFault`, so that a
// device's grammar reads as the list of its keywords.
#pragma once

#include "common/tevrin/tevrin.hpp"
#include "database/stromel/units.hpp"
#include "output/tamblo/devices.hpp"

namespace torvane::tamblo {

/// The last error says why.
struct DescriptionFault {};

/// Owns the line reader's file.
class DescriptionReader : Pinned {
public:
    /// Opens the file and checks its first line.
    explicit DescriptionReader(const std::string& path);
    ~DescriptionReader();

    int format = 1;
    Units units = Units::Thou; ///< Of the file's coordinates.

    /// False at the end of the file.
    bool nextLine();
    void skipLines(int count);
    /// Moves to the value of a keyword that must come next.
    DescriptionReader& key(std::string_view keyword);
    /// The same for one that may be left out; then its line waits for the next keyword.
    bool optionalKey(std::string_view keyword);
    [[noreturn]] void refuse() const;

    // Each of these takes the next value of the line.

    bool hasValue() const { return !endOfLine(rest); }
    int integer(int lowest, int highest);
    /// A word, which may be missing.
    std::string text(int longest);
    std::string bytes(std::size_t most);
    Length coordinate();
    Angle angle();
    Rgb colour();
    int token(std::span<const TokenRow> tokens);
    bool yes();
    bool included();
    bool metric();
    bool incremental();
    ZeroMode zeros();
    int baud();

    // Keywords that several devices have

    CharacterCode characterCode();
    void fileUnits();
    DsRect area();
    /// Passes over the keywords of a serial line that are no longer used.
    void skipLineSettings(bool withBlocks);

private:
    template <class Value>
    Value required(const std::optional<Value>& value) const
    {
        if (!value)
            refuse();
        return *value;
    }

    std::string_view rest;
    bool waiting = false;
};

// Each reads what follows the TYP line.

void readPenPlotter(DescriptionReader& in, PenPlotter& plotter);
void readPhotoPlotter(DescriptionReader& in, PhotoPlotter& plotter);
void readNcDrill(DescriptionReader& in, NcDrill& drill);
void readDxfDevice(DescriptionReader& in, DxfDevice& device);

} // namespace torvane::tamblo
