#include "platform/Network.h"

#include "platform/ProgramModule.h"
#include "platform/network/NetworkModule.h"

namespace {

const QString NetworkModuleFile = QStringLiteral("libzentoria_network.so");

}  // namespace

std::unique_ptr<IWebReply> SendWebRequest(const TWebRequest& request, QString& problem)
{
    const auto& module = KeptProgramModule<SendModuleWebRequest, SendModuleWebRequestSymbol>(NetworkModuleFile);
    problem = module.problem;
    return std::unique_ptr<IWebReply>(module.entry ? module.entry(request) : nullptr);
}

std::unique_ptr<IDatagramSocket> NewDatagramSocket(QString& problem)
{
    const auto& module = KeptProgramModule<NewModuleDatagramSocket, NewModuleDatagramSocketSymbol>(NetworkModuleFile);
    problem = module.problem;
    return std::unique_ptr<IDatagramSocket>(module.entry ? module.entry() : nullptr);
}
