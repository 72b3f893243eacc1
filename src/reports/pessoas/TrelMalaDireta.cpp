/*
 * Prints mailing labels for people with a complete address and reads apart those whose address is
 * incomplete. Both queries draw their condition from condicaoDasPartes, asked for the opposite
 * answer, so a change to the list of parts moves people from one to the other. Layout builds the
 * whole page itself from Linhas(), so the rows must be read before it is called; Monta is left
 * empty here.
 */
#include "reports/pessoas/TrelMalaDireta.h"

#include "reports/engine/Relatorio.h"

namespace {

const QStringList kPartesDoEndereco = {QStringLiteral("EnderecoCompleto"), QStringLiteral("CEP"),
                                       QStringLiteral("Cidade"), QStringLiteral("Etiqueta"), QStringLiteral("UF")};

// Whether any part of the address is missing (null or blank), or none.
QString condicaoDasPartes(bool falta)
{
    // The two forms are exact opposites: one missing part is enough for the first, while the
    // second needs all of them filled. NULL is tested by itself because comparing it with '' is
    // never true in SQL.
    QStringList partes;
    for (const QString &p : kPartesDoEndereco) {
        const QString coluna = QStringLiteral("Participantes.") + p;
        partes << (falta ? QStringLiteral("(%1 IS NULL OR %1 = '')") : QStringLiteral("(%1 IS NOT NULL AND %1 <> '')"))
                              .arg(coluna);
    }
    // The text starts with AND, so it can only follow another condition. The parentheses keep the
    // ORs together; without them, one missing part would let a row past the conditions before it.
    return QStringLiteral(" AND (") + partes.join(falta ? QStringLiteral(" OR ") : QStringLiteral(" AND "))
           + QLatin1Char(')');
}

QString linhaDaEtiqueta(const QVariant &etiqueta, int linha)
{
    return etiqueta.toString().split(QLatin1Char('\n')).value(linha).remove(QLatin1Char('\r'));
}

} // namespace

QString TrelMalaDireta::Base() const
{
    return QStringLiteral("SELECT Participantes.DataNasc, Participantes.Etiqueta, Participantes.Nome, "
                          "Participantes.CEP, Participantes.Cidade FROM Participantes");
}

QString TrelMalaDireta::Extra() const
{
    return condicaoDasPartes(false);
}

QString TrelMalaDireta::Ordem(const ParametrosRelatPessoas &p) const
{
    if (p.Ordem == 1)
        return QStringLiteral("ORDER BY Participantes.Cidade, Participantes.CEP");
    // Any Ordem other than 1 or 2 falls back to the sort by CEP.
    return p.Ordem == 2 ? QStringLiteral("ORDER BY Participantes.Nome") : QStringLiteral("ORDER BY Participantes.CEP");
}

bool TrelMalaDireta::Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &p) const
{
    return AceitaIdadeEPeriodo(linha, p);
}

QVector<QVariantMap> TrelMalaDireta::Incompletos(const ParametrosRelatPessoas &p) const
{
    const CriteriosDePessoas::Sql sql = p.Criterios.MontaWhereSQLPessoas(
        QStringLiteral("SELECT DISTINCT Participantes.Pais, Participantes.Nome, Participantes.EnderecoCompleto, "
                       "Participantes.Bairro, Participantes.CEP, Participantes.Cidade, Participantes.UF, "
                       "Participantes.Etiqueta, Participantes.DataNasc FROM Participantes"),
        condicaoDasPartes(true), QStringLiteral("ORDER BY Participantes.Nome"));
    return Le(m_db, sql, [&p](const QVariantMap &linha) { return AceitaIdadeEPeriodo(linha, p); });
}

QString TrelMalaDireta::TextoParaCopiar(const QVector<QVariantMap> &incompletos)
{
    QStringList linhas;
    for (const QVariantMap &l : incompletos) {
        QStringList campos;
        for (const char *c : {"Nome", "EnderecoCompleto", "Bairro", "Cidade", "UF"})
            campos << l.value(QString::fromLatin1(c)).toString();
        // Empty fields are kept, so a person without a district has four blanks between the
        // address and the city.
        linhas << campos.join(QStringLiteral("  "));
    }
    return linhas.join(QLatin1Char('\n'));
}

Relatorio TrelMalaDireta::Layout(const TMainSettings &) const
{
    using E = ElementoDeRelatorio;
    Relatorio relatorio;
    relatorio.titulo = Titulo();
    relatorio.papel = QPageSize::Letter;
    relatorio.margensMm = QMarginsF(kMargemEsquerdaMm, kMargemSuperiorMm, 0, 0);
    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = kAlturaMm;
    const qreal alturaDaLinha = kTextoAlturaMm / kLinhasDaEtiqueta;
    for (int coluna = 0; coluna < 3; ++coluna) {
        const QString campo = QStringLiteral("Etiqueta%1").arg(coluna);
        // kColunasMm counts from the paper's edge but elements are placed from the left margin,
        // hence the subtraction. The second column's text starts at 76.2 - 5.08 + 2.646 = 73.766
        // mm.
        const qreal x = kColunasMm[coluna] - kMargemEsquerdaMm + kTextoEsquerdaMm;
        for (int linha = 0; linha < kLinhasDaEtiqueta; ++linha) {
            // Each line of the label has a box 18.256 / 5 = 3.6512 mm high, and the fifth ends at
            // about 21.7 mm, inside the 25.654 mm band.
            const QRectF caixa(x, kTextoTopoMm + linha * alturaDaLinha, kTextoLarguraMm, alturaDaLinha);
            // campo and linha are captured by copy because the function is kept in the element and
            // runs after these loops have ended.
            detalhe.elementos.append(E::Calculado(caixa, [campo, linha](const ContextoDeBanda &c) {
                return linhaDaEtiqueta(c.Valor(campo), linha);
            }, E::Arial(8)).Alinhamento(Qt::AlignLeft | Qt::AlignTop));
        }
    }
    // Three labels a row, left to right.
    const QVector<QVariantMap> &etiquetas = Linhas();
    // Seven labels make rows of 3, 3 and 1. The inner bound stops at the last label, so the final
    // row simply lacks the keys Etiqueta1 and Etiqueta2.
    for (int i = 0; i < etiquetas.size(); i += 3) {
        QVariantMap linha;
        for (int coluna = 0; coluna < 3 && i + coluna < etiquetas.size(); ++coluna)
            linha.insert(QStringLiteral("Etiqueta%1").arg(coluna), etiquetas.at(i + coluna).value(QStringLiteral("Etiqueta")));
        relatorio.linhas.append(linha);
    }
    return relatorio;
}
