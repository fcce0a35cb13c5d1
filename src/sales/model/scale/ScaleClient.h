#pragma once
// A serial scale as the till reads it: the characters that arrive are collected into frames,
// each frame gives a weight by the scale model's rule (or, for model 2, asks for a tare), and
// the last weight is kept until the next frame that gives one. The sales screen keeps its own
// client on its port, with the tares and the raw-frame log; the weighing dialog has one of its
// own on its own port, without either.

#include "sales/model/scale/ScaleFrames.h"

#include "platform/Currency.h"

#include <QString>

#include <functional>

class ISerialPort;

class TScaleClient {
public:
    // The port stays the caller's; the client only reads and writes it.
    TScaleClient(ISerialPort& port, int model);

    // Each raw frame is appended to the day's scale log beside the executable.
    void SetLog(bool log) { m_log = log; }
    // Called after a frame that gave a weight, and with the error text when the tare command
    // of model 2 could not be written (the frame is then kept).
    void OnWeight(std::function<void()> handler) { m_onWeight = std::move(handler); }
    void OnWriteError(std::function<void(const QString&)> handler) { m_onWriteError = std::move(handler); }

    // Whatever arrived on the port.
    void Receive(const QByteArray& bytes);
    // Writes the model's weight request; false when the model sends by itself or the write failed.
    bool Request();

    int Model() const { return m_model; }
    Currency FTeraziMiktar;  // the last weight read, kilograms

private:
    void frame(const QString& text);

    ISerialPort& m_port;
    int m_model;
    TScaleFrameReader m_reader;
    bool m_log = false;
    std::function<void()> m_onWeight;
    std::function<void(const QString&)> m_onWriteError;
};

// Appends one raw frame to "LOGS/TERAZI_<ddMMyyyy>_LOG.TXT" beside the executable.
void TeraziLog(const QString& Data);
