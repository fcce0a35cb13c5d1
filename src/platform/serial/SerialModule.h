#pragma once
// The serial module (this folder, the library zentoria_serial): the ports on Qt SerialPort, built
// apart and loaded with the first port a till makes, so that a till with no scale or pole display
// never loads Qt SerialPort or libudev. NewSerialPort (platform/SerialPort.h) hands its ports out.

#include "platform/SerialPort.h"

// The module's entry point, found by this name: a new port, closed, that finds the device of a
// port number through deviceOf (SerialPortDevice).
using NewModuleSerialPort = ISerialPort* (*)(QString (*deviceOf)(int));
inline constexpr char NewModuleSerialPortSymbol[] = "zentoria_new_serial_port";
