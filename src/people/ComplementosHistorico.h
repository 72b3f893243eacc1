#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <optional>

class JetConnection;

// The complement kinds of the history types and what each complement's
// drop-down suggests: people, organisations of a bond, teams of a type,
// projects, events, functions, resources, bibliographies or the texts typed
// earlier for the same type and position. The stored value is always the
// text of the box, never a code.
class ComplementosHistorico
{
public:
    struct Tipo
    {
        QString codigo, nome;
    };
    struct Consulta
    {
        QString sql;
        QVariantMap params;
    };

    static constexpr const char *kInexistente = "IX";

    // The kinds the history-type editor offers (every kind but "BB"), by
    // name; "CL" is named by the configured singular cell word.
    static QVector<Tipo> Tipos(const QString &palavraCelula);
    // The statement of a kind's suggestions for a type and a position (1 or
    // 2); empty for "IX"; nothing for a kind outside the table.
    static std::optional<Consulta> Statement(const QString &tipoComp, int codTipoHistorico, int posicao);
    // The suggestions (the statement's Nome, empty values skipped, in order);
    // nothing for a kind outside the table, which leaves a list as it was.
    static std::optional<QStringList> Sugestoes(JetConnection &db, const QString &tipoComp, int codTipoHistorico,
                                                int posicao);
};
