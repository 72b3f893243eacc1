/*
 * Builds and takes apart the text of a usage line. The kind is an index into Tipos, and
 * DetalhesDoTipo uses the same numbering, so the two must be changed together. Monta makes the
 * line, Entrada appends a description, and Separa splits the stored text again.
 */
#include "music/LinhaDeUso.h"

#include <QVector>

QStringList TLinhaDeUso::Tipos()
{
    return {QStringLiteral("Congregacional"), QStringLiteral("Coral"), QStringLiteral("Instrumental"),
            QStringLiteral("Vocal"), QStringLiteral("Outros")};
}

QVector<TLinhaDeUso::Detalhe> TLinhaDeUso::DetalhesDoTipo(int tipo)
{
    switch (tipo) {
    case 0:
        return {Acompanhamento};
    case 1:
        return {Vozes, Acompanhamento, TipoCoro};
    case 2:
        return {Formacao};
    case 3:
        return {Vozes, Acompanhamento};
    case 4:
        return {Vozes, Acompanhamento, TipoCoro, Formacao};
    default:
        return {};
    }
}

QString TLinhaDeUso::Monta(int tipo, const QMap<Detalhe, QString> &valores)
{
    static const QMap<Detalhe, QString> rotulos = {{Acompanhamento, QStringLiteral(" Acomp.: ")},
                                                   {Vozes, QStringLiteral(" Vozes: ")},
                                                   {TipoCoro, QStringLiteral(" Tipo Coro: ")},
                                                   {Formacao, QStringLiteral(" Formação: ")}};
    if (tipo < 0 || tipo >= Tipos().size())
        return {};
    // Details come out in the kind's order, and empty ones or those foreign to the kind are
    // dropped. Each label brings its own leading blank: kind 1 with Vozes "4" and Formacao "Trio"
    // gives "Coral -->  Vozes: 4", with two blanks after the arrow.
    QStringList partes;
    for (Detalhe d : DetalhesDoTipo(tipo))
        if (!valores.value(d).isEmpty())
            partes << rotulos.value(d) + valores.value(d);
    return Tipos().at(tipo) + QStringLiteral(" --> ") + partes.join(QStringLiteral(" | "));
}

QString TLinhaDeUso::Entrada(const QString &linha, const QString &descricao)
{
    const QString d = descricao.trimmed();
    return d.isEmpty() ? linha : linha + QStringLiteral(" (") + d + QStringLiteral(")");
}

QPair<QString, QString> TLinhaDeUso::Separa(const QString &entrada)
{
    const int abre = entrada.indexOf(QLatin1Char('('));
    if (abre < 0)
        return {entrada, QString()};
    const int fecha = entrada.indexOf(QLatin1Char(')'), abre);
    // "Coral (Natal)" has its brackets at 6 and 12, which gives "Coral " and the 5 characters
    // "Natal". Without a closing bracket the length -1 takes the rest of the text.
    return {entrada.left(abre), entrada.mid(abre + 1, fecha < 0 ? -1 : fecha - abre - 1)};
}
