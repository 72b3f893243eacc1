/*
 * Builds a month's attendance sheet in two stages: MontaRel queries the database and keeps the
 * results in members, and Layout only turns those members into report bands, so MontaRel has to
 * run first. Each person is a map whose keys end in the day column's number, counted from 1, and
 * the detail band's fields use the same keys. Totals are counted by queries of their own, not from
 * the marks, and are indexed from 0 by row, day column and measure.
 */
#include "reports/turmas/TfrmRelatPresencaCompleto.h"

#include "core/db/JetConnection.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "reports/engine/CabecalhoDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/turmas/ConsultasDeTurmas.h"
#include "reports/turmas/LideresDaEquipe.h"

#include <QHash>

namespace {

// Sizes in millimetres that depend on each other: a day's 27 are 5 for the kind of attendee plus
// four marks of 5.5. With five days the sheet reaches 62 + 5 * 27 = 197.
constexpr qreal kLinhaMm = 5;
constexpr qreal kNomeMm = 62;
constexpr qreal kDiaMm = 27;
constexpr qreal kMarcaMm = 5.5;
// Column names of PresencaClasse, indexed by Medida and therefore in its order. The icons below
// and the field names in Layout follow the same order.
const char *const kMedidas[] = {"Presente", "Pontual", "Biblia", "Licao"};
// The legend's icons: a letter in a box over each mark's column.
const char *const kIcones[] = {"X", "P", "B", "L"};

qreal xDoDia(int coluna)
{
    return kNomeMm + coluna * kDiaMm;
}

// The 5 skips the column for the kind of attendee. Mark 2 of day column 1 starts at 62 + 27 + 5 +
// 11 = 105.
qreal xDaMarca(int coluna, int marca)
{
    return xDoDia(coluna) + 5 + marca * kMarcaMm;
}

void icone(BandaDeRelatorio &banda, qreal x, qreal y, int marca)
{
    using E = ElementoDeRelatorio;
    banda.elementos.append(E::Moldura(QRectF(x + 0.5, y, kMarcaMm - 1, 4), 0.2));
    banda.elementos.append(
        E::Rotulo(QRectF(x + 0.5, y, kMarcaMm - 1, 4), QString::fromLatin1(kIcones[marca]), E::Arial(7, true))
            .Alinhamento(Qt::AlignCenter));
}

} // namespace

// The map mes has to carry the values for :equipe, :inicio and :fimExclusivo, which the subqueries
// name.
QVector<QVariantMap> TfrmRelatPresencaCompleto::pessoas(const ParametrosRelatTurmas &p, const QVariantMap &mes) const
{
    const QString presentes = QStringLiteral("Codigo IN (SELECT CodParticipante FROM PresencaClasse WHERE CodEquipe = :equipe "
                                             "AND Presente = 'S' AND Data >= :inicio AND Data < :fimExclusivo)");
    const QString membros = QStringLiteral("Codigo IN (SELECT CodParticipante FROM EquipesXParticipantes WHERE CodEquipe = :equipe)");
    QString condicao;
    // Both flags give the union of people present and people linked to the team. Matriculados
    // alone gives the linked people, even those with no presence in the month. Otherwise the list
    // holds those present without a link, and this branch also serves a request with neither flag
    // set. The code in the ORDER BY keeps people of the same name in a fixed order.
    if (p.Matriculados && p.Visitantes)
        condicao = presentes + QStringLiteral(" OR ") + membros;
    else if (p.Matriculados)
        condicao = membros;
    else
        condicao = presentes + QStringLiteral(" AND NOT ") + membros;
    return ConsultasDeTurmas::Linhas(
        m_db, QStringLiteral("SELECT Codigo, Nome FROM Participantes WHERE ") + condicao + QStringLiteral(" ORDER BY Nome, Codigo"),
        mes);
}

// The order of steps matters: marca needs the days and the people's rows, and contaTotais needs
// the days and m_codEquipe, which conta reads. Each member is assigned anew or cleared, so the
// object can be used for one request after another.
void TfrmRelatPresencaCompleto::MontaRel(const ParametrosRelatTurmas &p, const QString &legendaMembros,
                                         const QString &legendaLideres)
{
    m_codEquipe = p.CodEquipe;
    m_turma = p.NomeEquipe;
    m_mes = p.Mes;
    m_ano = p.Ano;
    m_legendas = {QStringLiteral("Total Geral"), legendaMembros, QStringLiteral("Total de Visitantes"), legendaLideres};
    m_lideres = LideresDaEquipe::Bloco(m_db, p.CodEquipe, p.Mes, p.Ano);
    // The columns are worked out from the year, the month and the weekday, not from the attendance
    // rows. Someone present on another day can still be listed by pessoas, but gets no mark for
    // that day.
    m_dias = ConsultasDeTurmas::DiasDoMes(p.Ano, p.Mes, ConsultasDeTurmas::DiaDaSemanaDaTurmaOuCelula(m_db, p.CodEquipe));
    const QVariantMap mes = ConsultasDeTurmas::DoMes(p.CodEquipe, p.Mes, p.Ano);
    m_linhas = pessoas(p, mes);
    // Layout groups on this column. The same value in every row keeps the whole sheet in a single
    // group.
    for (QVariantMap &l : m_linhas)
        l.insert(QStringLiteral("Turma"), m_turma);
    marca(mes);
    m_temas.clear();
    // One entry for each day, in the order of m_dias, so that Layout can read a topic by its day
    // column.
    for (const QDate &dia : m_dias)
        m_temas << ConsultasDeTurmas::TemasEstudados(m_db, p.CodEquipe, dia);
    contaTotais(p);
}

// Reads the month's presences in one query and then looks them up by person and day, instead of
// querying for each cell. If two rows share a key, the one read last replaces the other.
void TfrmRelatPresencaCompleto::marca(const QVariantMap &mes)
{
    QHash<QString, QVariantMap> presencas;
    for (const QVariantMap &l : ConsultasDeTurmas::Linhas(
             m_db,
             QStringLiteral("SELECT CodParticipante, Data, Pontual, Biblia, Licao, TipoAluno FROM PresencaClasse "
                            "WHERE CodEquipe = :equipe AND Presente = 'S' AND Data >= :inicio AND Data < :fimExclusivo"),
             mes))
        presencas.insert(ConsultasDeTurmas::ChaveDePresenca(l), l);
    for (QVariantMap &linha : m_linhas) {
        const QString codigo = linha.value(QStringLiteral("Codigo")).toString();
        for (int i = 0; i < m_dias.size(); ++i) {
            // Keys count days from 1: the third day fills Data3, Tipo3, P3, B3 and L3. Layout
            // builds the same names, so both must change together. A day without a presence adds
            // no key at all.
            const QString n = QString::number(i + 1);
            const auto achada = presencas.constFind(ConsultasDeTurmas::ChaveDePresenca(codigo, m_dias.at(i)));
            if (achada == presencas.cend())
                continue;
            const QVariantMap &r = achada.value();
            linha.insert(QStringLiteral("Data") + n, QStringLiteral("X"));
            linha.insert(QStringLiteral("Tipo") + n, r.value(QStringLiteral("TipoAluno")));
            linha.insert(QStringLiteral("P") + n, U_OV_VarConversion::ItensPresencaEBD(r.value(QStringLiteral("Pontual")).toString()));
            linha.insert(QStringLiteral("B") + n, U_OV_VarConversion::ItensPresencaEBD(r.value(QStringLiteral("Biblia")).toString()));
            linha.insert(QStringLiteral("L") + n, U_OV_VarConversion::ItensPresencaEBD(r.value(QStringLiteral("Licao")).toString()));
        }
    }
}

// Counts attendance rows, not distinct people, and only those with Presente = 'S', whatever the
// measure. No kinds means 0 without a query, since an empty IN list is not valid SQL.
int TfrmRelatPresencaCompleto::conta(const QDate &dia, const QStringList &tipos, Medida medida) const
{
    if (tipos.isEmpty())
        return 0;
    QVariantMap valores = ConsultasDeTurmas::Periodo(dia, dia);
    valores.insert(QStringLiteral("equipe"), m_codEquipe);
    QStringList nomes;
    // Each kind gets a parameter of its own: M and V give ":tipo0, :tipo1" in the IN list. The
    // measure goes into the text instead, because a column name cannot be bound as a value.
    for (int i = 0; i < tipos.size(); ++i) {
        nomes << QStringLiteral(":tipo%1").arg(i);
        valores.insert(QStringLiteral("tipo%1").arg(i), tipos.at(i));
    }
    return m_db
        .Scalar(QStringLiteral("SELECT Count(*) FROM PresencaClasse WHERE CodEquipe = :equipe AND Presente = 'S' AND %1 = 'S' "
                               "AND Data >= :inicio AND Data < :fimExclusivo AND TipoAluno IN (%2)")
                    .arg(QString::fromLatin1(kMedidas[medida]), nomes.join(QStringLiteral(", "))),
                valores)
        .toInt();
}

// The flags shape only the general row; the other three rows count their own fixed kinds. With
// Visitantes alone, 3 visitors and 10 members present give 3 in the general row and still 10 in
// the members' row.
void TfrmRelatPresencaCompleto::contaTotais(const ParametrosRelatTurmas &p)
{
    QStringList geral;
    if (p.Matriculados)
        geral << QStringLiteral("M");
    if (p.Visitantes)
        geral << QStringLiteral("V");
    if (p.Professores)
        geral << QStringLiteral("P") << QStringLiteral("L");
    const QStringList tipos[] = {geral, {QStringLiteral("M")}, {QStringLiteral("V")}, {QStringLiteral("P"), QStringLiteral("L")}};
    // Everything starts at -1, the sign for a blank column, so that nothing stays from an earlier
    // request.
    for (auto &linha : m_totais)
        for (auto &coluna : linha)
            coluna.fill(-1);
    // A day with nobody of the requested kinds stays at -1 in all four rows, even if other kinds
    // were present. The array has five columns, enough for one weekday in a month, and m_dias must
    // not hold more days than that.
    for (int c = 0; c < m_dias.size(); ++c) {
        if (conta(m_dias.at(c), geral, Presente) == 0)
            continue;
        for (int l = 0; l < 4; ++l)
            for (int m = 0; m < 4; ++m)
                m_totais[l][c][m] = conta(m_dias.at(c), tipos[l], Medida(m));
    }
}

// Only the column is checked, so the row and the measure must be values of their enums.
int TfrmRelatPresencaCompleto::Total(LinhaDeTotal linha, int coluna, Medida medida) const
{
    return coluna < 0 || coluna >= 5 ? -1 : m_totais[linha][coluna][medida];
}

Relatorio TfrmRelatPresencaCompleto::Layout(const TMainSettings &settings) const
{
    using E = ElementoDeRelatorio;
    Relatorio relatorio = CabecalhoDeRelatorio::Novo(settings, QStringLiteral("Lista de Presença"), false);
    const qreal largura = relatorio.LarguraUtilMm();
    const int dias = int(m_dias.size());

    BandaDeRelatorio &pagina = relatorio.cabecalhoDePagina;
    const qreal topo = CabecalhoDeRelatorio::AlturaMm;
    pagina.elementos.append(E::Rotulo(QRectF(0, topo, 110, 6), m_turma, E::Arial(12, true)));
    pagina.elementos.append(E::Rotulo(QRectF(112, topo, 40, 6), QStringLiteral("Mês: ") + QString::number(m_mes), E::Arial(10, true)));
    pagina.elementos.append(E::Rotulo(QRectF(152, topo, 40, 6), QStringLiteral("Ano: ") + QString::number(m_ano), E::Arial(10, true)));
    pagina.elementos.append(E::Rotulo(QRectF(0, topo + 7, 20, 5), QStringLiteral("Legenda"), E::Arial(9, true)));
    const char *const legendas[] = {": Presente", ": Foi pontual", ": Trouxe bíblia", ": Fez a lição de casa"};
    // The four legend entries start at 20, 60, 100 and 140 mm, each with its icon first and its
    // text one mark's width further on.
    for (int m = 0; m < 4; ++m) {
        const qreal x = 20 + m * 40;
        icone(pagina, x, topo + 7.5, m);
        pagina.elementos.append(E::Rotulo(QRectF(x + kMarcaMm, topo + 7, 34, 5), QString::fromUtf8(legendas[m]), E::Arial(8)));
    }
    pagina.alturaMm = topo + 14;

    // A class's sheet is read as a whole: never begun at one page's foot
    // and ended on the next.
    GrupoDeRelatorio turma;
    turma.coluna = QStringLiteral("Turma");
    turma.manterJunto = true;
    turma.cabecalho.alturaMm = 6;
    turma.cabecalho.elementos.append(E::Rotulo(QRectF(0, 0.5, largura, 5), m_lideres, E::Arial(9)).Cresce());

    // This second group breaks on the same column as the first, so both cover the same rows. The
    // first carries the leaders' line, this one the column titles and the whole footer.
    GrupoDeRelatorio titulos;
    titulos.coluna = turma.coluna;
    BandaDeRelatorio &cab = titulos.cabecalho;
    cab.alturaMm = 12;
    cab.elementos.append(E::Rotulo(QRectF(0, 6, kNomeMm, 5), QStringLiteral("Nome"), E::Arial(10, true)));
    for (int c = 0; c < dias; ++c) {
        cab.elementos.append(E::Rotulo(QRectF(xDoDia(c), 0.5, kDiaMm, 5), QString::number(m_dias.at(c).day()), E::Arial(10, true))
                                 .Alinhamento(Qt::AlignCenter));
        cab.elementos.append(E::Rotulo(QRectF(xDoDia(c), 6, 5, 5), QStringLiteral("Tp"), E::Arial(8, true)));
        for (int m = 0; m < 4; ++m)
            icone(cab, xDaMarca(c, m), 6.5, m);
        cab.elementos.append(E::Linha(QRectF(xDoDia(c), 0.5, 0, 11.5), 0.1));
    }
    cab.elementos.append(E::Linha(QRectF(0, 11.8, largura, 0)));

    BandaDeRelatorio &detalhe = relatorio.detalhe;
    detalhe.alturaMm = kLinhaMm;
    detalhe.elementos.append(E::Campo(QRectF(0, 0.3, kNomeMm - 1, kLinhaMm - 0.5), QStringLiteral("Nome"), E::Arial(8)).Cresce());
    for (int c = 0; c < dias; ++c) {
        const QString n = QString::number(c + 1);
        detalhe.elementos.append(E::Campo(QRectF(xDoDia(c) + 0.5, 0.3, 4.5, 4.5), QStringLiteral("Tipo") + n, E::Arial(8)));
        // These prefixes are the ones marca writes, in the order of the icons above them. The
        // presence itself is under Data, which holds the "X" and not a date.
        const char *const campos[] = {"Data", "P", "B", "L"};
        for (int m = 0; m < 4; ++m)
            detalhe.elementos.append(E::Campo(QRectF(xDaMarca(c, m), 0.3, kMarcaMm, 4.5), QString::fromLatin1(campos[m]) + n,
                                              m == 0 ? E::Arial(8) : E::Arial(10, true))
                                         .Alinhamento(Qt::AlignCenter));
        detalhe.elementos.append(E::Linha(QRectF(xDoDia(c), 0, 0, kLinhaMm), 0.1));
    }
    detalhe.elementos.append(E::Linha(QRectF(0, kLinhaMm, largura, 0), 0.1));

    BandaDeRelatorio &rodape = titulos.rodape;
    rodape.elementos.append(E::Rotulo(QRectF(0, 1, kNomeMm, 5), QStringLiteral("Total / Tipo de Informação"), E::Arial(9, true)));
    // The rows start at 6, 11, 16 and 21 mm. Here l indexes both the captions and LinhaDeTotal, so
    // the order in which MontaRel fills m_legendas must match the enum.
    for (int l = 0; l < 4; ++l) {
        const qreal y = 6 + l * kLinhaMm;
        rodape.elementos.append(E::Rotulo(QRectF(0, y, kNomeMm, kLinhaMm), m_legendas.at(l), E::Arial(8, true)));
        for (int c = 0; c < dias; ++c)
            for (int m = 0; m < 4; ++m) {
                // A negative total prints as empty text, while a counted 0 prints as a digit:
                // people came that day, but none fits that row and measure.
                const int total = Total(LinhaDeTotal(l), c, Medida(m));
                rodape.elementos.append(E::Rotulo(QRectF(xDaMarca(c, m), y, kMarcaMm, kLinhaMm),
                                                  total < 0 ? QString() : QString::number(total), E::Arial(8))
                                            .Alinhamento(Qt::AlignCenter));
            }
        rodape.elementos.append(E::Linha(QRectF(0, y + kLinhaMm, largura, 0), 0.1));
    }
    // This is 6 + 20 + 2 = 28 mm. The loop below adds a line before it prints, so the first topic
    // lands at 33.
    qreal y = 6 + 4 * kLinhaMm + 2;
    rodape.elementos.append(E::Rotulo(QRectF(0, y, largura, 5), QStringLiteral("Temas estudados/Bibliografia utilizada"),
                                      E::Arial(9, true)));
    for (int c = 0; c < dias; ++c) {
        y += kLinhaMm;
        rodape.elementos.append(E::Rotulo(QRectF(0, y, 10, kLinhaMm), QString::number(m_dias.at(c).day()), E::Arial(8, true)));
        rodape.elementos.append(E::Rotulo(QRectF(10, y, largura - 10, kLinhaMm), m_temas.value(c), E::Arial(8)));
    }
    // From here y depends on the number of days. Four days give 28 + 20 + 8 = 56, so the visitors'
    // blocks start at 56 and 82, two side by side in each row.
    y += kLinhaMm + 3;
    const qreal bloco = largura / 2;
    for (int v = 0; v < 4; ++v) {
        const qreal x = (v % 2) * bloco;
        const qreal topoBloco = y + (v / 2) * 26;
        rodape.elementos.append(E::Moldura(QRectF(x + 0.5, topoBloco, bloco - 1, 24), 0.2));
        const char *const campos[] = {"Nome do Visitante:", "Telefone(s):", "E-mails:", "Presente em:"};
        for (int k = 0; k < 4; ++k)
            rodape.elementos.append(E::Rotulo(QRectF(x + 2, topoBloco + 1 + k * 5.5, bloco - 4, 5),
                                              QString::fromUtf8(campos[k]), E::Arial(8, true)));
    }
    // The 52 covers two rows of blocks, 26 mm each with the gap. With four days the footer is 108
    // mm high; more blocks or taller ones need a larger figure here.
    rodape.alturaMm = y + 52;
    relatorio.grupos = {turma, titulos};
    relatorio.linhas = m_linhas;
    return relatorio;
}
