/*
 * Holds two fixed tables that pair stored codes with display texts, and looks a text up by its
 * code.
 */
#include "events/tasks/CodigosTarefa.h"

namespace {

// Compares codes exactly, case included, and stops at the first match: "A" in the status table
// gives "Em andamento", while "a" or "X" gives an empty string.
QString textoDe(const QVector<CodigosTarefa::Item> &itens, const QString &codigo)
{
    for (const CodigosTarefa::Item &i : itens)
        if (i.codigo == codigo)
            return i.texto;
    return QString();
}

} // namespace

const QVector<CodigosTarefa::Item> &CodigosTarefa::Status()
{
    // Built once, on the first call, and kept for the life of the program, so the reference
    // returned stays valid.
    static const QVector<Item> itens{{QStringLiteral("N"), QStringLiteral("Não iniciada")},
                                     {QStringLiteral("A"), QStringLiteral("Em andamento")},
                                     {QStringLiteral("D"), QStringLiteral("Adiada")},
                                     {QStringLiteral("C"), QStringLiteral("Concluída")},
                                     {QStringLiteral("R"), QStringLiteral("Rejeitada")}};
    return itens;
}

const QVector<CodigosTarefa::Item> &CodigosTarefa::Prioridades()
{
    static const QVector<Item> itens{{QStringLiteral("1"), QStringLiteral("Baixa")},
                                     {QStringLiteral("5"), QStringLiteral("Média")},
                                     {QStringLiteral("9"), QStringLiteral("Alta")}};
    return itens;
}

QString CodigosTarefa::TextoStatus(const QString &codigo)
{
    return textoDe(Status(), codigo);
}

QString CodigosTarefa::TextoPrioridade(const QString &codigo)
{
    return textoDe(Prioridades(), codigo);
}
