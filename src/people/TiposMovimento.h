#pragma once

#include <QString>
#include <QVector>

class JetConnection;
class MessageService;

// The movement types without a window: the list, the checks of a save (a
// name, unique, and a direction), the save and the delete, refused while a
// movement uses the type.
class TiposMovimento
{
public:
    struct Tipo
    {
        int codigo = 0;  // 0 for a new type
        QString nome;
        QString sentido;  // "A", "D" or "B"
    };

    TiposMovimento(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

    QVector<Tipo> Lista();
    // The saved type's code; 0 when refused or failed.
    int Salva(const Tipo &tipo);
    bool Exclui(int codigo);

private:
    JetConnection &m_db;
    MessageService &m_messages;
};
