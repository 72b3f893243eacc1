#include "reports/TiposDeRelatorio.h"

namespace {

const QString kEventos = QStringLiteral("Eventos - Consultar");
const QString kRecursos = QStringLiteral("Recursos Materiais - Consultar relatórios");

const QString kCultos = QStringLiteral("Cultos e Eventos");
const QString kRecursosMateriais = QStringLiteral("Recursos Materiais");
const QString kListaDeTarefas = QStringLiteral("Lista de Tarefas");
const QString kAlocados = QStringLiteral("Recursos Alocados para Músicas do Evento");
const QString kDoEvento = QStringLiteral("Recursos Materiais do Evento");

const QStringList kTarefas = {QStringLiteral("grpbxOrdenaTarefa"), QStringLiteral("fraParamTipoEvento"),
                              QStringLiteral("fraParamEvento"), QStringLiteral("grpbxPeriodo")};
const QStringList kTipoEEvento = {QStringLiteral("fraParamTipoEvento"), QStringLiteral("fraParamEvento")};
const QStringList kInventario = {QStringLiteral("fraParamGrupoRecurso"), QStringLiteral("fraParamTipoRecurso"),
                                 QStringLiteral("grpbxEstadoRecTec")};

QVector<TipoDeRelatorio> montaTabela()
{
    QVector<TipoDeRelatorio> t;
    const auto linha = [&t](quint8 tipo, const QString &titulo, const QStringList &menu, const QString &nomeItem,
                            const QString &permissao, const QStringList &controles) -> TipoDeRelatorio & {
        TipoDeRelatorio r;
        r.tipo = tipo;
        r.titulo = titulo;
        r.menu = menu;
        r.nomeItem = nomeItem;
        r.permissao = permissao;
        r.controles = controles;
        t.append(r);
        return t.last();
    };
    linha(24, QStringLiteral("Lista de Tarefas por Grupo"), {kCultos, kListaDeTarefas, QStringLiteral("Por Grupo...")},
          QStringLiteral("PorGrupo1"), QString(), kTarefas);
    linha(26, QStringLiteral("Lista de Tarefas por Responsável"),
          {kCultos, kListaDeTarefas, QStringLiteral("Por Responsável c/ Andamamento")},
          QStringLiteral("PorResponsvelcAndamamento1"), QString(), kTarefas);
    linha(25, QStringLiteral("Lista de Tarefas por Responsável"),
          {kCultos, kListaDeTarefas, QStringLiteral("Por Responsável c/ Detalhamento")},
          QStringLiteral("PorResponsvel1"), QString(), kTarefas);
    linha(16, QStringLiteral("Recursos Alocados no Evento (Resumo)"),
          {kRecursosMateriais, kAlocados, QStringLiteral("no Evento (Resumo)...")},
          QStringLiteral("RecursosAlocadosnoEvento1"), kRecursos, kTipoEEvento);
    linha(14, QStringLiteral("Recursos Alocados Ordenados por Participante"),
          {kRecursosMateriais, kAlocados, QStringLiteral("Ordenados por Participante...")},
          QStringLiteral("RecursosAlocados1"), kRecursos, kTipoEEvento);
    linha(15, QStringLiteral("Recursos Alocados Ordenados por Recurso"),
          {kRecursosMateriais, kAlocados, QStringLiteral("Ordenados por Recurso...")},
          QStringLiteral("RecursosAlocadosporRecurso1"), kRecursos, kTipoEEvento);
    linha(27, QStringLiteral("Recursos Existentes"), {kRecursosMateriais, QStringLiteral("Recursos Existentes...")},
          QStringLiteral("RecursosExistentes1"), kRecursos, kInventario);
    linha(21, QStringLiteral("Reservas de Recurso para o Evento"),
          {kRecursosMateriais, kDoEvento, QStringLiteral("Ordenados por Evento...")}, QStringLiteral("PorEvento1"),
          kEventos, {QStringLiteral("fraParamEvento")});
    linha(22, QStringLiteral("Reservas de Recurso para o Evento"),
          {kRecursosMateriais, kDoEvento, QStringLiteral("Ordenados por Tipo de Recurso...")},
          QStringLiteral("PorTipodeRecurso1"), kEventos, {QStringLiteral("fraParamEvento")});
    linha(7, QStringLiteral("Reservas de Recursos"), {kRecursosMateriais, QStringLiteral("Reservas de Recursos...")},
          QStringLiteral("ReservasdeRecursos1"), kRecursos,
          {QStringLiteral("fraParamTipoEvento"), QStringLiteral("fraParamEvento"), QStringLiteral("grpbxPeriodo"),
           QStringLiteral("fraParamGrupoRecurso"), QStringLiteral("fraParamTipoRecurso"), QStringLiteral("fraParamRecTec"),
           QStringLiteral("grpbxEstadoRecTec")});
    linha(28, QStringLiteral("Status dos Recursos Materiais"),
          {kRecursosMateriais, QStringLiteral("Status dos Recursos Materiais...")},
          QStringLiteral("StatusdosRecursosTcnicos1"), kRecursos, kInventario);
    // The task editor's "Filtra" launches it; its event frame only off the event page.
    linha(TiposDeRelatorio::kFiltragemDeTarefas, QStringLiteral("Filtragem de Tarefas"), {}, QString(), QString(),
          {QStringLiteral("fraParamTipoTarefa"), QStringLiteral("fraParamGrupoTarefa"),
           QStringLiteral("fraParamParticipante"), QStringLiteral("fraParamEvento"),
           QStringLiteral("grpbxTarefasAceitacao"), QStringLiteral("grpbxStatusTarefa"),
           QStringLiteral("grpbxPrioridade")})
        .rotuloParticipante = QStringLiteral(" Executores ");
    return t;
}

} // namespace

namespace TiposDeRelatorio {

const QVector<TipoDeRelatorio> &Tabela()
{
    static const QVector<TipoDeRelatorio> tabela = montaTabela();
    return tabela;
}

const TipoDeRelatorio *DoTipo(quint8 tipo)
{
    for (const TipoDeRelatorio &r : Tabela())
        if (r.tipo == tipo)
            return &r;
    return nullptr;
}

const QStringList &SubmenusDeRelatorios()
{
    static const QStringList submenus = {
        kCultos,
        QStringLiteral("Escola Bíblica e Outros Treinamentos..."),
        QStringLiteral("Músicas (Cadastro)"),
        QStringLiteral("Músicas (Execução)"),
        QStringLiteral("Pessoas"),
        kRecursosMateriais,
        QStringLiteral("Sonorização"),
        QStringLiteral("Células"),
    };
    return submenus;
}

const QStringList &OrdemDosControles()
{
    static const QStringList ordem = QStringLiteral(
        "grpbxTipoParticipante grpbxContribFamMostra grpbxOrdenaInfoContato grpbxGeracaoDeDocumentos "
        "grpbxEquipesAtivas grpbxDataInicial grpbxNumMinPresencasEBD fraParamTipoTarefa fraParamGrupoTarefa "
        "grpbxOrdenaTarefa fraParamLideresCelulas fraParamBairroReuniaoCelula grpbxDiaSemanaCelula fraParamCelulas "
        "grpbxMostrarNaAgenda grbxOrdenaAniv grbxOrdenaListagemEnd fraParamTipoMovimento grpbxSentidoMovimento "
        "grpbxMesAno fraParamAutores fraParamParticipante fraParamPessoasFisicas grpbxParentesco grpbxAnosDeCasados "
        "grpbxIdadePai grpbxTipoEquipe grpbxEstatVisualizar fraParamEquipe fraParamBibliografias "
        "fraParametroTiposFuncao fraParamFuncao fraParamTema grpbxTipoMusica fraParamMusica fraParamTipoEvento "
        "fraParamEvento fraParamTipoHistorico grpbxPeriodo fraParamGrupoRecurso fraParamTipoRecurso fraParamRecTec "
        "grpbxEstadoRecTec grpbxTarefasAceitacao grpbxStatusTarefa grpbxPrioridade fraParamEquipeInicial")
                                          .split(QLatin1Char(' '));
    return ordem;
}

} // namespace TiposDeRelatorio
