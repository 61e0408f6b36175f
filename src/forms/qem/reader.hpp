// Builds trees from tokens; the plain reader and the filtered one share it.
#pragma once

#include "forms/qem/scanner.hpp"

namespace torvane::qem {

/// Destroys whatever was read and not handed on.
struct Reader : Pinned {
    Scanner scanner;
    /// Entities that are in no list yet: each open form, followed by what has been read for it.
    std::vector<VosEntity> pending;

    struct OpenForm {
        std::size_t index; ///< In `pending`.
        int line;
    };
    std::vector<OpenForm> open;

    ~Reader();
};

/// Makes a pending form of a keyword, which takes the entities that become pending until it is closed.
void openForm(Reader& reader, std::string_view keyword);
void closeForm(Reader& reader);
/// Reads the value or whole form that was classified last, and leaves it pending.
void readEntity(Reader& reader, Token token);
/// Reads the rest of the innermost open form and closes it.
void readRestOfForm(Reader& reader);
/// Reports every open form, as the text has ended.
[[noreturn]] void giveUpUnclosed(Reader& reader);

/// Runs a routine over a text with the model's settings; when it gives up, closes with the fatal message.
VosEntity runReader(const QemDataModel& model, std::optional<std::string_view> text, VosEntity into,
                    Callback<VosEntity(Reader&)> read);

} // namespace torvane::qem
