#pragma once

#include <QString>
#include <QWidget>

class QPainter;
class QRect;

// The value a bar shows: its text read as a decimal integer, only the first three characters
// counting, the way the controls have always read it (" 5", "-5", "12a" and "1234" give 5, -5, 12
// and 123; anything else gives 0).
int progMeterValue(const QString& text);

// Paints the bar for `text` over the whole of `client` (nothing outside it): the red part up to
// the value in per cent, the rest white, "<value>%" centred across both in the painter's font,
// white on red and black on white, framed in black. Leaves the painter's state as it was.
void paintProgMeter(QPainter& painter, const QRect& client, const QString& text);

// A horizontal bar showing a percentage. Its only state is its text; setting the text repaints
// at once, because the programs set it in the middle of their own work without returning to the
// event loop first.
class ProgMeter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit ProgMeter(QWidget* parent = nullptr);

    QString text() const { return text_; }
    Q_INVOKABLE void setText(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
