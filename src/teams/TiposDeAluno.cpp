/*
 * Builds the Portuguese wording for the kinds of participant, as button captions and as a grid
 * legend. A flag fixed at construction switches both outputs between class and cell wording, and
 * both take the cell phrase from daCelula, so they name the cell alike. No state changes after
 * construction.
 */
#include "teams/TiposDeAluno.h"

TiposDeAluno::TiposDeAluno(bool celula, const QString &nomeCelula, const QString &artigoDef)
    : m_celula(celula), m_nomeCelula(nomeCelula), m_artigo(artigoDef)
{
}

// "da célula", "do pequeno grupo".
QString TiposDeAluno::daCelula() const
{
    // The article joins the "d" without a space: article "o" and name "Pequeno Grupo" give "do
    // pequeno grupo".
    return QStringLiteral("d") + m_artigo + QLatin1Char(' ') + m_nomeCelula.toLower();
}

QVector<TiposDeAluno::Opcao> TiposDeAluno::Opcoes() const
{
    if (m_celula)
        return {{QStringLiteral("M"), QStringLiteral("Membro ") + daCelula()},
                {QStringLiteral("V"), QStringLiteral("Visitante")},
                {QStringLiteral("L"), QStringLiteral("Líder ") + daCelula()}};
    return {{QStringLiteral("M"), QStringLiteral("Matriculado")},
            {QStringLiteral("V"), QStringLiteral("Visitante")},
            {QStringLiteral("P"), QStringLiteral("Professor")}};
}

QString TiposDeAluno::LegendaDaGrade() const
{
    if (m_celula)
        return QStringLiteral("Legenda:  Tipo: M=Membro ") + daCelula() + QStringLiteral("; L=Líder ") + daCelula()
               + QStringLiteral("; V=Visitante; Presença: P=Foi pontual; B=Trouxe bíblia; L=Fez a lição de casa");
    // Letters repeat across the two halves: P is a teacher under Tipo but punctual under Presença.
    return QStringLiteral("Legenda:  Tipo: M=Matriculado; V=Visitante; P=Professor; Presença: P = foi pontual; "
                          "B = trouxe bíblia; L = fez a lição de casa");
}
