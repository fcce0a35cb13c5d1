// The caller-ID box's line reader on any bytes, handed over in pieces the input chooses: the
// calls it announces and the model it reads are the same however the bytes are cut, and each
// comes from a line of at most 256 bytes.

#include "FuzzCheck.h"

#include "fixtures/HandedPort.h"
#include "platform/CallerIdDevice.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct Heard {
    QStringList calls;
    QString model;
};

// The bytes handed over in pieces of the given length (all at once for 0).
Heard Hear(const QByteArray& Bytes, qsizetype Piece)
{
    auto port = std::make_unique<HandedPort>();
    const HandedPort& handed = *port;
    TCallerIdDevice device(std::move(port));
    Heard heard;
    device.SetOnCall([&heard](const QString& Number) { heard.calls << Number; });
    device.Open(1);
    device.AskModel();
    for (qsizetype at = 0; at<Bytes.size(); at += Piece> 0 ? Piece : Bytes.size())
        handed.hand(Bytes.mid(at, Piece > 0 ? Piece : -1));
    heard.model = device.Model();
    return heard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const Heard whole = Hear(bytes, 0);
    const Heard pieces = Hear(bytes, piece);
    check(whole.calls == pieces.calls);
    check(whole.model == pieces.model);
    for (const QString& number : whole.calls)
        check(!number.isEmpty() && number.size() <= 256 - 5 && !number.contains(u'\n'));
    check(whole.model.size() <= 256 - 6 && !whole.model.contains(u'\n'));
    return 0;
}
