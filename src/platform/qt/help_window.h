#pragma once
// The help: German pages compiled into the programs, shown in a window of their
// own with an index. "help/index.txt" lists `keyword|file.html|title` per line.

#include "platform/resources.h"

#include <QString>
#include <memory>
#include <vector>

class QListWidget;
class QPalette;
class QTextBrowser;
class QWidget;

namespace vox::qt {

struct HelpEntry {
    QString keyword;
    QString file;
    QString title;
};

// Entries of an index text; malformed lines are skipped.
std::vector<HelpEntry> parseHelpIndex(const QByteArray& utf8);

// The pages' shared style sheet for a palette: as written on a light page; on a dark
// one the headings and table heads take colours that read well on it.
QString helpStyleSheet(const QString& css, const QPalette& palette);

class HelpWindow {
public:
    explicit HelpWindow(const vox::resources::Catalog& catalog);
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // The page of a keyword (case-insensitive); the index page for an unknown one.
    // The topic list, the start page first, marks the page shown.
    void showKeyword(const QString& keyword);
    void showIndex();
    void close();
    bool isWindow(const QWidget* w) const;

private:
    void showPage(const QString& file);
    // The topic list's mark, without showing anything (-1: none).
    void markRow(int row);
    void markPage(QString file);
    void present();

    const vox::resources::Catalog& catalog_;
    std::vector<HelpEntry> entries_;
    std::unique_ptr<QWidget> window_;
    QListWidget* index_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

} // namespace vox::qt
