#include "reports/pessoas/TrelDadosParticipante.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/mainsettings/TMainSettings.h"
#include "mainwindow/peopletree/VinculosPessoa.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/pessoas/LinhasDaFicha.h"

#include <QFileInfo>

namespace {

using E = ElementoDeRelatorio;

constexpr qreal kLinhaMm = 6;
constexpr qreal kRotuloMm = 45;
constexpr qreal kFotoMm = 32;

QString colunas(const QString &congrega)
{
    return QStringLiteral("SELECT Participantes.Codigo, Participantes.Nome, Participantes.CaminhoFoto, "
                          "Participantes.Sexo, Participantes.Ativo, Participantes.NumID, Participantes.DataNasc, %1 "
                          "AS Vinculo, %2 AS Congrega FROM ")
        .arg(VinculosPessoa::ExpressaoNome(QStringLiteral("Participantes.CodVinculo")), congrega);
}

// A caption and its field, one line of the heading block.
void rotulado(BandaDeRelatorio &banda, int linha, const QString &rotulo, const QString &coluna, qreal largura)
{
    const qreal y = linha * kLinhaMm;
    banda.elementos.append(E::Rotulo(QRectF(0, y, kRotuloMm, kLinhaMm), rotulo, E::Arial(10, true)));
    banda.elementos.append(E::Campo(QRectF(kRotuloMm, y, largura - kRotuloMm, kLinhaMm), coluna, E::Arial(10)));
}

} // namespace

TrelDadosParticipante::TrelDadosParticipante(JetConnection &db, const TMainSettings &settings, const QString &usuario)
    : m_db(db), m_settings(settings), m_usuario(usuario)
{
}

CriteriosDePessoas::Sql TrelDadosParticipante::SQLDosParticipantes(const CriteriosDePessoas &criterios) const
{
    const struct
    {
        QString base;
        const char *onde;
    } selecoes[] = {
        {colunas(QStringLiteral(":NomeIgreja")) + QStringLiteral("Participantes"), " AND Participantes.Congrega = 'L'"},
        {colunas(QStringLiteral("Participantes_1.Nome"))
             + QStringLiteral("Participantes INNER JOIN Participantes AS Participantes_1 ON "
                              "Participantes.CodIgreja = Participantes_1.Codigo"),
         " AND Participantes.Congrega IN ('I', 'J')"},
        {colunas(QStringLiteral("'Externamente na'")) + QStringLiteral("Participantes"),
         " AND Participantes.Congrega = 'N'"},
    };
    CriteriosDePessoas::Sql sql;
    sql.valores = VinculosPessoa::Parametros(m_settings);
    sql.valores.insert(QStringLiteral("NomeIgreja"), m_settings.NomeIgreja());
    QStringList textos;
    for (const auto &s : selecoes) {
        const CriteriosDePessoas::Sql parte = criterios.MontaWhereSQLPessoas(s.base, QString::fromLatin1(s.onde), QString());
        textos << parte.texto;
        sql.valores.insert(parte.valores);
    }
    sql.texto = textos.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY Nome");
    return sql;
}

bool TrelDadosParticipante::Aceita(const QVariantMap &pessoa, const ParametrosRelatPessoas &p)
{
    const CriteriosDePessoas &c = p.Criterios;
    if (c.PessoaMarcada && c.Pessoa != CriteriosDePessoas::kNenhum)
        return true;
    QDate nascimento = StoredDate::dateOf(pessoa.value(QStringLiteral("DataNasc")));
    if (nascimento.isValid() && nascimento.month() == 2 && nascimento.day() == 29)
        nascimento = QDate(nascimento.year(), 2, 28);
    return CriteriosDePessoas::AceitaPeriodoAniv(p.FiltraPeriodo, nascimento, p.DataInicial, p.DataFinal)
           && CriteriosDePessoas::AceitaIdade(c.FiltraFaixa, nascimento, c.IdadeInicial, c.IdadeFinal, p.Hoje);
}

void TrelDadosParticipante::Abre(const ParametrosRelatPessoas &parametros, const SecaoDaFicha::Marcadas &secoes)
{
    m_fichas.clear();
    const CriteriosDePessoas::Sql sql = SQLDosParticipantes(parametros.Criterios);
    const JetRecordset rs = m_db.Query(sql.texto, sql.valores);
    const QStringList &nomes = rs.columns();
    QList<int> codigos;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QVariantMap pessoa;
        for (int c = 0; c < nomes.size(); ++c)
            pessoa.insert(nomes.at(c), rs.value(i, c));
        if (!Aceita(pessoa, parametros))
            continue;
        codigos << pessoa.value(QStringLiteral("Codigo")).toInt();
        m_fichas.append({{QStringLiteral("CodPartic"), codigos.last()},
                         {QStringLiteral("Nome"), pessoa.value(QStringLiteral("Nome"))},
                         {QStringLiteral("Vinculo"), pessoa.value(QStringLiteral("Vinculo"))},
                         {QStringLiteral("Sexo"), pessoa.value(QStringLiteral("Sexo"))},
                         {QStringLiteral("NumId"), pessoa.value(QStringLiteral("NumID"))},
                         {QStringLiteral("Foto"), pessoa.value(QStringLiteral("CaminhoFoto"))},
                         {QStringLiteral("Ativo"), pessoa.value(QStringLiteral("Ativo"))},
                         {QStringLiteral("Cong"), pessoa.value(QStringLiteral("Congrega"))}});
    }
    LinhasDaFicha linhas(m_db, m_settings, m_usuario, parametros.Hoje);
    linhas.Carrega(codigos, secoes);
    for (QVariantMap &ficha : m_fichas)
        ficha.insert(QStringLiteral("Linha"), linhas.Descreve(ficha.value(QStringLiteral("CodPartic")).toInt()).join(QLatin1Char('\n')));
}

Relatorio TrelDadosParticipante::Layout(bool quebraPagina) const
{
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(m_settings, Titulo(), false);
    const qreal largura = relatorio.LarguraUtilMm();
    GrupoDeRelatorio pessoa;
    pessoa.coluna = QStringLiteral("CodPartic");
    pessoa.novaPagina = quebraPagina;
    relatorio.grupos.append(pessoa);

    BandaDeRelatorio &ficha = relatorio.detalhe;
    const qreal texto = largura - kFotoMm - 2;
    ficha.elementos.append(E::Imagem(QRectF(largura - kFotoMm, 0, kFotoMm, kFotoMm + 8), [](const ContextoDeBanda &c) {
        const QString foto = c.Texto(QStringLiteral("Foto")).trimmed();
        return !foto.isEmpty() && QFileInfo(foto).isFile() ? foto : QString();
    }));
    rotulado(ficha, 0, QStringLiteral("Nome completo:"), QStringLiteral("Nome"), texto);
    rotulado(ficha, 1, QStringLiteral("Vínculo Congregacional:"), QStringLiteral("Vinculo"), texto);
    rotulado(ficha, 2, QStringLiteral("Sexo:"), QStringLiteral("Sexo"), texto);
    rotulado(ficha, 3, QStringLiteral("Nº Identificador:"), QStringLiteral("NumId"), texto);
    ficha.elementos.append(E::Rotulo(QRectF(0, 4 * kLinhaMm, kRotuloMm, kLinhaMm), QStringLiteral("Ativo:"), E::Arial(10, true)));
    ficha.elementos.append(E::Marca(QRectF(kRotuloMm, 4 * kLinhaMm + 1, 4, 4), QStringLiteral("Ativo")));
    rotulado(ficha, 5, QStringLiteral("Congrega:"), QStringLiteral("Cong"), texto);
    const qreal regua = kFotoMm + 10;
    ficha.elementos.append(E::Linha(QRectF(0, regua, largura, 0)));
    ficha.elementos.append(E::Memo(QRectF(0, regua + 2, largura, 0), QStringLiteral("Linha"), E::Arial(10)));
    ficha.alturaMm = regua + 2;
    relatorio.linhas = m_fichas;
    return relatorio;
}
