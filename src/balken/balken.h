#pragma once

// The bar library's one entry point. Programs load the library by name at run time (QLibrary
// "balken") and resolve balkenCreateSymbol; without the library their bars simply do not appear.
// The created widget takes its value through the "text" property, e.g.
// widget->setProperty("text", QString::number(percent)).

#include <QtGlobal>

class QWidget;

using BalkenCreateFn = QWidget* (*)(QWidget*);
inline constexpr const char* balkenCreateSymbol = "balken_create_progmeter";

#if defined(BALKEN_BUILDING_LIBRARY)
#define BALKEN_EXPORT Q_DECL_EXPORT
#else
#define BALKEN_EXPORT Q_DECL_IMPORT
#endif

// Creates a ProgMeter bar as a child of parent (which owns it, as usual for widgets).
// The C name is what programs look up in the library.
extern "C" BALKEN_EXPORT QWidget*
balken_create_progmeter(QWidget* parent); // NOLINT(readability-identifier-naming)
