#pragma once
// The print module (this folder, the library zentoria_print): the system's printers, the print
// dialog and the print preview on Qt Print Support, built apart and loaded with the first of them
// (core/widgets/Printing.h hands them out).

#include "core/widgets/Printing.h"

// The module's entry points, found by these names: the printer list, a printer (the caller owns
// it; none when there is no such printer), the preview window until it is closed.
using ModuleSystemPrinterNames = void (*)(QStringList& names);
inline constexpr char ModuleSystemPrinterNamesSymbol[] = "zentoria_system_printer_names";
using FindModuleSystemPrinter = ISystemPrinter* (*)(const QString& name, const QString& documentName);
inline constexpr char FindModuleSystemPrinterSymbol[] = "zentoria_find_system_printer";
using ShowModulePrintPreview
    = void (*)(const QString& title, const QPageLayout& layout, const TPaintPages& paint, QWidget* parent);
inline constexpr char ShowModulePrintPreviewSymbol[] = "zentoria_show_print_preview";
