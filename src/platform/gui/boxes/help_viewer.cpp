// The help viewer. It belongs to no other window, so it stays usable over a modal dialog.

#include "modal.hpp"
#include "platform/gui/boxes.hpp"
#include "platform/gui/dialog_puppet.hpp"

#include <QtWidgets>

namespace torvane::inline gui {

using namespace qt;

namespace {

constexpr char contentsPage[] = "index.html";
constexpr char pageStyle[] = "h1 { font-size: x-large; } h2 { font-size: large; } li { margin-bottom: 4px; }"
                             "th { text-align: left; } td, th { padding: 3px 12px 3px 0; }";

// The browser belongs to the viewer's window, so `pages` turns null by itself once that window is
// deleted, while `viewer` keeps its old handle. Ask `pages` first whether a viewer is there.
struct Help {
    void (*handler)() = nullptr;
    QString contentsFolder;
    QPointer<QTextBrowser> pages;
    Window viewer = Window::none;
} help;

void showContents()
{
    // Without a chosen folder, the contents are looked for beside the page on show: from
    // /help/12.html the button leads to /help/index.html.
    const QDir folder =
        help.contentsFolder.isEmpty() ? QFileInfo{help.pages->source().toLocalFile()}.dir() : QDir{help.contentsFolder};
    help.pages->setSource(QUrl::fromLocalFile(folder.absoluteFilePath(contentsPage)));
}

void makeViewer()
{
    auto* viewer = new QWidget;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // An open viewer does not count when the toolkit checks whether the last window has closed, so
    // it cannot keep the program running.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    constexpr int widthInLines = 44, heightInLines = 36;
    const int line = viewer->fontMetrics().height();
    viewer->resize(widthInLines * line, heightInLines * line);

    auto* pages = new QTextBrowser;
    pages->document()->setDefaultStyleSheet(pageStyle);
    pages->document()->setDocumentMargin(line);
    // The title follows each page, links and Back included. A page titled "Printing" gives
    // "Printing - Help", and one without a title plain "Help".
    QObject::connect(pages, &QTextBrowser::sourceChanged, viewer, [=] {
        viewer->setWindowTitle(pages->documentTitle().isEmpty() ? "Help" : pages->documentTitle() + " - Help");
    });

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* caption, auto action) {
        auto* button = new QPushButton(caption);
        QObject::connect(button, &QPushButton::clicked, viewer, action);
        buttons->addWidget(button);
        return button;
    };
    addButton("&Contents", showContents);
    QPushButton* back = addButton("&Back", [=] { pages->backward(); });
    back->setEnabled(false);
    QObject::connect(pages, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    buttons->addStretch();
    addButton("Close", [=] { viewer->close(); })->setShortcut(Qt::Key_Escape);

    // The layout makes the buttons and the browser children of the viewer, which had no parent
    // until here, so they are deleted with it.
    auto* layout = new QVBoxLayout(viewer);
    layout->addLayout(buttons);
    layout->addWidget(pages);
    pages->setFocus();
    help.pages = pages;
    help.viewer = registerWindow(viewer);
}

} // namespace

void qt::runHelpHandler()
{
    if (help.handler)
        help.handler();
}

void GUIsetHelpHandler(void (*showHelp)())
{
    help.handler = showHelp;
}

bool showHelpPage(const std::string& folder, std::optional<HelpContext> topic)
{
    const QDir pages{QFile::decodeName(folder.c_str())};
    // Topic 12 asks for "12.html".
    QString page = topic ? QString::number(*topic) + ".html" : contentsPage;
    if (!pages.exists(page))
        page = contentsPage;
    // Both checks come before the toolkit starts, so a folder without even a contents page fails
    // and leaves an open viewer as it was.
    if (!pages.exists(page))
        return fail(SystemError::fileNotFound);
    if (!startToolkit())
        return fail(SystemError::notReady);

    // A closed viewer is deleted only when control returns to the event loop, so `pages` can
    // outlive the closing for a moment. The test for visibility then makes a new viewer. A
    // minimised one still counts as visible and is restored below.
    if (!help.pages || !help.pages->isVisible())
        makeViewer();
    help.pages->setSource(QUrl::fromLocalFile(pages.absoluteFilePath(page)));
    QWidget* viewer = help.pages->window();
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return true;
}

void setHelpContentsFolder(const std::string& folder)
{
    help.contentsFolder = QFile::decodeName(folder.c_str());
}

void closeHelpViewer()
{
    delete widgetOf(help.viewer);
}

Window puppet::helpViewer()
{
    return help.pages && help.pages->isVisible() ? help.viewer : Window::none;
}

std::string puppet::helpPage()
{
    return helpViewer() == Window::none ? "" : QFile::encodeName(help.pages->source().toLocalFile()).toStdString();
}

} // namespace torvane::inline gui
