#pragma once

#include "teams/MensagensDaTurma.h"

#include <QString>
#include <QVector>

class JetConnection;
class MessageService;

// The study materials enabled for a class group or cell ("Bibliografia"):
// each once, and none removed while a studied topic of the team uses it.
class BibliografiasDaTurma
{
public:
    struct Bibliografia
    {
        int codigo = 0;
        QString nome;
    };

    BibliografiasDaTurma(JetConnection &db, MessageService &messages);

    // The team's materials, by name (also the list a studied topic offers).
    QVector<Bibliografia> Lista(int turma) const;
    // Every material of the register, by name.
    QVector<Bibliografia> Todas() const;
    bool Inclui(int turma, int bibliografia);
    bool Exclui(int turma, int bibliografia);

private:
    QVector<Bibliografia> lista(const QString &sql, const QVariantMap &params) const;

    JetConnection &m_db;
    MensagensDaTurma m_mensagens;
};
