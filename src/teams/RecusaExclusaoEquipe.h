#pragma once

#include <QString>

class JetConnection;
class MessageService;

// The checks that guard the delete of a team: the confirmation, then every
// table that refers to the team, counted in one fixed order; the first that
// finds rows refuses with its message. Only after every refusal has passed
// is the user asked about the team's lessons, which may go with it. The
// questions come before the delete's transaction (no other station waits on
// an answer); inside it the counts are taken again, silently.
class RecusaExclusaoEquipe
{
public:
    struct Decisao
    {
        bool permitida = false;
        bool excluiAulas = false;  // the lessons go in the same transaction as the team
    };

    RecusaExclusaoEquipe(JetConnection &db, MessageService &messages);

    // Every refusal or No has been told to the user when it returns.
    Decisao Verifica(int codigo, const QString &legenda);
    // Inside the delete's transaction: why the team can no longer go (a row
    // another station added since the questions), for the caller to tell
    // once the transaction is over; empty when it still can.
    QString Recusa(int codigo, const Decisao &decisao);

private:
    bool possui(const char *sqlContagem, int codigo);
    bool confirma(const QString &texto);

    JetConnection &m_db;
    MessageService &m_messages;
};
