#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

class JetConnection;
class MessageService;

// The inactive teams and bringing one back: it becomes active again and
// keeps its extinction date; its node shows once its parent is refreshed.
class ReativacaoEquipes
{
public:
    ReativacaoEquipes(JetConnection &db, MessageService &messages);

    // (code, name) of the inactive teams, by name.
    QVector<QPair<int, QString>> EquipesInativas() const;
    // False when no team was chosen (the user is told).
    bool Reativa(std::optional<int> codigo);

private:
    JetConnection &m_db;
    MessageService &m_messages;
};
