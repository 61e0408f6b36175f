// The work file, the pending changes and the design's own back-annotation file.

#include "qunf.hpp"
#include "work_file.hpp"

#include "database/stromel/designs.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/time/time.hpp"

namespace torvane::qunf {
namespace {

/// An empty name is no file.
struct Files {
    std::string work;
    std::string changes;
    std::optional<std::string> saved; ///< Empty when there were no changes to keep.
    Section section = Section::none;
} files;

void discard(std::string& name)
{
    // Cleaning up can follow a failure, so the error that caused it is held over the deletion.
    const SavedError held = saveLastError();
    if (!name.empty())
        deleteFile(std::exchange(name, {}));
    restoreLastError(held);
}

bool createEmpty(std::string& name)
{
    const std::string path = makeTempFile();
    File file = openTextFile(path, FileMode::create);
    if (!file || !closeTextFile(file))
        return false;
    name = path;
    return true;
}

std::string head()
{
    const DateAndTime now = getDateAndTime();
    return tsprintfNT(".HEA\n.TIM %4d %02d %02d %02d %02d %02d\n.APP TORVANE PCB DESIGN EDITOR\n.TYP INCREMENTAL\n\n",
                      now.year, now.month, now.day, now.hour, now.minute, now.second);
}

/// Writes `earlier` as far as its end line, and then the source, which brings its own.
bool merge(const std::string& target, std::string earlier, const std::string& source)
{
    const auto addition = readWholeFile(source);
    if (!addition)
        return false;
    // The newline put in front lets an end line at the very start match, and makes the position
    // found that of the dot in earlier: after a single line A it is 2, which leaves A and its
    // newline. An empty source brings no end line, so the old one stays.
    if (const std::size_t end = ('\n' + earlier).find("\n.END"); end != std::string::npos && !addition->empty())
        earlier.resize(end);
    else if (!earlier.empty() && earlier.back() != '\n')
        earlier += '\n';
    return replaceFile(target, earlier + *addition);
}

/// A design without a back-annotation file starts from a head.
std::optional<std::string> annotationOf(const std::string& designPath)
{
    const std::string path = setFileNameExtension(designPath, "qun");
    // An empty path counts as having no file. When the check itself fails, nothing is returned, so
    // that an existing file is not taken for missing and replaced by a fresh head.
    const auto exists = designPath.empty() ? false : fileExists(path);
    if (!exists)
        return std::nullopt;
    return *exists ? readWholeFile(path) : head();
}

} // namespace

Section& currentSection()
{
    return files.section;
}

bool appendToWorkFile(std::string_view lines)
{
    if (files.work.empty())
        return fail(SystemError::fileNotFound);
    File file = openTextFile(files.work, FileMode::append);
    if (!file)
        return false;
    if (writeFile(file, lines) && closeTextFile(file))
        return true;
    deleteQunWorkFile();
    return false;
}

bool createQunWorkFile()
{
    deleteQunWorkFile();
    files.section = Section::none;
    // Pending changes outlive one operation, so their file is created only if there is none yet.
    return createEmpty(files.work) && (!files.changes.empty() || createEmpty(files.changes));
}

bool closeQunWorkFile()
{
    const Finally done{deleteQunWorkFile};
    files.section = Section::none;
    if (!appendToWorkFile(".END\n"))
        return false;
    const auto pending = readWholeFile(files.changes);
    return pending && merge(files.changes, *pending, files.work);
}

void deleteQunWorkFile()
{
    discard(files.work);
}

bool appendChangesQunfToDesignQunf(const std::string& designPath, const std::string& copyPath, bool deleteChanges)
{
    // Only boards are annotated; without pending changes nothing is written, and both cases count
    // as success.
    if (getDesignType() != DesignType::Pcb || files.changes.empty())
        return true;
    // The earlier annotations come from the design even when a copy is written, so the copy
    // carries them too while the original file stays as it is.
    const auto earlier = annotationOf(designPath);
    if (!earlier ||
        !merge(setFileNameExtension(copyPath.empty() ? designPath : copyPath, "qun"), *earlier, files.changes))
        return false;
    if (deleteChanges)
        deleteQunfChangesFile();
    return true;
}

void deleteQunfChangesFile()
{
    discard(files.changes);
}

bool saveMasterQunfFile()
{
    deleteSavedQunfFile();
    const std::string copy = files.changes.empty() ? "" : makeTempFile();
    if (!copy.empty() && !copyFile(files.changes, copy))
        return false;
    // An empty name records that there were no changes, which differs from no value, where nothing
    // was kept.
    files.saved = copy;
    return true;
}

bool restoreSavedQunfFile()
{
    if (!files.saved)
        return false;
    deleteQunfChangesFile();
    // The copy itself becomes the pending file and saved gives up its name, so a later
    // deleteSavedQunfFile does not delete it. An empty name brings back the state without changes.
    files.changes = *std::exchange(files.saved, std::nullopt);
    return true;
}

void deleteSavedQunfFile()
{
    if (files.saved)
        discard(*files.saved);
    files.saved.reset();
}

} // namespace torvane::qunf
