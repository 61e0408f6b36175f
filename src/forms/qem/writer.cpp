// Writes trees as keyword text.
#include "forms/qem/engine.hpp"

namespace torvane::qem {
namespace {

constexpr std::size_t flushSize = 1 << 16;

struct Writer {
    File* file = nullptr; ///< Without one the whole text is kept.
    TextSettings settings;
    bool indent = false;
    int depthLimit = anyDepth;
    std::string text;
    bool handlesValid = true;
    bool written = true;
};

bool writeOrAbort(File& file, std::string_view text)
{
    if (writeFile(file, text))
        return true;
    qabort(AbortReason::cannotWrite);
    return false;
}

void flush(Writer& writer)
{
    writer.written = writer.written && writeOrAbort(*writer.file, writer.text);
    writer.text.clear();
}

void startLine(Writer& writer, int depth)
{
    writer.text += '\n';
    if (writer.indent)
        writer.text.append(static_cast<std::size_t>(depth), ' ');
}

void writeValue(Writer& writer, VosEntity entity)
{
    if (typeOf(entity) == EntityType::string) {
        writer.text += " \"";
        appendCodedString(writer.text, QEMstringGetTxtPtr(entity), writer.settings.stringCoding);
        writer.text += '"';
    } else if (typeOf(entity) == EntityType::identifier) {
        writer.text += ' ';
        appendIdentifier(writer.text, QEMidentifierGetTxtPtr(entity), writer.settings);
    } else if (entity && !vos::appendNumeric(writer.text, entity, writer.settings.identifierCase)) {
        writer.handlesValid = false;
    }
}

void writeForm(Writer& writer, VosEntity form, int depth);

/// Gives whether the entities took more than the form's first line.
bool writeEntities(Writer& writer, VosEntity form, int depth)
{
    bool broken = false;
    int onLine = 0;
    for (const VosEntity entity : vos::VOSformGetPtrEntities(form)) {
        if (isForm(entity) || onLine == vos::valuesPerLine) {
            broken = true;
            onLine = 0;
            if (isForm(entity)) {
                writeForm(writer, entity, depth);
                continue;
            }
            startLine(writer, depth);
        }
        writeValue(writer, entity);
        ++onLine;
    }
    return broken;
}

void writeForm(Writer& writer, VosEntity form, int depth)
{
    if (vos::isSlotFree(form)) {
        writer.handlesValid = false;
        return;
    }
    startLine(writer, depth);
    writer.text += '(';
    const std::string_view keyword = vos::VOSformGetPtrKeyword(form);
    if (writer.settings.identifierChecking && !keyword.empty() && vos::isDigit(keyword.front()))
        writer.text += '&';
    appendInCase(writer.text, keyword, writer.settings.identifierCase);

    if (writer.indent && depth >= writer.depthLimit)
        writer.text += " .. ";
    else if (writeEntities(writer, form, depth + 1) && writer.indent)
        startLine(writer, depth);
    writer.text += ')';
    if (writer.file && writer.text.size() >= flushSize)
        flush(writer);
}

bool writeTree(Writer& writer, VosEntity form)
{
    textSettings() = writer.settings;
    if (!requireForm(form))
        return failed(Message::writeFailed);
    writeForm(writer, form, 0);
    writer.text += "\n\n";
    if (writer.file)
        flush(writer);
    return writer.handlesValid ? writer.written : failed(Message::writeFailed);
}

} // namespace

bool QEMformWrite(const QemDataModel& model, VosEntity form, File& file, bool indent, int depthLimit)
{
    Writer writer{&file, model.text, indent, depthLimit};
    return writeTree(writer, form);
}

std::string formText(const QemDataModel& model, VosEntity form, bool indent)
{
    Writer writer{nullptr, model.text, indent};
    writeTree(writer, form);
    return std::move(writer.text);
}

bool QEMentityWrite(VosEntity entity, File& file)
{
    textSettings().identifierCase = LetterCase::keep;
    Writer writer{&file, textSettings()};
    if (isForm(entity))
        writeForm(writer, entity, 0);
    else
        writeValue(writer, entity);
    flush(writer);
    return writer.handlesValid && writer.written;
}

bool VOSputCodedString(std::string_view text, File& file)
{
    std::string coded;
    appendCodedString(coded, text, textSettings().stringCoding);
    return writeOrAbort(file, coded);
}

bool VOSoutputIdentifier(std::string_view text, File& file)
{
    std::string converted;
    appendInCase(converted, text, textSettings().identifierCase);
    return writeOrAbort(file, converted);
}

} // namespace torvane::qem
