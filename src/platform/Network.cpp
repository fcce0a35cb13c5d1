#include "platform/Network.h"

#include "platform/ProgramModule.h"
#include "platform/network/NetworkModule.h"

namespace {

const QString NetworkModuleFile = QStringLiteral("libzentoria_network.so");

const TProgramModule<SendModuleWebRequest>& webRequests()
{
    static const auto module = LoadProgramModule<SendModuleWebRequest>(NetworkModuleFile, SendModuleWebRequestSymbol);
    return module;
}

const TProgramModule<NewModuleDatagramSocket>& datagramSockets()
{
    static const auto module
        = LoadProgramModule<NewModuleDatagramSocket>(NetworkModuleFile, NewModuleDatagramSocketSymbol);
    return module;
}

}  // namespace

std::unique_ptr<IWebReply> SendWebRequest(const TWebRequest& request, QString& problem)
{
    const auto& module = webRequests();
    problem = module.problem;
    return std::unique_ptr<IWebReply>(module.entry ? module.entry(request) : nullptr);
}

std::unique_ptr<IDatagramSocket> NewDatagramSocket(QString& problem)
{
    const auto& module = datagramSockets();
    problem = module.problem;
    return std::unique_ptr<IDatagramSocket>(module.entry ? module.entry() : nullptr);
}
