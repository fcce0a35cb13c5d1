#pragma once
// The network module (this folder, the library zentoria_network): web requests and UDP sockets
// on Qt Network, built apart and loaded with the first of them (platform/Network.h hands them out).

#include "platform/Network.h"

// The module's entry points, found by these names: a request sent, a new socket; the caller owns both.
using SendModuleWebRequest = IWebReply* (*)(const TWebRequest& request);
inline constexpr char SendModuleWebRequestSymbol[] = "zentoria_send_web_request";
using NewModuleDatagramSocket = IDatagramSocket* (*)();
inline constexpr char NewModuleDatagramSocketSymbol[] = "zentoria_new_datagram_socket";
