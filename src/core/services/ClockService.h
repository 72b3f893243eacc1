#pragma once

#include <QDateTime>

// The current date and time. Stations never set the computer's clock: a
// station that must agree with the principal station keeps an offset instead.
class ClockService
{
public:
    virtual ~ClockService() = default;
    virtual QDateTime Now() const = 0;
    QDate Today() const { return Now().date(); }
};

class SystemClock : public ClockService
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTime().addMSecs(m_offsetMs); }
    void setOffsetMs(qint64 offset) { m_offsetMs = offset; }
    qint64 offsetMs() const { return m_offsetMs; }

private:
    qint64 m_offsetMs = 0;
};

// The test double: a clock that stands still until told otherwise.
class FixedClock : public ClockService
{
public:
    explicit FixedClock(const QDateTime &now = QDateTime(QDate(2026, 1, 15), QTime(10, 0)))
        : m_now(now) {}
    QDateTime Now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
};
