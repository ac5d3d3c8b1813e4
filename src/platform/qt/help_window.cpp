/*
 * Shows the help pages held in the resource catalogue, with a topic list on the left and a browser
 * on the right. The list and the browser drive each other: selecting a row loads its page, and a
 * new page marks its row with the list's signals blocked, so the two do not go round in circles.
 * Row n of the list is entry n of entries_, so both must keep the same order and length. The
 * window is created on first use and kept when closed.
 */
#include "help_window.h"

#include "layout_loader.h"
#include "platform/resources.h"
#include "qt_text.h"
#include "qt_ui.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPalette>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace vox::qt {
namespace {

constexpr char indexPage[] = "index.html";

std::optional<QByteArray> helpResource(const vox::resources::Catalog& catalog,
                                       const QString& file) {
    const QByteArray path = QStringLiteral("help/%1").arg(file).toUtf8();
    const auto data =
        catalog.find(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
    if (!data) return std::nullopt;
    // This constructor copies the bytes, so the result does not depend on the catalogue's storage.
    return QByteArray(data->data(), static_cast<qsizetype>(data->size()));
}

// Pages and their pictures come from the resources, links between pages too.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(const vox::resources::Catalog& catalog, QWidget* parent)
        : QTextBrowser(parent), catalog_(catalog) {}

    QVariant loadResource(int type, const QUrl& name) override {
        // Names without a scheme or with "file" are tried in the catalogue first; whatever it does
        // not hold goes on to QTextBrowser. Leading slashes are cut, as "/index.html" would
        // otherwise become "help//index.html".
        if (name.scheme().isEmpty() || name.scheme() == QLatin1String("file")) {
            QString file = name.path();
            while (file.startsWith(QLatin1Char('/')))
                file.remove(0, 1);
            if (const auto bytes = helpResource(catalog_, file)) {
                // Pages and their shared style sheet are UTF-8 text.
                if (type == QTextDocument::StyleSheetResource)
                    return helpStyleSheet(QString::fromUtf8(*bytes), palette());
                if (type == QTextDocument::HtmlResource) return QString::fromUtf8(*bytes);
                // Pictures go back as raw bytes, which the text document decodes itself.
                return *bytes;
            }
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    // Only a reference: the catalogue has to outlive the browser.
    const vox::resources::Catalog& catalog_;
};

} // namespace

// A light page, with a base colour of lightness 128 or more out of 255, gets the style sheet
// unchanged.
QString helpStyleSheet(const QString& css, const QPalette& palette) {
    const QColor page = palette.color(QPalette::Base);
    if (page.lightness() >= 128) return css;
    // Light teal on the dark page, the table heads a dark teal under the page's text.
    const QColor text = palette.color(QPalette::Text);
    // The dark rules are appended because in CSS the later of two equally specific rules wins;
    // placed in front, they would lose to the sheet's own colours.
    return css + QStringLiteral("\nh1, h2 { color: #7fd4d4; }\n"
                                "th { background-color: #1f4a4a; color: %1; }\n"
                                "a { color: %2; }\n")
                     .arg(text.name(), palette.color(QPalette::Link).name());
}

// Reads one topic per line as keyword, file and title, for example "Drucken|druck.html|Seiten
// drucken". A line without exactly two bars, or without a keyword or file, is skipped; an empty
// title is replaced by the keyword.
std::vector<HelpEntry> parseHelpIndex(const QByteArray& utf8) {
    std::vector<HelpEntry> entries;
    for (const QByteArray& rawLine : utf8.split('\n')) {
        // Trimming also removes the carriage return that a file with Windows line ends leaves
        // after the split.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() != 3) continue;
        HelpEntry entry{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed()};
        if (entry.keyword.isEmpty() || entry.file.isEmpty()) continue;
        if (entry.title.isEmpty()) entry.title = entry.keyword;
        entries.push_back(entry);
    }
    return entries;
}

HelpWindow::HelpWindow(const vox::resources::Catalog& catalog) : catalog_(catalog) {
    if (const auto index = helpResource(catalog_, QStringLiteral("index.txt")))
        entries_ = parseHelpIndex(*index);
    // The topics in alphabetical order, as a reader looks them up.
    const ListOrder order;
    // Stable, so topics with equal titles keep their order from the index file.
    std::stable_sort(entries_.begin(), entries_.end(), [&](const HelpEntry& a, const HelpEntry& b) {
        return order.compare(a.title, b.title) < 0;
    });
    // The start page heads the list under its own title, so the list always marks the
    // page shown.
    if (const auto start = helpResource(catalog_, QLatin1String(indexPage))) {
        // This document is never shown; it only parses the page to get at its title.
        QTextDocument page;
        page.setHtml(QString::fromUtf8(*start));
        QString title = page.metaInformation(QTextDocument::DocumentTitle).trimmed();
        if (title.isEmpty()) title = QStringLiteral("Inhalt");
        // Inserted after the sort, which would otherwise move it among the topics. The empty
        // keyword keeps it out of the search in showKeyword().
        entries_.insert(entries_.begin(), HelpEntry{QString(), QLatin1String(indexPage), title});
    }

    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral("voxHelpWindow"));
    window_->setWindowTitle(QStringLiteral("Vokari Hilfe"));
    // An open help window alone must not keep the program running after its other windows are
    // closed.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    window_->resize(960, 660);

    auto* splitter = new QSplitter(window_.get());
    index_ = new QListWidget(splitter);
    index_->setObjectName(QStringLiteral("helpIndex"));
    for (const HelpEntry& entry : entries_)
        index_->addItem(entry.title);
    browser_ = new HelpBrowser(catalog_, splitter);
    browser_->setObjectName(QStringLiteral("helpPage"));
    browser_->setOpenExternalLinks(true);
    splitter->addWidget(index_);
    splitter->addWidget(browser_);
    // Extra width goes to the page when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({330, 630});
    auto* layout = new QHBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // The selection, not the current row: the list makes its first row current when it
    // gets the focus, which would replace the contents page by the first topic.
    QObject::connect(index_, &QListWidget::itemSelectionChanged, browser_, [this] {
        const QList<QListWidgetItem*> selected = index_->selectedItems();
        // An emptied selection gives -1 and leaves the page as it is.
        const int row = selected.isEmpty() ? -1 : index_->row(selected.first());
        if (row >= 0 && row < static_cast<int>(entries_.size()))
            showPage(entries_[static_cast<std::size_t>(row)].file);
    });
    // A link followed inside a page marks its topic as well.
    QObject::connect(browser_, &QTextBrowser::sourceChanged, index_,
                     [this](const QUrl& source) { markPage(source.path()); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
    // Escape works whichever part of the window has the focus, the list or the page.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window_.get(), &QWidget::close);
}

HelpWindow::~HelpWindow() = default;

// Ignores case and takes the first match in list order. An unknown or empty keyword ends at the
// index.
void HelpWindow::showKeyword(const QString& keyword) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].keyword.isEmpty() ||
            entries_[i].keyword.compare(keyword, Qt::CaseInsensitive) != 0)
            continue;
        // The row is marked before the page loads. The change of page calls markPage(), which then
        // finds a fitting row already current and keeps it; the other way round, an earlier topic
        // with the same page would be marked instead.
        markRow(static_cast<int>(i));
        showPage(entries_[i].file);
        present();
        return;
    }
    showIndex();
}

void HelpWindow::showIndex() {
    if (helpResource(catalog_, QLatin1String(indexPage))) {
        markPage(QLatin1String(indexPage));
        showPage(QLatin1String(indexPage));
    } else {
        // The generated list is no topic's page, so no row may stay marked.
        markRow(-1);
        // Without an index page the list of topics stands in for it.
        QString html = QStringLiteral("<h1>Inhalt</h1><ul>");
        // File names and titles are escaped, so a title such as "A & B" cannot break the markup.
        for (const HelpEntry& entry : entries_)
            html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                        .arg(entry.file.toHtmlEscaped(), entry.title.toHtmlEscaped());
        browser_->setHtml(html + QStringLiteral("</ul>"));
    }
    present();
}

void HelpWindow::close() {
    // Closing only hides the window; the page and the marked row are still there at the next call.
    window_->close();
}

bool HelpWindow::isWindow(const QWidget* w) const {
    return w && w == window_.get();
}

void HelpWindow::markRow(int row) {
    // Without the blocker the new selection would be reported like a click and load the row's
    // page.
    const QSignalBlocker quiet(index_);
    // Qt keeps the selection and the current row separately, so both are cleared.
    if (row < 0) index_->clearSelection();
    index_->setCurrentRow(row);
}

// Takes a plain file name or the path of a URL, hence the slashes cut off first. A page that
// belongs to no topic leaves the mark where it was.
void HelpWindow::markPage(QString file) {
    while (file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    // The row already marked wins when several topics share the page.
    const int current = index_->currentRow();
    if (current >= 0 && entries_[static_cast<std::size_t>(current)].file == file) return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].file == file) {
            markRow(static_cast<int>(i));
            return;
        }
}

// The page is looked up first so that a missing one gives a readable note instead of an empty
// browser.
void HelpWindow::showPage(const QString& file) {
    if (helpResource(catalog_, file))
        browser_->setSource(QUrl(file));
    else
        browser_->setHtml(QStringLiteral("<p>Zu diesem Thema gibt es noch keine Hilfeseite.</p>"));
}

void HelpWindow::present() {
    // Showing a window that is already visible does not bring it forward, so it is raised and
    // activated as well.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

HelpWindow& QtUi::help() {
    if (!help_) help_ = std::make_unique<HelpWindow>(catalog_);
    return *help_;
}

void QtUi::showHelp(std::string_view keyword) {
    help().showKeyword(fromWin(keyword));
}

void QtUi::showHelpIndex() {
    help().showIndex();
}

void QtUi::closeHelp() {
    // Asks the pointer rather than help(), which would create the window just to close it.
    if (help_) help_->close();
}

} // namespace vox::qt
