#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class JetConnection;

// The lists of the event page: the place (the church's rooms and buildings
// for an event inside its premises, the organisations for an external one),
// who is responsible (a team or a person) and the project.
class ListasDoEvento
{
public:
    struct Item
    {
        QVariant codigo;
        QString nome;
    };

    explicit ListasDoEvento(JetConnection &db) : m_db(db) {}

    QVector<Item> Locais(bool externo) const;
    // "E": the teams; any other: the people.
    QVector<Item> Responsaveis(const QString &tipo) const;
    // The name of one responsible of the kind, without the list.
    QString NomeDoResponsavel(const QString &tipo, int codigo) const;
    QVector<Item> Projetos() const;

private:
    QVector<Item> le(const QString &sql, const QVariantMap &parametros = {}) const;

    JetConnection &m_db;
};
