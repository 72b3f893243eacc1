#pragma once

#include <QString>

#include <functional>

class JetLockFile;
class MessageService;
class QTextCursor;

// The file of an event's order of service as the stations share it. A station
// that changes the event holds the file's lock entry (the lock file beside it,
// kept as the database's is: a station that dies lets go of it), and a
// station that writes into the file of an event it only shows refuses, with a
// message, while another one holds it: that station would save its own copy
// over what this one wrote. The file is written through a temporary file
// renamed into place, so a failed write leaves the old text whole.
class ArquivoDaOrdemDeCulto
{
public:
    ArquivoDaOrdemDeCulto(const QString &arquivo, MessageService &mensagens, QString estacao, QString usuario);

    // Reads the file, lets escreve change the text at the position (it answers
    // whether it wrote anything; the insertion window is open meanwhile) and
    // writes it back, only while no other station holds the file and the file
    // is still as it was read; false when it was refused (told), nothing was
    // written, or the write failed (told).
    bool Insere(int posicao, const std::function<bool(QTextCursor &)> &escreve);

private:
    bool alteradoEmOutraEstacao(const JetLockFile &trava);

    QString m_arquivo;
    MessageService &m_mensagens;
    QString m_estacao;
    QString m_usuario;
};
