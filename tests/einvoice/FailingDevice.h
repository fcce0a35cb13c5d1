#pragma once
// A device that passes the first Limit bytes on to another device and then refuses every
// write, as a full disk or a pulled medium does.

#include <QIODevice>

#include <algorithm>

class FailingDevice : public QIODevice {
public:
    FailingDevice(QIODevice& Target, qint64 Limit)
        : m_target(Target)
        , m_left(Limit)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Data, qint64 Size) override
    {
        if (m_left <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = std::min(Size, m_left);
        m_left -= n;
        return m_target.write(Data, n);
    }

private:
    QIODevice& m_target;
    qint64 m_left;
};
