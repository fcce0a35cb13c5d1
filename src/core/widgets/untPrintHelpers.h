#pragma once
// Printer look-up by document kind and the picture reports of the card terminal (its X and Z
// reports come as PNG pictures).

#include <QString>
#include <QStringList>

// The names of the printers installed on this machine, in the system's order, then the virtual
// printers (AllPrinterNames).
QStringList InstalledPrinters();

// Position (from 1) in Printers of the printer set for a document kind, names compared without
// regard to case: "Fatura" [SETTINGS] FATURAPRINTERNAME, "Iade" IADEPRINTERNAME, "Irsaliye"
// IRSALIYEPRINTERNAME, any other kind DEFAULTPRINTERNAME. 0 when the setting is empty or names
// no installed printer.
int GetPrinterIndex(const QString& Kind, const QStringList& Printers = InstalledPrinters());

// Decodes the Base64 text into a PNG picture and saves it under FileName; then prints it with
// PrintPngReport when "Print\RAPORPNG.FR3" is beside the executable and [SETTINGS]
// YAZARKASAXZPRINT is 0. Raises std::runtime_error, saving nothing, when the text is not a
// Base64 PNG picture or the file cannot be written.
void SaveBase64PngAndPrint(const QString& Base64, const QString& FileName);

// Prints the picture through the report layer on the printer set for the kind "Default" (the
// system's default printer when none is set; a virtual printer as well), scaled to the width of
// ReportFile's page (a receipt roll when ReportFile is not a template of ours). Raises
// std::runtime_error, naming the cause, when the picture cannot be read or the printer fails.
void PrintPngReport(const QString& ReportFile, const QString& PictureFile);
