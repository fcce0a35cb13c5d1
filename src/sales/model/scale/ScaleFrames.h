#pragma once
// What the till's serial scales send and how a weight is read from it. Each model is known by
// its position in the scale list of the settings ("DIGIDS700" is 0, "ACLASS PS1" is 14). A
// scale sends frames that end at a carriage return (model 14 also ends one at STX); some must
// be asked for a weight first. Weights are kilograms.

#include "platform/Currency.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr int ScaleModelCount = 15;
inline constexpr int ScaleModelCaserJr = 2;  // answers a frame holding "-" with a tare command
inline constexpr int ScaleModelCasPdi = 10;  // shows a weight that is not above 0 as 0

// The model's index for its name in the settings, or -1.
int ScaleModelOfName(const QString& name);

// What the till writes to ask the model for a weight; empty when the model sends by itself.
QByteArray ScaleRequest(int model);

// The command that model 2 is sent instead of a weight when its frame holds a "-".
inline constexpr const char* ScaleTareCommand = "T\r\n";

struct TScaleFrameResult {
    std::optional<Currency> weight;  // none when the frame does not follow the model's rule
    bool sendTare = false;  // model 2: write ScaleTareCommand instead
};

// Reads one whole frame by the model's rule. A frame of the right shape whose number does not
// read gives 0; a frame of the wrong shape gives no weight. "kg" and "KG" are both accepted
// where a model writes its unit.
TScaleFrameResult DecodeScaleFrame(int model, const QString& frame);

// Collects the characters of a serial line into frames, one character at a time.
class TScaleFrameReader {
public:
    explicit TScaleFrameReader(int model)
        : m_model(model)
    {
    }

    // The whole frame when c ends one, else nothing. The frame stays in the buffer until
    // clear(): a frame that could not be answered is kept. A line that grows past any frame's
    // length is dropped, and with it whatever follows up to the next end.
    std::optional<QString> feed(char c);
    void clear() { m_buffer.clear(); }
    const QString& buffer() const { return m_buffer; }

private:
    int m_model;
    QString m_buffer;
    bool m_dropping = false;  // an overlong line is being dropped up to its end
};
