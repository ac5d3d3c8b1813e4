/*
 * Builds a new bar for programs that load the library at run time, returned as a plain QWidget so
 * that they need not know its class.
 */
#include "balken.h"

#include "progmeter.h"

extern "C" BALKEN_EXPORT QWidget* balken_create_progmeter(QWidget* parent) {
    return new ProgMeter(parent);
}
