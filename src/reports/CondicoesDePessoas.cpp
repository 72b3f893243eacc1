/*
 * Turns values and chosen places into SQL condition text, while the values go into the statement's
 * map under the placeholder names used in the text. The map is held by reference, so it must
 * outlive the builder, and a text returned here only works together with that map.
 */
#include "reports/CondicoesDePessoas.h"

#include <QStringList>

QString CondicoesDePessoas::Valor(const QVariant &valor)
{
    // Named by the count of values so far: unique beside other builders' names.
    const QString nome = QStringLiteral("cp") + QString::number(m_valores.size());
    // An empty map gives cp0, then cp1; removing an entry midway could make a name repeat and
    // overwrite a value.
    m_valores.insert(nome, valor);
    return QLatin1Char(':') + nome;
}

QString CondicoesDePessoas::Lista(const QList<QVariant> &valores)
{
    if (valores.isEmpty())
        return QString();
    QStringList nomes;
    for (const QVariant &v : valores)
        nomes << Valor(v);
    return QLatin1Char('(') + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString CondicoesDePessoas::EmLista(const QString &coluna, const QList<QVariant> &valores)
{
    return valores.isEmpty() ? QStringLiteral("(1 = 0)") : coluna + QStringLiteral(" IN ") + Lista(valores);
}

QString CondicoesDePessoas::Letras(const char *nome, const QString &conjunto)
{
    QList<QVariant> letras;
    for (const QChar c : conjunto)
        letras << QString(c);
    return EmLista(Coluna(nome), letras);
}

QString CondicoesDePessoas::Congrega(const Lugares &l)
{
    QStringList ou;
    const auto lugar = [&](bool marcado, const char *codigo, bool nomeado) {
        // Leaves before Valor is called, so no unused value is bound.
        if (!marcado || (nomeado && l.codIgreja == kNenhum))
            return;
        QString cond = Coluna("Congrega") + QStringLiteral(" = ") + Valor(QString::fromLatin1(codigo));
        if (nomeado)
            cond += QStringLiteral(" AND ") + Coluna("CodIgreja") + QStringLiteral(" = ") + Valor(l.codIgreja);
        ou << QLatin1Char('(') + cond + QLatin1Char(')');
    };
    lugar(l.local, "L", false);
    lugar(l.nenhumLocal, "N", false);
    lugar(l.qualquerCongregacao, "I", false);
    lugar(l.igreja, "J", true);
    lugar(l.congregacao, "I", true);
    // The outer parentheses hold the ORs together under a later AND: ((T.Congrega = :cp0) OR
    // (T.Congrega = :cp1 AND T.CodIgreja = :cp2)).
    return ou.isEmpty() ? QString() : QLatin1Char('(') + ou.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}
