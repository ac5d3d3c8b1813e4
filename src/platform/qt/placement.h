#pragma once
// Where windows appear: a dialog over the window that owns it, and a window kept whole
// on its screen.

#include <QShowEvent>
#include <QWidget>

namespace vox::qt {

// Centres a dialog's frame over its owner's window. Where the dialog is wider or taller
// than the owner it starts at the owner's left or top edge, so a small window's dialogs
// cover that window instead of the corner of the screen; the whole frame stays on the
// owner's screen. A dialog without a visible owner is left where it is.
void placeOverOwner(QWidget& dialog);

// Moves a shown window up and left as far as needed, and shrinks it where it is larger
// than the screen, so that its whole frame lies on the screen that holds its top-left
// corner (the nearest screen when none does).
void keepOnScreen(QWidget& window);

// A Qt dialog placed over its owner as it appears, unless it was moved before (a
// procedure that places its dialog itself keeps that place).
template <class D> class OverOwner : public D {
public:
    using D::D;

protected:
    void showEvent(QShowEvent* e) override {
        const bool moved = this->testAttribute(Qt::WA_Moved);
        D::showEvent(e);
        if (!moved && !e->spontaneous()) placeOverOwner(*this);
    }
};

} // namespace vox::qt
