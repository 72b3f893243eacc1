#pragma once

#include "people/HistoricoParticipante.h"

#include <QVector>

class JetConnection;
class MessageService;

// The history types without a window: the list by name, the save (the name
// is unique) and the delete, refused while a history item uses the type.
class TiposHistorico
{
public:
    using Tipo = HistoricoParticipante::TipoHistorico;

    TiposHistorico(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

    QVector<Tipo> Lista();
    // The saved type's code (0 in Tipo::codigo inserts); 0 when refused or failed.
    int Salva(const Tipo &tipo);
    bool Exclui(int codigo);

private:
    JetConnection &m_db;
    MessageService &m_messages;
};
