#pragma once
// Special-character keys: Shift+F2..F9, F11, F12 (entries 0..9) and Ctrl with the
// same keys (10..19) type their text into the focused edit field.

#include <QObject>
#include <QStringList>

namespace vox::qt {

class SpecialKeyFilter final : public QObject {
public:
    SpecialKeyFilter(); // installs itself on the application
    ~SpecialKeyFilter() override;

    void setTexts(QStringList texts) { texts_ = std::move(texts); }

    // Entry of a key with its modifiers, -1 for any other key.
    static int entryOf(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList texts_;
};

} // namespace vox::qt
