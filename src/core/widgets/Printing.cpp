#include "core/widgets/Printing.h"

#include "core/widgets/print/PrintModule.h"
#include "platform/ProgramModule.h"

namespace {

const QString PrintModuleFile = QStringLiteral("libzentoria_print.so");

}  // namespace

QStringList SystemPrinterNames(QString& problem)
{
    const auto& module = KeptProgramModule<ModuleSystemPrinterNames, ModuleSystemPrinterNamesSymbol>(PrintModuleFile);
    problem = module.problem;
    QStringList names;
    if (module.entry)
        module.entry(names);
    return names;
}

std::unique_ptr<ISystemPrinter> FindSystemPrinter(const QString& name, const QString& documentName, QString& problem)
{
    const auto& module = KeptProgramModule<FindModuleSystemPrinter, FindModuleSystemPrinterSymbol>(PrintModuleFile);
    problem = module.problem;
    return std::unique_ptr<ISystemPrinter>(module.entry ? module.entry(name, documentName) : nullptr);
}

bool ShowPrintPreview(const QString& title, const QPageLayout& layout, const TPaintPages& paint, QWidget* parent,
                      QString& problem)
{
    const auto& module = KeptProgramModule<ShowModulePrintPreview, ShowModulePrintPreviewSymbol>(PrintModuleFile);
    problem = module.problem;
    if (!module.entry)
        return false;
    module.entry(title, layout, paint, parent);
    return true;
}
