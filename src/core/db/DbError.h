#pragma once

#include <QString>

#include <stdexcept>

// Every failure of the database layer: the message is the one shown to the
// user (after the caller's own prefix, where it has one).
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message, int code = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code) {}
    const QString &message() const { return m_message; }
    int code() const { return m_code; }

private:
    QString m_message;
    int m_code;
};
