// Every dialog layout of the resources opens, follows our conventions and renders.
#include "platform/qt/help_window.h"
#include "platform/qt/layout_loader.h"
#include "platform/qt/layout_text.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextDocument>
#include <QTextStream>
#include <algorithm>
#include <set>

namespace vox::qt {
namespace {

// A widget with an id must be one of these kinds. qobject_cast also accepts derived classes, so
// push buttons, check boxes and radio buttons all pass through QAbstractButton. The meter has a
// test of its own.
bool addressable(const QWidget* w) {
    return isProgMeter(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

TEST(Layouts, EveryDialogLoadsWithUniqueIdsAndRenders) {
    // Keywords are folded to lower case here and again at the lookup below, so index and layouts
    // may differ in case.
    std::set<QString> helpKeywords;
    for (const HelpEntry& entry : parseHelpIndex(test::resourceBytes("common/help/index.txt")))
        helpKeywords.insert(entry.keyword.toLower());

    std::vector<std::string_view> paths;
    for (std::string_view path : vox::resources::list(""))
        if (path.find("/dialogs/") != std::string_view::npos) paths.push_back(path);
    // Without this an empty list would run the loop zero times and the test would pass.
    ASSERT_FALSE(paths.empty());
    for (std::string_view path : paths) {
        SCOPED_TRACE(std::string(path));
        // The first folder of the path names the catalogue: in "voxlern/dialogs/X.ui" the first
        // slash is at 7, so substr gives "voxlern".
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        LoadedLayout loaded = loadLayout(catalog, test::withinFolder(path), nullptr, nullptr);
        // The dialog is dereferenced next, so this must stop the test. Layouts later in the list
        // are then not checked in that run.
        ASSERT_TRUE(loaded.dialog) << loaded.error.toStdString();
        LayoutDialog& dialog = *loaded.dialog;
        EXPECT_FALSE(dialog.windowTitle().isEmpty()) << "caption missing";

        // A new set for each dialog: two dialogs may use the same id, but one dialog may not use
        // it twice.
        std::set<vox::ui::ControlId> ids;
        for (const QWidget* w : dialog.findChildren<QWidget*>()) {
            const vox::ui::ControlId id = controlId(w->objectName());
            // findChildren also returns widgets that Qt creates inside others, such as the
            // viewport of a text edit. They carry no id and are passed over.
            if (id == vox::ui::noControl) continue;
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
            EXPECT_TRUE(addressable(w)) << "id " << id << " is a " << w->metaObject()->className();
        }
        // A property that was never set converts to an empty string, so a missing keyword and an
        // empty one fail the same check.
        const QString keyword = dialog.property("helpKeyword").toString();
        EXPECT_TRUE(ids.count(vox::ui::helpButton)) << "every dialog has \"&Hilfe\"";
        // The expectation above does not end the test. This condition keeps a missing button from
        // also being reported as a missing keyword.
        if (ids.count(vox::ui::helpButton)) {
            EXPECT_FALSE(keyword.isEmpty()) << "help button without keyword";
            EXPECT_TRUE(helpKeywords.count(keyword.toLower()))
                << "no help page for " << keyword.toStdString();
        }
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Only a label given the "picture" property must have a pixmap; isValid() is false
            // where the property was never set.
            if (label->property("picture").isValid()) {
                EXPECT_FALSE(label->pixmap().isNull()) << "picture missing";
            }
        }

        // Showing the dialog activates its layout. Before that the widths measured below would not
        // be the final ones.
        dialog.show();
        // Room beside every button's text (the style leaves only 4 pixels a side).
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // QWIDGETSIZE_MAX is Qt's value for "no maximum set". A button with a smaller maximum
            // was limited on purpose by its layout, so the rule about room does not apply to it.
            if (!button->isVisibleTo(&dialog) || button->text().isEmpty() ||
                button->maximumWidth() < QWIDGETSIZE_MAX)
                continue;
            // TextShowMnemonic leaves the marker out of the measurement: "&Hilfe" is as wide as
            // "Hilfe".
            const int text =
                button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            // The 12 pixels are both sides together: a text 50 wide needs a button of at least 62,
            // which leaves 6 a side when centred.
            EXPECT_GE(button->width() - text, 12) << button->text().toStdString();
        }
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "size not fixed";
        const QImage image = dialog.grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 50);
        dialog.hide();
    }
}

// What a shown layout is made of: each widget's class, name, place, text and state, and
// the order the keyboard goes through them.
QString describe(QWidget& root) {
    // The whole description is compared as one string, so order counts too: the same widgets
    // created in another order give a different result.
    QString out;
    QTextStream s(&out);
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        const QRect r = w->geometry();
        // Reading "text" through the meta-object serves labels, buttons and line edits without
        // casts. A widget that has no such property adds an empty string.
        s << w->metaObject()->className() << ' ' << w->objectName() << ' ' << r.x() << ',' << r.y()
          << ' ' << r.width() << 'x' << r.height() << ' ' << w->property("text").toString() << ' '
          << w->isVisibleTo(&root) << w->isEnabled() << ' ' << w->focusPolicy() << ' '
          << w->accessibleName() << '\n';
        // Qt lists dynamic properties in the order they were set, which may differ between two
        // loaders. Sorting leaves only names and values to compare.
        QList<QByteArray> names = w->dynamicPropertyNames();
        std::sort(names.begin(), names.end());
        for (const QByteArray& name : names)
            s << "  " << name << '=' << w->property(name.constData()).toString() << '\n';
    }
    // The focus chain is a ring, so the walk starts after the root and ends on coming back to it.
    for (QWidget* w = root.nextInFocusChain(); w && w != &root; w = w->nextInFocusChain())
        s << w->objectName() << ' ';
    return out;
}

// The layouts are compiled into the programs; built from their XML at run time by Qt's
// form loader instead, each must come out the same, to the pixel.
TEST(Layouts, CompiledLayoutsAreWhatTheirXmlSays) {
    int compared = 0;
    for (std::string_view path : vox::resources::list("")) {
        if (path.find("/dialogs/") == std::string_view::npos) continue;
        SCOPED_TRACE(std::string(path));
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        // Both loaders get the same catalogue and the same null arguments, so a difference can
        // only come from how the layout was built.
        LoadedLayout compiled = loadLayout(catalog, test::withinFolder(path), nullptr, nullptr);
        LoadedLayout text = loadLayoutText(catalog, test::resourceBytes(path), nullptr, nullptr);
        ASSERT_TRUE(compiled.dialog && text.dialog) << text.error.toStdString();
        // One at a time: the active one would show its text cursor.
        const auto look = [](QWidget& dialog) {
            // Events are processed before anything is read, so that layout and paint requests
            // queued by show() are done when the geometry and the picture are taken.
            dialog.show();
            QApplication::processEvents();
            auto seen = std::make_pair(describe(dialog).toStdString(), dialog.grab().toImage());
            dialog.hide();
            return seen;
        };
        const auto [compiledParts, compiledPicture] = look(*compiled.dialog);
        const auto [textParts, textPicture] = look(*text.dialog);
        EXPECT_EQ(compiledParts, textParts);
        // The images are compared by content, which catches what describe() does not record, such
        // as a font or a colour.
        EXPECT_TRUE(compiledPicture == textPicture);
        ++compared;
    }
    // Guards against a path filter that matches little or nothing, since skipped paths are not
    // counted.
    EXPECT_GT(compared, 40);
}

TEST(Layouts, ProgMeterWithoutLibraryIsAHiddenStandIn) {
    // The null third argument means there is no meter factory. The loader must still create a
    // widget with the id, so that code addressing the meter finds one.
    LoadedLayout loaded =
        loadLayoutText(test::testCatalog(), QByteArray(test::testLayout), nullptr, nullptr);
    ASSERT_TRUE(loaded.dialog) << loaded.error.toStdString();
    loaded.dialog->show();
    auto* meter = test::controlWidget(loaded.dialog.get(), test::TESTDIALOG::meter);
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(isProgMeter(meter));
    EXPECT_TRUE(isPlaceholder(meter));
    // isVisible() is false for every child of a dialog not yet shown, so this says something only
    // after the show() above.
    EXPECT_FALSE(meter->isVisible());
}

TEST(Layouts, ProgMeterComesFromTheBarLibrary) {
    QtUi ui{"voxlern"};
    // The library must be loaded before progMeterFactory() is asked for below. GTEST_SKIP leaves
    // the test at once, so nothing after it runs without the library.
    if (!ui.loadControlLibrary("balken")) GTEST_SKIP() << "bar library not built";
    LoadedLayout loaded = loadLayoutText(test::testCatalog(), QByteArray(test::testLayout),
                                         ui.progMeterFactory(), nullptr);
    ASSERT_TRUE(loaded.dialog);
    loaded.dialog->show();
    auto* meter = test::controlWidget(loaded.dialog.get(), test::TESTDIALOG::meter);
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(isProgMeter(meter));
    EXPECT_FALSE(isPlaceholder(meter));
    EXPECT_TRUE(meter->isVisible());
    // Only a property declared by the class has an index here; one added at run time with
    // setProperty() would give -1.
    EXPECT_GE(meter->metaObject()->indexOfProperty("text"), 0);

    vox::ui::DialogProcedure plain;
    // QtDialog works on the dialog that `loaded` owns. `loaded` is declared first and so is
    // destroyed after it.
    QtDialog dialog(test::testCatalog(), std::string{test::TESTDIALOG::name}, *loaded.dialog, plain,
                    nullptr);
    // The text goes in through the program's interface and is read back twice, from the widget
    // itself and through the interface.
    dialog.setText(test::TESTDIALOG::meter, "50");
    EXPECT_EQ(meter->property("text").toString(), QStringLiteral("50"));
    EXPECT_EQ(dialog.text(test::TESTDIALOG::meter), "50");
}

TEST(Layouts, DamagedLayoutsFailWithoutCrash) {
    // Nothing at all, a document that breaks off, text that is no XML, and well-formed XML whose
    // widget has no class. Each must give a null dialog.
    for (const char* xml : {"", "<ui version=\"4.0\">", "not xml at all", "<ui><widget/></ui>"}) {
        SCOPED_TRACE(xml);
        LoadedLayout loaded =
            loadLayoutText(test::testCatalog(), QByteArray(xml), nullptr, nullptr);
        EXPECT_FALSE(loaded.dialog);
    }
}

TEST(Layouts, ControlIdsComeFromObjectNames) {
    struct Case {
        const char* name;
        const char* objectName;
        int id;
    };
    // An id is the lower-case prefix "id_" followed by digits only. Everything else, zero
    // included, gives 0.
    const Case cases[] = {
        {"three digits", "id_110", 110},
        {"one digit", "id_1", 1},
        {"high id", "id_998", 998},
        {"no number", "id_", 0},
        {"letter in the number", "id_x1", 0},
        {"zero is no id", "id_0", 0},
        {"no prefix", "title", 0},
        {"prefix in capitals", "ID_5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controlId(QString::fromLatin1(c.objectName)), vox::ui::ControlId{c.id}) << c.name;
}

// The size a caption needs in `w`. On a scaled screen (QT_SCALE_FACTOR) the widget's font
// metrics are the ones that screen lays the text out with.
QSize neededFor(const QWidget& w, const QString& text) {
    // Measured as plain text, the tags would count as characters, so rich text is laid out by a
    // document instead.
    if (Qt::mightBeRichText(text)) {
        QTextDocument rich;
        // A text document has a margin by default, which would be added to the width and height of
        // the caption.
        rich.setDocumentMargin(0);
        rich.setDefaultFont(w.font());
        rich.setHtml(text);
        return rich.size().toSize();
    }
    return w.fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Every caption of every dialog and main window layout fits its control.
void expectCaptionsFit() {
    for (std::string_view path : vox::resources::list("")) {
        const bool window = path.find("/windows/") != std::string_view::npos;
        if (!window && path.find("/dialogs/") == std::string_view::npos) continue;
        SCOPED_TRACE(std::string(path));
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        // Either loader's result is moved into this base pointer, so the checks below are the same
        // for dialogs and windows.
        std::unique_ptr<QWidget> root;
        if (window) {
            root = loadWindowLayout(catalog, test::withinFolder(path), nullptr).root;
        } else {
            root = loadLayout(catalog, test::withinFolder(path), nullptr, nullptr).dialog;
        }
        // On failure this leaves only the helper. The caller goes on with its next text size and
        // still restores the font.
        ASSERT_TRUE(root);
        root->show();
        for (const QWidget* w : root->findChildren<QWidget*>()) {
            QString text;
            int room = w->width();
            if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
                text = button->text();
                // A check box or radio button's text follows its indicator.
                if (!qobject_cast<const QPushButton*>(w))
                    room -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                            w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            } else if (const auto* label = qobject_cast<const QLabel*>(w);
                       label && !label->wordWrap() && label->pixmap().isNull()) {
                // Labels that wrap or show a picture do not get here; their text stays empty and
                // the next check skips them.
                text = label->text();
            }
            if (text.isEmpty() || !w->isVisibleTo(root.get())) continue;
            const QSize needed = neededFor(*w, text);
            EXPECT_LE(needed.width(), room)
                << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
            EXPECT_LE(needed.height(), w->height()) << w->objectName().toStdString();
        }
    }
}

// At 100 % and with the desktop's text 1.5 and 2 times as large, in dialogs (which grow
// with their layouts) and in main windows (whose controls placed by position grow with
// the text). ctest runs this again on screens scaled 1.25, 1.5 and 2 times.
TEST(Layouts, CaptionsFitWithLargerText) {
    // The font belongs to the whole application, so it must be put back at the end or later tests
    // would measure with the largest one.
    const QFont normal = QApplication::font();
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        QFont font = normal;
        // The scale applies to the layouts' own text size, not to the font found at the start, so
        // 1.0 means the same on every desktop.
        font.setPointSizeF(designPointSize * scale);
        QApplication::setFont(font);
        expectCaptionsFit();
    }
    QApplication::setFont(normal);
}

// Check boxes and radio buttons: the indicator grows with the text beside it, and at the
// layouts' text size it is the style's own.
TEST(Layouts, IndicatorsGrowWithTheText) {
    // A separate Fusion style supplies the unscaled sizes; the widgets below answer through the
    // style they really use.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    const QFont normal = QApplication::font();
    const QStyle::PixelMetric metrics[] = {QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight,
                                           QStyle::PM_ExclusiveIndicatorWidth,
                                           QStyle::PM_ExclusiveIndicatorHeight};
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        QFont font = normal;
        font.setPointSizeF(designPointSize * scale);
        QApplication::setFont(font);
        // Created anew in each round, after setFont(), so that they start with the font of that
        // scale.
        QCheckBox box(QStringLiteral("&Groß"));
        QRadioButton radio(QStringLiteral("&Klein"));
        for (const QStyle::PixelMetric m : metrics) {
            const int own = fusion->pixelMetric(m);
            for (const QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&radio)}) {
                const int shown = w->style()->pixelMetric(m, nullptr, w);
                // Scaled sizes may be rounded either way: a metric of 13 at 1.5 is 19.5, so 19 and
                // 20 both pass.
                if (scale == 1.0)
                    EXPECT_EQ(shown, own);
                else
                    EXPECT_NEAR(shown, own * scale, 1.0);
            }
        }
        // If the size hint ignored the larger indicator, a layout could give the box too little
        // height to draw it.
        EXPECT_GE(box.sizeHint().height(),
                  box.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &box));
    }
    QApplication::setFont(normal);
}

// The runs at a screen scale measure on a screen that has it.
TEST(Layouts, TheScreenHasTheScaleAsked) {
    // When the variable is unset the array is empty and the ratio must be 1.0.
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    QWidget probe;
    probe.show();
    EXPECT_DOUBLE_EQ(probe.devicePixelRatioF(), asked.isEmpty() ? 1.0 : asked.toDouble());
}

} // namespace
} // namespace vox::qt
