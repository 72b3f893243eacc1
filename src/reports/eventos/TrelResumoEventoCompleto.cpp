/*
 * Writes the complete summary of an event as a list of plain text lines, which the report prints
 * one per detail band. Abre describes the chosen event and its direct sub-events through
 * DescreveEvento, which turns the ticked sections into lines by way of linhasDe and ordemDeCulto;
 * adicionaSecao and AdicionaLinha store them in m_linhas. A line carries its event's columns and a
 * running number, which the final sort and the groups in Monta depend on. Abre must run before
 * Titulo and Monta, as it sets the name and the page break they use.
 */
#include "reports/eventos/TrelResumoEventoCompleto.h"

#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/richtext/RtfPlainText.h"
#include "reports/engine/Relatorio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// The hyphen counts to the left and right of a title, chosen so that both sides, the two spaces
// and the title add up to 90 characters: 37 + 1 + 14 + 1 + 37 for "Ordem de Culto". Count
// characters and not UTF-8 bytes when a title changes, as LinhaDeTitulo decodes the text first.
struct TituloDaSecao
{
    int antes;
    const char *texto;
    int depois;
};

// In the order of the sections' enum.
constexpr TituloDaSecao kTitulos[] = {
    {37, "Ordem de Culto", 37},
    {35, "Observações", 42},
    {27, "Participantes X Funções no Evento", 28},
    {35, "Equipes no Evento", 36},
    {35, "Músicas do Evento", 36},
    {30, "Equipes nas Músicas do Evento", 29},
    {23, "ParticipantesXFunções nas Músicas do Evento", 22},
    {34, "Recursos do Evento", 36},
};

// UNION lists a person once per function, even when that function is held for the event and again
// in several of its songs. Both halves filter by the same event but under two parameter names,
// which linhasDe fills with the same code.
const QString kPerformersNoEvento = QStringLiteral(
    "SELECT F.Nome AS NomeFuncao, P.Nome AS NomeParticipante FROM ParticipantesXFuncoesNoEvento AS X "
    "INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo "
    "WHERE X.CodEvento = :c1 "
    "UNION SELECT F.Nome AS NomeFuncao, P.Nome AS NomeParticipante FROM ParticipantesXFuncoesNaMusica AS X "
    "INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
    "INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo WHERE A.CodEvento = :c2");
const QString kEquipesNoEvento = QStringLiteral(
    "SELECT Q.Nome AS NomeEquipe FROM EquipesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
    "INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo WHERE A.CodEvento = :c1 "
    "UNION SELECT Q.Nome AS NomeEquipe FROM EquipesNoEvento AS X INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo "
    "WHERE X.CodEvento = :c2");
// The left join keeps a programme entry that has no matching song; its line then shows the number
// and an empty name.
const QString kMusicas = QStringLiteral(
    "SELECT A.NumOrdem, M.Nome AS NomeMusica FROM Agenda AS A LEFT JOIN Musicas AS M ON A.CodMusica = M.Codigo "
    "WHERE A.CodEvento = :c1 ORDER BY A.NumOrdem");
const QString kEquipesNasMusicas = QStringLiteral(
    "SELECT A.NumOrdem, M.Nome AS NomeMusica, Q.Nome AS NomeEquipe FROM EquipesNaMusica AS X "
    "INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo LEFT JOIN Musicas AS M ON A.CodMusica = M.Codigo "
    "INNER JOIN Equipes AS Q ON X.CodEquipe = Q.Codigo WHERE A.CodEvento = :c1 ORDER BY A.NumOrdem, Q.Nome");
const QString kParticipantesNasMusicas = QStringLiteral(
    "SELECT A.NumOrdem, M.Nome AS NomeMusica, P.Nome AS NomeParticipante, F.Nome AS NomeFuncao "
    "FROM ParticipantesXFuncoesNaMusica AS X INNER JOIN Agenda AS A ON X.CodAgenda = A.Codigo "
    "LEFT JOIN Musicas AS M ON A.CodMusica = M.Codigo INNER JOIN Funcoes AS F ON X.CodFuncao = F.Codigo "
    "INNER JOIN Participantes AS P ON X.CodParticipante = P.Codigo WHERE A.CodEvento = :c1 "
    "ORDER BY A.NumOrdem, P.Nome, F.Nome");
// DISTINCT prints a resource once even if it is reserved several times for the event, and the
// second test keeps reservations stored with event 0 out of the list.
const QString kRecursos = QStringLiteral(
    "SELECT DISTINCT T.Nome AS NomeRecurso FROM RecursosReservados AS R INNER JOIN RecursosTecnicos AS T "
    "ON R.CodRecTecnico = T.Codigo WHERE R.CodEvento = :c1 AND R.CodEvento <> 0 ORDER BY T.Nome");

QString texto(const QVariantMap &l, const char *coluna)
{
    return l.value(QString::fromLatin1(coluna)).toString();
}

QString musica(const QVariantMap &l)
{
    return texto(l, "NumOrdem") + QStringLiteral(" - ") + texto(l, "NomeMusica");
}

// The lines of a stored text, formatted or not, without the trailing blank ones.
QStringList linhasDoTexto(const QByteArray &armazenado)
{
    // The two-character break comes first in the pattern, so a CR followed by LF counts as one
    // break and not as two with a blank line between.
    QStringList linhas = RtfPlainText::FromStored(armazenado).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // An empty text splits into one empty line, which is removed here; the empty list that results
    // is what makes adicionaSecao leave the section out. Blank lines at the start or in the middle
    // stay.
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace

QString TrelResumoEventoCompleto::LinhaDeTitulo(Secao secao)
{
    // The section's enum value is the index into the table, so a new section needs its title at
    // the same position.
    const TituloDaSecao &t = kTitulos[secao];
    return QString(t.antes, QLatin1Char('-')) + QLatin1Char(' ') + QString::fromUtf8(t.texto) + QLatin1Char(' ')
           + QString(t.depois, QLatin1Char('-'));
}

QString TrelResumoEventoCompleto::Titulo() const
{
    return QStringLiteral("Resumo do Evento ") + m_nomeEscolhido;
}

void TrelResumoEventoCompleto::Abre(const ParametrosRelatEventos &parametros)
{
    // Starts from an empty list, as the report object can be opened more than once.
    m_linhas.clear();
    m_quebra = parametros.QuebraPorSubevento;
    const int codigo = parametros.ParamCodEvento;
    m_nomeEscolhido = m_db.Scalar(QStringLiteral("SELECT Nome FROM Eventos WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
                          .toString();
    DescreveEvento(codigo, parametros);
    // One level only: the sub-events of a sub-event are not visited. The order of printing is
    // settled by the sort below.
    for (const QVariantMap &filho :
         Le(QStringLiteral("SELECT E.Codigo FROM Eventos AS E LEFT JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo "
                           "WHERE E.CodEventoPai = :pai ORDER BY T.Nome, E.Nome, E.DataInicial"),
            {{QStringLiteral("pai"), codigo}}))
        DescreveEvento(filho.value(QStringLiteral("Codigo")).toInt(), parametros);
    // By parent, start and the event itself, so that the lines of two
    // sub-events that start together never interleave.
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const QVariantMap &a, const QVariantMap &b) {
        // An event without a parent gets the smallest possible key and so comes before those that
        // have one; a sub-event, for example, sorts after a chosen event that stands at the top.
        const auto pai = [](const QVariantMap &l) {
            const QVariant v = l.value(QStringLiteral("CodEventoPai"));
            return v.isNull() ? std::numeric_limits<qint64>::min() : v.toLongLong();
        };
        // NumSeq starts again at 1 for each event, so it can only order lines once CodEvento has
        // separated the events.
        const auto chave = [&pai](const QVariantMap &l) {
            return std::make_tuple(pai(l), l.value(QStringLiteral("DataInicial")).toDateTime(),
                                   l.value(QStringLiteral("CodEvento")).toInt(), l.value(QStringLiteral("NumSeq")).toInt());
        };
        return chave(a) < chave(b);
    });
}

void TrelResumoEventoCompleto::DescreveEvento(int codigo, const ParametrosRelatEventos &p)
{
    // The numbering restarts here, and AdicionaLinha raises it before use, so the event's first
    // line is number 1.
    m_numSeq = 0;
    const QVector<QVariantMap> lidos =
        Le(QStringLiteral("SELECT E.Codigo, T.Nome AS NomeTipoEvento, E.DataInicial, E.DataFinal, E.Obs, E.CodEventoPai, "
                          "E.Nome AS NomeEvento FROM Eventos AS E LEFT JOIN TiposEvento AS T ON E.CodTipoEvento = T.Codigo "
                          "WHERE E.Codigo = :c"),
           {{QStringLiteral("c"), codigo}});
    // A code that matches no event adds no lines, and the summary goes on with the others.
    if (lidos.isEmpty())
        return;
    const QVariantMap &l = lidos.first();
    // The values follow the order in which the members of Evento are declared; swapping members
    // there would mix up name and type without an error.
    Evento e{codigo, texto(l, "NomeEvento"), texto(l, "NomeTipoEvento"), l.value(QStringLiteral("CodEventoPai")),
             StoredDate::wallClock(l.value(QStringLiteral("DataInicial")))};
    const QChar ordem = m_settings.ConfigReg() == QLatin1String("B") ? QLatin1Char('B') : QLatin1Char('A');
    AdicionaLinha(e, QString());
    AdicionaLinha(e, QStringLiteral("Data/Hora Inicial: ") + U_OV_VarConversion::DateTimeToStr16(QLatin1Char('/'), ordem, e.inicio)
                         + QStringLiteral("   Data/Hora Final: ")
                         + U_OV_VarConversion::DateTimeToStr16(QLatin1Char('/'), ordem, StoredDate::wallClock(l.value(QStringLiteral("DataFinal")))));
    AdicionaLinha(e, QString());

    // The notes are printed ahead of the order of service although the enum has them the other way
    // round. The enum value serves as the index into Secoes and kTitulos, not as the place on the
    // paper.
    if (p.Secoes[Observacoes])
        adicionaSecao(e, Observacoes, linhasDoTexto(texto(l, "Obs").toUtf8()));
    if (p.Secoes[OrdemDeCulto])
        adicionaSecao(e, OrdemDeCulto, ordemDeCulto(codigo), false);
    // A section that is not ticked costs no query: its entry is an empty list, which adicionaSecao
    // skips. The entries stand in the order of printing.
    const std::pair<Secao, QStringList> secoes[] = {
        {ParticipantesNoEvento, p.Secoes[ParticipantesNoEvento] ? linhasDe(kPerformersNoEvento, codigo, [](const QVariantMap &r) {
             return QStringLiteral(" - ") + texto(r, "NomeFuncao") + QStringLiteral(" / ") + texto(r, "NomeParticipante");
         }) : QStringList()},
        {EquipesNoEvento, p.Secoes[EquipesNoEvento] ? linhasDe(kEquipesNoEvento, codigo, [](const QVariantMap &r) {
             return QStringLiteral(" - ") + texto(r, "NomeEquipe");
         }) : QStringList()},
        {Musicas, p.Secoes[Musicas] ? linhasDe(kMusicas, codigo, musica) : QStringList()},
        {EquipesNasMusicas, p.Secoes[EquipesNasMusicas] ? linhasDe(kEquipesNasMusicas, codigo, [](const QVariantMap &r) {
             return musica(r) + QStringLiteral(": ") + texto(r, "NomeEquipe");
         }) : QStringList()},
        {ParticipantesNasMusicas, p.Secoes[ParticipantesNasMusicas] ? linhasDe(kParticipantesNasMusicas, codigo, [](const QVariantMap &r) {
             return musica(r) + QStringLiteral(": ") + texto(r, "NomeParticipante") + QStringLiteral(" / ") + texto(r, "NomeFuncao");
         }) : QStringList()},
        {Recursos, p.Secoes[Recursos] ? linhasDe(kRecursos, codigo, [](const QVariantMap &r) {
             return QStringLiteral(" - ") + texto(r, "NomeRecurso");
         }) : QStringList()},
    };
    for (const auto &[secao, linhas] : secoes)
        adicionaSecao(e, secao, linhas);
}

// A section with something in it: its title line, its lines, and a blank
// line unless told otherwise.
void TrelResumoEventoCompleto::adicionaSecao(const Evento &evento, Secao secao, const QStringList &linhas, bool linhaEmBranco)
{
    // No title is printed for a section without lines, whether it was not ticked or found nothing.
    if (linhas.isEmpty())
        return;
    AdicionaLinha(evento, LinhaDeTitulo(secao));
    for (const QString &linha : linhas)
        AdicionaLinha(evento, linha);
    if (linhaEmBranco)
        AdicionaLinha(evento, QString());
}

void TrelResumoEventoCompleto::AdicionaLinha(const Evento &evento, const QString &linha)
{
    // The event's columns are repeated on each line because the sort and the report's groups see
    // single rows and have no other link back to the event.
    m_linhas.append({{QStringLiteral("Linha"), linha},
                     {QStringLiteral("Evento"), evento.nome},
                     {QStringLiteral("CodEvento"), evento.codigo},
                     {QStringLiteral("NomeTipoEvento"), evento.tipo},
                     {QStringLiteral("DataInicial"), evento.inicio},
                     {QStringLiteral("CodEventoPai"), evento.pai},
                     {QStringLiteral("NumSeq"), ++m_numSeq}});
}

QStringList TrelResumoEventoCompleto::linhasDe(const QString &sql, int codigo,
                                               const std::function<QString(const QVariantMap &)> &textoDaLinha) const
{
    // The second parameter is passed only to queries that name it, so the values handed over match
    // the placeholders in the SQL.
    QVariantMap valores{{QStringLiteral("c1"), codigo}};
    if (sql.contains(QLatin1String(":c2")))
        valores.insert(QStringLiteral("c2"), codigo);
    QStringList linhas;
    for (const QVariantMap &r : Le(sql, valores))
        linhas << textoDaLinha(r);
    return linhas;
}

// The event's order of service: the plain text of its "Liturgia<code>.rtf"
// in the folder of event texts; a missing file, no section. A file without
// text still gives the title line.
QStringList TrelResumoEventoCompleto::ordemDeCulto(int codigo) const
{
    QFile arquivo(QDir(m_settings.PastaLiturgia()).filePath(QStringLiteral("Liturgia%1.rtf").arg(codigo)));
    // The folder is tested as well as the file, because a QDir made from an empty path stands for
    // the current directory and a file of that name there would be picked up.
    if (m_settings.PastaLiturgia().isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        return {};
    const QStringList linhas = linhasDoTexto(arquivo.readAll());
    // An existing file without text gives one empty line in place of an empty list, since
    // adicionaSecao would otherwise drop the title as well.
    return linhas.isEmpty() ? QStringList{QString()} : linhas;
}

void TrelResumoEventoCompleto::Monta(Relatorio &relatorio) const
{
    using E = ElementoDeRelatorio;
    const qreal largura = relatorio.LarguraUtilMm();

    GrupoDeRelatorio tipo;
    tipo.coluna = QStringLiteral("NomeTipoEvento");
    GrupoDeRelatorio evento;
    evento.coluna = QStringLiteral("CodEvento");
    // Taken from the user's choice that Abre stored; with it off, sub-events follow one another on
    // the same page.
    evento.novaPagina = m_quebra;
    evento.cabecalho.alturaMm = 8;
    evento.cabecalho.elementos.append(E::Rotulo(QRectF(0, 1, 18, 6), QStringLiteral("Evento:"), E::Arial(11, true)));
    evento.cabecalho.elementos.append(E::Campo(QRectF(18, 1, largura - 18, 6), QStringLiteral("Evento"), E::Arial(11, true)));
    relatorio.grupos = {tipo, evento};

    // The title lines depend on a fixed pitch: at 8.5 points a Courier character is 5.1 points
    // wide, so 90 of them take 459 points, about 162 mm. The style hint asks for another
    // monospaced font where this one is not installed.
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::Monospace);
    fixa.setPointSizeF(8.5);
    relatorio.detalhe.alturaMm = 4;
    relatorio.detalhe.elementos.append(E::Campo(QRectF(0, 0, largura, 4), QStringLiteral("Linha"), fixa).Cresce());
}
