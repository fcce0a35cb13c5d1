#pragma once
// The program's own modules: shared libraries built with it and loaded only when a setting needs
// them (the ODBC connection, the serial ports, the web requests and UDP sockets, the system's
// printers and the print preview), so that a till that never does loads neither them nor the
// libraries they use before its first window.

#include <QFunctionPointer>
#include <QString>

// The entry point `symbol` of the module file `fileName` ("libzentoria_odbc.so"), or none with why
// in `problem`. The module is looked for beside the program, then in the folder this build puts
// its modules in; once loaded it stays for the life of the process, as Qt's plug-ins do.
QFunctionPointer ProgramModuleEntry(const QString& fileName, const char* symbol, QString& problem);

// A module's entry point of the type Entry, or none with why.
template <typename Entry> struct TProgramModule {
    Entry entry = nullptr;
    QString problem;
};

// The entry point Symbol of the module file, looked for at the first call only: the answer, the
// entry or why there is none, is kept for the life of the process.
template <typename Entry, const char* Symbol> const TProgramModule<Entry>& KeptProgramModule(const QString& fileName)
{
    static const TProgramModule<Entry> kept = [&fileName] {
        TProgramModule<Entry> loaded;
        loaded.entry = reinterpret_cast<Entry>(ProgramModuleEntry(fileName, Symbol, loaded.problem));
        return loaded;
    }();
    return kept;
}
