/*
 * Builds the conditions on Tarefas as a text and a map of named values that belong together. Each
 * choice in use adds one condition and binds its values under fixed names, and the conditions are
 * joined with AND. With no choice made the text is just "1 = 1", so it is never empty.
 */
#include "reports/CriteriosDeTarefa.h"

#include <QStringList>

namespace {

// "coluna IN (:nome0, :nome1, ...)" for the letters of a set, each bound.
QString emLetras(const QString &coluna, const QString &nome, const QString &letras, QVariantMap &valores)
{
    // "NA" under fStatus gives "Tarefas.Status IN (:fStatus0, :fStatus1)". An empty set would give
    // "IN ()", so callers test for that first.
    QStringList marcas;
    for (qsizetype i = 0; i < letras.size(); ++i) {
        const QString parametro = nome + QString::number(i);
        marcas << QLatin1Char(':') + parametro;
        valores.insert(parametro, QString(letras.at(i)));
    }
    return coluna + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

CondicoesDeTarefas CriteriosDeTarefa::CalculaWhereSQLTarefa() const
{
    CondicoesDeTarefas c;
    QStringList e{QStringLiteral("1 = 1")};
    if (!status.isEmpty())
        e << emLetras(QStringLiteral("Tarefas.Status"), QStringLiteral("fStatus"), status, c.valores);
    if (!prioridades.isEmpty())
        e << emLetras(QStringLiteral("Tarefas.Prioridade"), QStringLiteral("fPrior"), prioridades, c.valores);
    // IN does not match NULL, so two letters must add no condition if unmarked tasks are to stay.
    if (lidas.size() == 1)
        e << emLetras(QStringLiteral("Tarefas.Lida"), QStringLiteral("fLida"), lidas, c.valores);
    // Text and value are added together or not at all; zero and negative codes add neither.
    const auto codigo = [&](int valor, const QString &condicao, const QString &nome) {
        if (valor > 0) {
            e << condicao;
            c.valores.insert(nome, valor);
        }
    };
    codigo(evento, QStringLiteral("(Tarefas.CodEntidadePai = :fEvento AND Tarefas.TipoEntidadePai = 'E')"),
           QStringLiteral("fEvento"));
    codigo(executor, QStringLiteral("Tarefas.CodExecutor = :fExecutor"), QStringLiteral("fExecutor"));
    codigo(tipo, QStringLiteral("Tarefas.TipoTarefa = :fTipo"), QStringLiteral("fTipo"));
    codigo(grupo, QStringLiteral("Tarefas.TipoTarefa IN (SELECT TiposTarefa.Codigo FROM TiposTarefa WHERE "
                                 "TiposTarefa.CodGrupo = :fGrupo)"),
           QStringLiteral("fGrupo"));
    c.sql = e.join(QStringLiteral(" AND "));
    return c;
}
