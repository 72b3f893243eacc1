#pragma once

#include <QString>

class MessageService;

// The few ways the class lists talk to the user: a plain message, a Yes/No
// question, and the refusal of an empty mandatory box.
class MensagensDaTurma
{
public:
    explicit MensagensDaTurma(MessageService &messages) : m_messages(messages) {}

    void Mostra(const QString &texto);
    bool Confirma(const QString &texto);
    // True (and the user told) when the trimmed value is empty.
    bool CampoVazio(const QString &caption, const QString &valor);

private:
    MessageService &m_messages;
};
