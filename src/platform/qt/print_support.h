#pragma once
// Printing, a module of its own (libvox_print.so beside the programs) that is loaded
// when the first print starts: Qt Print Support is then no part of a program's start.
// Shared by the backend and the module, which are built together, so the interface
// is a C++ class behind one C entry point.

#include "platform/printer.h"

class QWidget;

namespace vox::qt {

class PrintSupport {
public:
    virtual ~PrintSupport() = default;
    // The print dialog over `owner` (null: none), placed by `place` as it appears.
    virtual ui::PrinterChoice choosePrinter(const ui::PrintDialogOptions& options, QWidget* owner,
                                            void (*place)(QWidget&)) = 0;
    // The printer the print dialog starts with; null when there is none.
    virtual std::unique_ptr<ui::Printer> defaultPrinter() = 0;
};

// The module's entry point: the print support, or null when the module was built for
// another version of this interface.
using PrintCreateFn = PrintSupport* (*)(int version);
inline constexpr const char* printCreateSymbol = "vox_print_create";
inline constexpr int printInterfaceVersion = 1;

} // namespace vox::qt
