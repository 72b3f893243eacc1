/*
 * Builds the printed task list of an event in one of three forms. Monta sets the common header,
 * then the page heading, the group and the detail band, and last copies the tasks in with the text
 * that goes with the chosen form. The headings and the cells both walk colunas(), so a column
 * added or resized there changes in both. Nothing here sorts the rows: they stay in the order in
 * which Tarefas() gives them.
 */
#include "reports/relatTarefasDoEvento.h"

#include <QDateTime>

namespace {

using E = ElementoDeRelatorio;
using Lista = TdmRelatProjetos::Lista;

constexpr qreal kLinhaMm = 5;
// Monta puts this column into each row itself, so detalhe can use one name for both kinds of memo.
const QString kTexto = QStringLiteral("TextoDaLista");

struct Coluna
{
    QString titulo;
    QString campo;
    // Includes a gap of 1 mm at the right, which headings and cells leave free.
    qreal larguraMm;
    bool data;
};

// Name, then group or executor (whichever the list is not grouped by),
// planned dates, status and priority.
QVector<Coluna> colunas(Lista lista)
{
    const Coluna segunda = lista == Lista::PorGrupo ? Coluna{QStringLiteral("Responsável"), QStringLiteral("Responsavel"), 45, false}
                                                    : Coluna{QStringLiteral("Grupo"), QStringLiteral("Grupo"), 45, false};
    // The widths add up to 197 mm with either second column, so widening one means narrowing
    // another if the list is to keep its width.
    return {{QStringLiteral("Tarefa"), QStringLiteral("Nome"), 62, false},
            segunda,
            {QStringLiteral("Início Previsto"), QStringLiteral("InicioPrevisto"), 23, true},
            {QStringLiteral("Fim Previsto"), QStringLiteral("FimPrevisto"), 23, true},
            {QStringLiteral("Status"), QStringLiteral("Status"), 25, false},
            {QStringLiteral("Prioridade"), QStringLiteral("Prioridade"), 19, false}};
}

E celula(const Coluna &c, const QRectF &mm)
{
    if (!c.data)
        return E::Campo(mm, c.campo, E::Arial(9));
    // The function outlives the column list, so it keeps its own copy of the name instead of a
    // reference to c.
    const QString campo = c.campo;
    return E::Calculado(mm, [campo](const ContextoDeBanda &ctx) {
        const QDateTime data = ctx.Valor(campo).toDateTime();
        // A date that is missing or unreadable prints as nothing.
        return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }, E::Arial(9));
}

void cabecalhoDePagina(Relatorio &r, Lista lista)
{
    auto &banda = r.cabecalhoDePagina;
    const qreal topo = CabecalhoDeRelatorio::AlturaMm;
    banda.elementos.append(E::Rotulo(QRectF(0, topo, r.LarguraUtilMm(), 6), TrelatTarefasDoEvento::NomeDaLista(lista),
                                     E::Arial(11, true))
                               .Alinhamento(Qt::AlignCenter));
    qreal x = 0;
    for (const Coluna &c : colunas(lista)) {
        banda.elementos.append(E::Rotulo(QRectF(x, topo + 7, c.larguraMm - 1, kLinhaMm), c.titulo, E::Arial(9, true)));
        x += c.larguraMm;
    }
    banda.elementos.append(E::Linha(QRectF(0, topo + 7 + kLinhaMm, r.LarguraUtilMm(), 0)));
    // The rule lies at topo + 12 and the band ends at topo + 13, so 1 mm stays free before the
    // rows.
    banda.alturaMm = topo + 8 + kLinhaMm;
}

void grupo(Relatorio &r, Lista lista)
{
    GrupoDeRelatorio g;
    g.coluna = lista == Lista::PorGrupo ? QStringLiteral("Grupo") : QStringLiteral("Responsavel");
    g.novaPagina = lista != Lista::PorGrupo;
    const QString rotulo = lista == Lista::PorGrupo ? QStringLiteral("Grupo: ") : QStringLiteral("Responsável: ");
    const QString coluna = g.coluna;
    g.cabecalho.elementos.append(E::Calculado(QRectF(0, 1, r.LarguraUtilMm(), 6), [rotulo, coluna](const ContextoDeBanda &c) {
        return rotulo + c.Texto(coluna);
    }, E::Arial(11, true)));
    g.cabecalho.alturaMm = 8;
    r.grupos.append(g);
}

void detalhe(Relatorio &r, Lista lista)
{
    auto &banda = r.detalhe;
    qreal x = 0;
    for (const Coluna &c : colunas(lista)) {
        banda.elementos.append(celula(c, QRectF(x, 0, c.larguraMm - 1, kLinhaMm)));
        x += c.larguraMm;
    }
    banda.alturaMm = kLinhaMm + 0.5;
    if (lista == Lista::PorGrupo)
        return;
    // The task's text, under its caption, only when there is one.
    const auto temTexto = [](const ContextoDeBanda &c) { return !c.Texto(kTexto).trimmed().isEmpty(); };
    const QString legenda = lista == Lista::Detalhamento ? QStringLiteral("Detalhamento") : QStringLiteral("Andamento:");
    banda.elementos.append(E::Rotulo(QRectF(5, kLinhaMm + 0.5, 60, kLinhaMm), legenda, E::Arial(9, true)).VisivelSe(temTexto));
    banda.elementos.append(E::Memo(QRectF(5, 2 * kLinhaMm + 0.5, r.LarguraUtilMm() - 5, 0), kTexto, E::Arial(9)));
}

} // namespace

QString TrelatTarefasDoEvento::NomeDaLista(Lista lista)
{
    return lista == Lista::PorGrupo ? QStringLiteral("Lista de Tarefas por Grupo") : QStringLiteral("Lista de Tarefas por Responsável");
}

Relatorio TrelatTarefasDoEvento::Monta(const TdmRelatProjetos &dados, Lista lista, const CabecalhoDeRelatorio::Dados &cabecalho)
{
    Relatorio r;
    r.titulo = NomeDaLista(lista);
    CabecalhoDeRelatorio::Aplica(r, cabecalho);
    cabecalhoDePagina(r, lista);
    grupo(r, lista);
    detalhe(r, lista);
    // Takes each row by value, because the text is added to it and the module's own rows are to
    // stay unchanged.
    for (QVariantMap linha : dados.Tarefas()) {
        const auto memos = dados.MemosDaTarefa(linha.value(QStringLiteral("Codigo")).toInt());
        // The list by group gets the executor's notes too, but its detail band has no element that
        // shows them.
        linha.insert(kTexto, lista == Lista::Detalhamento ? memos.Detalhamento : memos.ComentExecutor);
        r.linhas.append(linha);
    }
    return r;
}
