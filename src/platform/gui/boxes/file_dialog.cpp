// The file dialog. It is the toolkit's own, since a desktop's takes no Help button or check box.

#include "modal.hpp"
#include "platform/gui/boxes.hpp"
#include "platform/gui/dialog_puppet.hpp"

#include <QtWidgets>

namespace torvane::inline gui {

using namespace qt;

namespace {

/// The toolkit reads the patterns from the brackets that end a row, and matches them in any case.
QStringList filterRows(const FileRequest& request)
{
    static const QRegularExpression ownPatterns{R"(\s*\([^()]*\*[^()]*\)\s*$)"};
    QStringList rows;
    for (const FileDialogFilter& filter : request.filters) {
        QStringList patterns = toQt(filter.patterns).replace(';', ' ').split(' ', Qt::SkipEmptyParts);
        std::ranges::replace(patterns, QString{"*.*"}, QString{"*"});
        rows.append(toQt(filter.description).remove(ownPatterns) + " (" + patterns.join(' ') + ')');
    }
    return rows;
}

/// The name may lead to another folder; one with wildcards only says what is wanted.
void proposeName(QFileDialog& dialog, const std::string& name)
{
    const QFileInfo proposed{QFile::decodeName(name.c_str())};
    if (proposed.isDir()) {
        dialog.setDirectory(proposed.absoluteFilePath());
        return;
    }
    dialog.setDirectory(!name.empty() && proposed.dir().exists() ? proposed.absolutePath() : QDir::currentPath());
    if (!name.empty() && name.find_first_of("*?") == std::string::npos)
        dialog.selectFile(proposed.fileName());
}

/// Adds a row with the Help button and, if it has a caption, the check box.
QCheckBox* addExtras(QFileDialog& dialog, Window handle, const std::string& caption)
{
    auto* box = new QCheckBox(toQt(caption), &dialog);
    box->setVisible(!caption.empty());
    auto* help = new QPushButton("&Help", &dialog);
    help->setAutoDefault(false);
    QObject::connect(help, &QPushButton::clicked, &dialog, [handle] { deferInput(handle, runHelpHandler); });
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(box, row, 1);
        grid->addWidget(help, row, 2);
    }
    return box;
}

/// Sizes in lines of text, so that the dialog grows with the font.
struct FileDialogSizes {
    int width = 56;
    int height = 34;
    int places = 10; ///< The list of places beside the files.
    int files = 44;
    int name = 24; ///< The columns of the files.
    int size = 6;
    int date = 11;
};

void tidyView(QFileDialog& dialog)
{
    constexpr FileDialogSizes lines;
    const int line = dialog.fontMetrics().height();
    dialog.resize(lines.width * line, lines.height * line);
    if (auto* splitter = dialog.findChild<QSplitter*>())
        splitter->setSizes({lines.places * line, lines.files * line});
    if (auto* files = dialog.findChild<QTreeView*>()) {
        constexpr int nameColumn = 0, sizeColumn = 1, typeColumn = 2, dateColumn = 3;
        files->sortByColumn(nameColumn, Qt::AscendingOrder);
        files->setColumnWidth(nameColumn, lines.name * line);
        files->setColumnWidth(sizeColumn, lines.size * line);
        files->setColumnWidth(dateColumn, lines.date * line);
        files->hideColumn(typeColumn);
    }
}

std::optional<FileChoice> askUser(Window owner, const FileRequest& request)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.kind == FileDialogKind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.kind == FileDialogKind::save   ? QFileDialog::AnyFile
                       : request.kind == FileDialogKind::open ? QFileDialog::ExistingFile
                                                              : QFileDialog::ExistingFiles);
    if (!request.title.empty())
        dialog.setWindowTitle(toQt(request.title));
    dialog.setDefaultSuffix(toQt(request.defaultExtension));
    const QStringList rows = filterRows(request);
    if (!rows.isEmpty()) {
        dialog.setNameFilters(rows);
        dialog.selectNameFilter(rows.value(request.filterIndex - 1, rows.front()));
    }
    proposeName(dialog, request.initialName);
    tidyView(dialog);
    const Window handle = registerWindow(&dialog);
    const QCheckBox* box = addExtras(dialog, handle, request.checkBoxCaption);

    runBox(dialog, handle, owner);
    if (dialog.result() != QDialog::Accepted)
        return {};
    FileChoice choice{.boxChecked = box->isChecked()};
    choice.filterIndex = std::max(1, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1);
    for (const QString& path : dialog.selectedFiles())
        choice.paths.push_back(QFile::encodeName(path).toStdString());
    return choice;
}

} // namespace

std::optional<FileChoice> runFileDialog(Window owner, const FileRequest& request)
{
    const auto& choose = puppet::hooks().chooseFiles;
    if (!choose && !startToolkit()) {
        setLastError(SystemError::notReady);
        return {};
    }
    std::optional<FileChoice> choice = choose ? choose(request) : askUser(owner, request);
    if (!choice)
        setLastError(SystemError::none);
    return choice;
}

} // namespace torvane::inline gui
